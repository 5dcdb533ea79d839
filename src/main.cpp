// Ridgeline: a side-view stunt-riding game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"

// Parses the command line, then hands the options to the headless or windowed runner, whose return
// value becomes the exit status.
int main(int argc, char** argv) {
    // Skips argv[0], so the parser sees only the arguments: "ridgeline --help" yields one string,
    // "--help".
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    // Checked before help, so a rejected command line exits with 2 even if it also asks for help.
    if (!parsed.ok) {
        std::fprintf(stderr, "ridgeline: %s\n(ridgeline --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    return parsed.options.headless ? app::RunHeadless(parsed.options) : app::RunWindowed(parsed.options);
}
