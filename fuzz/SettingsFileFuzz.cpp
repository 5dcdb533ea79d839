// The desktop settings file: any text loads, every value the game asks for is a usable one (or the
// default), and the key bindings read from it always leave every action a key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/input/KeyNames.h"
#include "game/persistence/DesktopSettings.h"
#include "game/tricks/KeyBindings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DesktopSettings settings("/nonexistent/ridgeline-fuzz/settings.ini");
    const int problems = settings.LoadText(text);
    fuzz::Require(problems == static_cast<int>(settings.problems().size()), "every problem reported");

    if (const auto size = settings.windowSize())
        fuzz::Require(
            size->first >= 320 && size->second >= 200 && size->first <= 16384 && size->second <= 16384,
            "a window size the window can take");
    (void)settings.windowFullscreen();
    const AdvertConfiguration adverts = settings.advertConfiguration();
    for (const std::string& id : adverts.testDeviceIds)
        fuzz::Require(id.size() == 32, "device ids of 32 digits");

    // The bindings as the game reads them at start.
    KeyBindings bindings = KeyBindings::Defaults();
    for (DesktopAction action : KeyBindings::AllActions()) {
        const std::string key = KeyBindings::SettingKey(action);
        if (const auto value = settings.Get(key)) {
            std::string why;
            std::vector<std::string> skipped;
            bindings.ApplySetting(key, *value, why, &skipped);
        }
        const auto& keys = bindings.KeysOf(action);
        fuzz::Require(!keys.empty(), "every action keeps a key");
        for (const std::string& k : keys)
            fuzz::Require(engine::IsKeyName(k), "every bound key has a name a key has");
    }
    return 0;
}
