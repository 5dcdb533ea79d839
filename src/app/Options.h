// The command line of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Types.h"
#include "game/persistence/Ghost.h"
#include "game/tricks/KeyBindings.h"

namespace app {

// The frame times --dt takes: from 10000 frames a second (the clock still moves visibly in its
// 32-bit readings over a long run) to one frame a second.
constexpr double kSmallestFrameTime = 0.0001;
constexpr double kLargestFrameTime = 1.0;

struct Options {
    bool help = false;
    bool headless = false;

    // What to play.
    int location = 1;
    int level = 1;
    VehicleType ride = VehicleType::SNOWBOARD;
    std::string levelFile;  // a level text file played in place of the level resource
    // Start at the splash screen rather than straight in play: the command line sets this when it
    // names no level, ride or level file.
    bool startAtSplash = false;

    // Folders.
    std::string dataDir;    // "" = the default data folder
    std::string assetsDir;  // "" = the build's assets and the source tree's

    // Keys for the desktop controls given with --bind, over the defaults.
    BindingOverrides bindings;
    // Adverts: off for this run (the settings file can turn them off for good).
    bool noAds = false;
    // The ghost rider for this run (--ghost), over the settings file's.
    std::optional<GhostMode> ghost;
    // A ghost file to watch as the only rider (--replay); its name gives the level and ride when it
    // is "<location>-<level>-<ride>.bytes" and --level and --ride do not.
    std::string replayFile;

    // Window.
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    bool windowSizeGiven = false;  // --window was given (it wins over the settings file)

    // Headless run.
    int screenWidth = 1280, screenHeight = 720;
    long frames = 600;
    double dt = 1.0 / 60.0;
    std::string inputFile;
    std::string screenshot;
    std::string audioOut;  // a WAV file that records the run's sound
    bool state = false;
    bool trace = false;
};

struct ParseResult {
    bool ok = false;
    Options options;
    std::string error;  // when !ok: one line saying what is wrong
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
