// The command line: any arguments (one a line of the input) are options within their documented
// ranges, or a refusal saying why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/Options.h"
#include "engine/input/KeyNames.h"

// Turns each fuzzer input into one argument list, parses it, and checks the refusal or the options
// that come back. A broken rule aborts in fuzz::Require, so the run stops at that input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // An empty line becomes an empty argument, but a final newline adds none: "a\n\nb\n" gives
    // "a", "" and "b". Text after the 64th argument is dropped.
    while (!text.empty() && args.size() < 64) {
        const auto nl = text.find('\n');
        args.emplace_back(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    }
    const app::ParseResult r = app::ParseCommandLine(args);
    if (!r.ok) {
        fuzz::Require(!r.error.empty(), "a refusal says why");
        return 0;
    }
    const app::Options& o = r.options;
    fuzz::Require(o.location >= 1 && o.location <= 4 && o.level >= 1 && o.level <= 30, "a level of the game");
    fuzz::Require(o.dt >= app::kSmallestFrameTime && o.dt <= app::kLargestFrameTime, "--dt in its range");
    fuzz::Require(o.frames >= 0, "no negative frame count");
    // When help is asked for, the two may be set together.
    fuzz::Require(o.help || !(o.headless && o.fullscreen), "no window options headless");
    // Laid over the defaults, so actions the arguments leave alone are checked too.
    const KeyBindings bindings = o.bindings.ApplyTo(KeyBindings::Defaults());
    for (DesktopAction action : KeyBindings::AllActions())
        for (const std::string& k : bindings.KeysOf(action))
            fuzz::Require(engine::IsKeyName(k), "every bound key has a name a key has");
    return 0;
}
