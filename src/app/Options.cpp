/*
 * Turns the program's arguments into one options record, or into a single error message for the
 * first thing wrong. The small parsers at the top each check one kind of value (a whole number, a
 * size, a level, a ride, a ghost file's name). The main loop takes the arguments from left to
 * right, and each option either fills its field or ends the parse. Rules that span several
 * options, such as window options against headless ones or a replay file's name against an
 * explicit level, wait until the loop is done, so the order of the arguments does not affect them.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/RideNames.h"

namespace app {

namespace {

// The whole string has to be the number: std::from_chars skips no spaces and takes no plus sign,
// and the p == e test refuses trailing text such as "12ab". A value too big for long comes back as
// an error in ec. A refused string like "12ab" has still written 12 to `out`, so callers parse
// into a local and copy it only after their own checks.
bool ParseInt(const std::string& s, long& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !s.empty();
}

// Splits at the first lower-case x, so "1280x720" gives 1280 and 720, while "1x2x3" fails because
// "2x3" is not a number. Both --window and --screen use it.
bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    long a = 0, b = 0;
    if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
    // Checking the range while the values are still long is what makes the narrowing casts below
    // lossless. `w` and `h` are written only once both sides have passed.
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Splits at the first dash: "3-12" is location 3, level 12. A minus sign parses as part of the
// number, so "3--5" reads as level -5 and is turned away by the range check rather than by the
// parse.
bool ParseLevel(const std::string& s, int& location, int& level) {
    const auto dash = s.find('-');
    if (dash == std::string::npos) return false;
    long a = 0, b = 0;
    if (!ParseInt(s.substr(0, dash), a) || !ParseInt(s.substr(dash + 1), b)) return false;
    if (a < 1 || a > 4 || b < 1 || b > 30) return false;
    location = static_cast<int>(a);
    level = static_cast<int>(b);
    return true;
}

bool ParseRide(const std::string& s, VehicleType& ride) {
    // An unknown name leaves `ride` as it was.
    const std::optional<VehicleType> named = RideNamed(s);
    if (named) ride = *named;
    return named.has_value();
}

// "<location>-<level>-<ride>" at the start of a ghost file's name (as the best runs are named).
bool ParseGhostFileName(const std::string& path, int& location, int& level, VehicleType& ride) {
    // With no slash in the path, find_last_of gives npos, and adding 1 wraps it to 0, so the whole
    // path is taken as the name. The folder goes before the cut at the first dot, so dots in
    // folder names do no harm.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // The second dash separates the level from the ride. For "ghosts/2-14-ski.bytes" the name is
    // "2-14-ski", the second dash is at index 4, and the two pieces are "2-14" and "ski". Passing
    // the level on with the ride still attached would fail, since ParseLevel wants nothing after
    // the number.
    const auto second = name.find('-', name.find('-') + 1);
    if (second == std::string::npos) return false;
    // Parsed into locals so that a name with a good level but an unknown ride changes none of the
    // caller's values.
    int loc = 0, lvl = 0;
    VehicleType r = VehicleType::SNOWBOARD;
    if (!ParseLevel(name.substr(0, second), loc, lvl) || !ParseRide(name.substr(second + 1), r)) return false;
    location = loc;
    level = lvl;
    ride = r;
    return true;
}

}  // namespace

// The limits and names here are plain text, not built from the parsers. A change to the ranges in
// ParseLevel, or to the options accepted below, has to be made here by hand too, and in the
// matching error messages.
const char* UsageText() {
    return "Usage: ridgeline [options]\n"
           "Without --level, --ride or --level-file the game starts at its splash screen and then\n"
           "its main menu, which works from the mouse, the keys and a gamepad (the desktop\n"
           "settings screen, under Settings, changes the keys, the volume and fullscreen).\n"
           "\n"
           "  --level L-N            play level N (1-30) of location L (1-4); default 1-1\n"
           "  --ride RIDE            snowboard, sled, ski, snowskate, dazezedi or bmx; default snowboard\n"
           "  --level-file PATH      play a level file from disk\n"
           "  --window WxH           window size; default 1280x720 (or the settings file's)\n"
           "  --fullscreen           start in fullscreen (F11 switches while playing)\n"
           "  --data-dir DIR         where saves live; default $XDG_DATA_HOME/ridgeline\n"
           "                         (else ~/.local/share/ridgeline)\n"
           "  --assets DIR           look for game resources in DIR first\n"
           "  --bind ACTION=KEY      play ACTION with KEY (repeatable; KEY may be a list: x,pad x);\n"
           "                         the first --bind of an action replaces its keys, more add keys.\n"
           "                         ACTION: push, jump, up, down, left, right, pause, back, select,\n"
           "                         ghost.\n"
           "                         KEY: the key's name in lower case (space, left shift, a, comma,\n"
           "                         pad a, pad start, ...). Defaults: push = left shift, x, pad x;\n"
           "                         jump = space, pad a; up/down/left/right = the arrows, w/s/a/d and\n"
           "                         the pad's d-pad or stick; pause = p, pad start; back = escape,\n"
           "                         pad b (Escape always goes back); ghost = g\n"
           "  --no-ads               no adverts this run (adverts = off in the data folder's\n"
           "                         settings.ini turns them off for good)\n"
           "  --ghost best|demo|off  the ghost rider this run: your best run of the level (the demo\n"
           "                         run until you have one), the level's demo run, or none; default\n"
           "                         the settings file's ghost = ... (best); G switches it in play\n"
           "  --replay FILE          watch a ghost file as the only rider: a best run from the data\n"
           "                         folder's ghosts/ (its name gives the level and ride) or the last\n"
           "                         run, recordfile.bytes (give --level and --ride)\n"
           "  --help                 this text\n"
           "headless runs (no window):\n"
           "  --headless             run without a window\n"
           "  --screen WxH           screen size; default 1280x720\n"
           "  --frames N             frames to run; default 600\n"
           "  --dt S                 seconds per frame, 0.0001 to 1; default 1/60\n"
           "  --input FILE           input timeline, one event a line:\n"
           "                           <seconds> down|move|up <finger> <x> <y>\n"
           "                           <seconds> key <name> down|up\n"
           "                           <seconds> wheel <notches>\n"
           "                           <seconds> pause|resume\n"
           "  --screenshot FILE.png  save the last frame\n"
           "  --audio-out FILE.wav   record the run's sound (stereo, 16-bit, 44.1 kHz), mixed in\n"
           "                         step with the frames: dt x 44100 sound frames a frame\n"
           "  --state                print the game state as one JSON line at exit (also in a window)\n"
           "  --trace                print the game state as one JSON line per frame (also in a window)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // What the loop remembers for the checks after it. The two strings hold the last window-only
    // and the last headless-only option seen, to be named in the error message.
    bool windowOnly = false, headlessOnly = false;
    bool playChosen = false;
    bool levelGiven = false, rideGiven = false;
    std::string windowOption, headlessOption;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves the loop past it. The value is
        // taken whatever it looks like, even if it begins with dashes. `a` still refers to the
        // option itself after `i` has moved, so the comparisons that follow stay right.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        auto fail = [&](const std::string& what) {
            r.error = what;
            return r;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option elsewhere on the line is still
            // reported as an error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
            windowOnly = true;
            windowOption = a;
        } else if (a == "--state") {
            o.state = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--level" || a == "--ride" || a == "--level-file" || a == "--window" ||
                   a == "--data-dir" || a == "--assets" || a == "--screen" || a == "--frames" ||
                   a == "--dt" || a == "--input" || a == "--screenshot" || a == "--bind" ||
                   a == "--audio-out" || a == "--ghost" || a == "--replay") {
            // An option that takes a value must appear both in the list above and in the chain
            // below. If it were only in the list, its value would be swallowed without effect; if
            // only in the chain, it would be reported as unknown.
            if (!value(v)) return fail(a + " needs a value");
            // These four choose something to play, which is what skips the splash screen. --ghost
            // is not among them, as it only sets how the ghost rider behaves.
            if (a == "--level" || a == "--ride" || a == "--level-file" || a == "--replay") playChosen = true;
            if (a == "--level") levelGiven = true;
            if (a == "--ride") rideGiven = true;
            if (a == "--level") {
                if (!ParseLevel(v, o.location, o.level))
                    return fail("--level: '" + v + "' is not L-N with L in 1-4 and N in 1-30");
            } else if (a == "--ride") {
                if (!ParseRide(v, o.ride))
                    return fail("--ride: '" + v +
                                "' is not one of snowboard, sled, ski, snowskate, dazezedi, bmx");
            } else if (a == "--level-file") {
                if (v.empty()) return fail("--level-file needs a file name");
                o.levelFile = v;
            } else if (a == "--window") {
                if (!ParseSize(v, o.windowWidth, o.windowHeight))
                    return fail("--window: '" + v + "' is not WxH");
                o.windowSizeGiven = true;
                windowOnly = true;
                windowOption = a;
            } else if (a == "--data-dir") {
                if (v.empty()) return fail("--data-dir needs a folder");
                o.dataDir = v;
            } else if (a == "--assets") {
                if (v.empty()) return fail("--assets needs a folder");
                o.assetsDir = v;
            } else if (a == "--screen") {
                if (!ParseSize(v, o.screenWidth, o.screenHeight))
                    return fail("--screen: '" + v + "' is not WxH");
                headlessOnly = true;
                headlessOption = a;
            } else if (a == "--frames") {
                // Zero is accepted: a headless run then boots the game and steps no frames.
                long n = 0;
                if (!ParseInt(v, n) || n < 0) return fail("--frames: '" + v + "' is not a number of frames");
                o.frames = n;
                headlessOnly = true;
                headlessOption = a;
            } else if (a == "--dt") {
                char* end = nullptr;
                const double d = std::strtod(v.c_str(), &end);
                // The end check refuses leftovers, so "1/60" fails at the slash. isfinite is
                // needed besides the range, because a NaN compares false with both limits and
                // would otherwise get through.
                if (v.empty() || *end != '\0' || !std::isfinite(d) || d < kSmallestFrameTime ||
                    d > kLargestFrameTime)
                    return fail("--dt: '" + v + "' is not a frame time in seconds (0.0001 to 1)");
                o.dt = d;
                headlessOnly = true;
                headlessOption = a;
            } else if (a == "--input") {
                o.inputFile = v;
                headlessOnly = true;
                headlessOption = a;
            } else if (a == "--bind") {
                std::string why;
                if (!o.bindings.Add(v, why)) return fail("--bind: " + why);
            } else if (a == "--screenshot") {
                o.screenshot = v;
                headlessOnly = true;
                headlessOption = a;
            } else if (a == "--ghost") {
                o.ghost = GhostModeNamed(v);
                if (!o.ghost) return fail("--ghost: '" + v + "' is not one of best, demo, off");
            } else if (a == "--replay") {
                if (v.empty()) return fail("--replay needs a file name");
                o.replayFile = v;
            } else if (a == "--audio-out") {
                if (v.empty()) return fail("--audio-out needs a file name");
                o.audioOut = v;
                headlessOnly = true;
                headlessOption = a;
            }
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Runs after the loop so that "--frames 10 --headless" is as good as the reverse. With --help
    // the mix of modes does not matter.
    if (!o.help) {
        if (o.headless && windowOnly) {
            r.error = windowOption + " is for the window; it cannot be used with --headless";
            return r;
        }
        if (!o.headless && headlessOnly) {
            r.error = headlessOption + " needs --headless";
            return r;
        }
    }
    // An explicit --level or --ride wins over the file's name, each on its own: "--replay
    // ghosts/2-14-ski.bytes --ride bmx" plays level 2-14 with the bmx. A name that does not fit
    // the pattern, such as recordfile.bytes, is no error and leaves the options as they stand.
    if (!o.replayFile.empty()) {
        int location = o.location, level = o.level;
        VehicleType ride = o.ride;
        if (ParseGhostFileName(o.replayFile, location, level, ride)) {
            if (!levelGiven) {
                o.location = location;
                o.level = level;
            }
            if (!rideGiven) o.ride = ride;
        }
    }
    // Reached only when every check has passed; each failure returns earlier, before `ok` is set.
    o.startAtSplash = !playChosen;
    r.ok = true;
    return r;
}

}  // namespace app
