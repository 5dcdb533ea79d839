// The command line: options, refusals and exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/AssetFolders.h"
#include "app/Options.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// Tests the command line at two depths. The CommandLine tests hand argument lists to the parser
// inside the test process through Parse and look at the flag, error text or options that come
// back. The CommandLineBinary tests start the built program instead and judge it by its exit
// status and what it prints. Each of those that needs files makes its own temporary folder, so
// settings carry over between the runs of one test but not between tests, and within a test the
// order of the runs can matter.
app::ParseResult Parse(std::vector<std::string> args) {
    return app::ParseCommandLine(args);
}

TEST(CommandLine, GoodOptions) {
    // The values that hold two numbers are split by the parser: 3-12 becomes location 3 and level
    // 12, and 800x600 becomes a width and a height.
    auto r = Parse(
        {"--level", "3-12", "--ride", "bmx", "--window", "800x600", "--fullscreen", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.location, 3);
    EXPECT_EQ(r.options.level, 12);
    EXPECT_EQ(r.options.ride, VehicleType::BMX);
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_TRUE(r.options.fullscreen);

    // Both ends of the accepted range count as valid. The refused 0.00009 and 1.5 in the bad cases
    // further down lie just outside it.
    for (const char* dt : {"0.0001", "1"})
        EXPECT_TRUE(Parse({"--headless", "--dt", dt}).ok) << dt;
    // Assigning a fresh result replaces the earlier one whole, so the window and ride parsed above
    // cannot leak into these checks.
    r = Parse({"--headless", "--screen", "1024x768", "--frames", "5", "--dt", "0.02", "--state", "--trace"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.screenWidth, 1024);
    EXPECT_EQ(r.options.frames, 5);
    EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
    EXPECT_TRUE(r.options.state && r.options.trace);

    // The state lines work in a window too.
    r = Parse({"--trace", "--state"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.trace && r.options.state && !r.options.headless);

    // An empty list is a valid command line, and these are the defaults it stands for: adverts on,
    // level 1-1, the snowboard and a 1280x720 window.
    r = Parse({});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.options.noAds);
    EXPECT_EQ(r.options.location, 1);
    EXPECT_EQ(r.options.level, 1);
    EXPECT_EQ(r.options.ride, VehicleType::SNOWBOARD);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
}

TEST(CommandLine, NoAdsGoesWithEitherWayOfRunning) {
    for (const auto& args :
         {std::vector<std::string>{"--no-ads"}, std::vector<std::string>{"--headless", "--no-ads"}}) {
        const auto r = Parse(args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.options.noAds);
    }
    // The help text has to name the option too, so renaming it means changing both places.
    EXPECT_NE(std::string(app::UsageText()).find("--no-ads"), std::string::npos);
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason) {
    struct Bad {
        std::vector<std::string> args;
        // A piece the error text must contain, not the whole message, so the wording around it can
        // change without breaking the case.
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--level", "5-1"}, "--level"},
        {{"--level", "1-31"}, "--level"},
        {{"--level", "1"}, "--level"},
        {{"--level"}, "needs a value"},
        {{"--ride", "skateboard"}, "--ride"},
        {{"--window", "12x"}, "--window"},
        {{"--headless", "--frames", "-1"}, "--frames"},
        {{"--headless", "--dt", "0"}, "--dt"},
        {{"--headless", "--dt", "abc"}, "--dt"},
        // A frame time the clock could not move by, or more than a second.
        {{"--headless", "--dt", "1e-300"}, "0.0001 to 1"},
        {{"--headless", "--dt", "0.00009"}, "0.0001 to 1"},
        {{"--headless", "--dt", "1.5"}, "0.0001 to 1"},
        {{"--frames", "10"}, "needs --headless"},
        {{"--headless", "--fullscreen"}, "cannot be used with --headless"},
    };
    // The checks are EXPECTs, so one failing case does not hide the ones after it. Each case needs
    // at least one argument, because the first serves as its label.
    for (const Bad& b : cases) {
        auto r = Parse(b.args);
        EXPECT_FALSE(r.ok) << b.args[0];
        EXPECT_NE(r.error.find(b.says), std::string::npos) << r.error;
    }
}

TEST(CommandLine, AReplayTakesItsLevelAndRideFromTheFileNameUnlessTheyAreGiven) {
    // The arguments, then the location, level and ride they must end up as. An explicit option
    // overrides just its own part of the name: 1-5-sled with --level 4-2 plays 4-2 but still takes
    // the sled, which is VehicleType::DISH. A name with one bad part is dropped whole: 5-1-sled
    // has no valid location, so its sled is ignored as well and the ride stays the snowboard.
    struct Case {
        std::vector<std::string> args;
        int location, level;
        VehicleType ride;
    } cases[] = {
        {{"--replay", "/data/ghosts/3-7-bmx.bytes"}, 3, 7, VehicleType::BMX},
        {{"--replay", "2-30-dazezedi.bytes", "--ride", "ski"}, 2, 30, VehicleType::SKI},
        {{"--level", "4-2", "--replay", "1-5-sled.bytes"}, 4, 2, VehicleType::DISH},
        // Not a best run's name: the level and ride of the command line (or 1-1 and the snowboard).
        {{"--replay", "recordfile.bytes"}, 1, 1, VehicleType::SNOWBOARD},
        {{"--replay", "5-1-sled.bytes"}, 1, 1, VehicleType::SNOWBOARD},
        {{"--replay", "1-2-rocket.bytes", "--level", "2-2"}, 2, 2, VehicleType::SNOWBOARD},
    };
    // The second argument labels a failure, so each case must have at least two.
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(r.options.startAtSplash) << "a replay goes straight into play";
        EXPECT_EQ(r.options.location, c.location) << c.args[1];
        EXPECT_EQ(r.options.level, c.level) << c.args[1];
        EXPECT_EQ(r.options.ride, c.ride) << c.args[1];
    }
    EXPECT_EQ(Parse({"--ghost", "demo"}).options.ghost, GhostMode::Demo);
    // The ghost switch's key is bound like the others.
    const auto bound = Parse({"--bind", "ghost=h,pad y"});
    ASSERT_TRUE(bound.ok) << bound.error;
    // The bindings from the command line are laid over the defaults, and the comma splits the one
    // value into two keys for the same action.
    EXPECT_EQ(bound.options.bindings.ApplyTo(KeyBindings::Defaults()).KeysOf(DesktopAction::Ghost),
              (std::vector<std::string>{"h", "pad y"}));
    // With no --ghost the option stays empty instead of holding a default, which keeps "not given"
    // apart from any mode the player could name.
    EXPECT_FALSE(Parse({}).options.ghost.has_value());
    EXPECT_FALSE(Parse({"--replay"}).ok);
}

TEST(CommandLineBinary, ExitStatuses) {
    TempDir dir;
    // The leading space lets this be appended straight after other arguments.
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    EXPECT_EQ(RunGame("--help", /*withLog=*/true).status, 0);
    EXPECT_EQ(RunGame("--nonsense", /*withLog=*/true).status, 2);

    const auto bad = dir.Write("bad.txt", "1,1,1\n1,oops,1\n");
    ProgramRun r = RunGame("--headless --frames 1 --level-file " + bad.string() + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 2, cell 2"), std::string::npos) << r.out;

    // A level the game does not have is refused before the game starts: an installed copy of the
    // program whose data folder lacks it (the build has every level).
    const std::filesystem::path installed = dir.path() / "installed" / "games";
    std::filesystem::create_directories(installed);
    // The folder is made but left empty, so the copied program has an installed data folder with
    // no levels in it.
    std::filesystem::create_directories(app::InstalledDataFolder(installed));
    std::filesystem::copy_file(RIDGELINE_BINARY, installed / "ridgeline");
    r = RunProgram((installed / "ridgeline").string(), "--headless --frames 30 --level 3-29" + data,
                   /*withLog=*/true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Level not found: Levels/Location3/Level29"), std::string::npos) << r.out;

    const auto timeline = dir.Write("input.txt", "0.1 down 0 100 100\nsoon up 0 100 100\n");
    r = RunGame("--headless --frames 1 --input " + timeline.string() + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out;
}

TEST(CommandLineBinary, AdvertsFollowTheSettingsFileAndNoAds) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    // The data folder has no settings file yet, so this run shows what happens by default. The
    // next run uses the same folder and differs only by --no-ads.
    ProgramRun r = RunGame("--headless --frames 1" + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Adverts: started"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("adverts are turned off"), std::string::npos) << r.out;

    r = RunGame("--headless --frames 1 --no-ads" + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("adverts are turned off"), std::string::npos) << r.out;
    // --no-ads is for this run only: the settings file does not turn adverts off.
    {
        std::ifstream in(dir.path() / "data" / "settings.ini");
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("adverts = off"), std::string::npos) << text;
    }

    // The bad second line is reported with its number but is not fatal: the first line still takes
    // effect and the exit status stays 0.
    dir.Write("data/settings.ini", "adverts = off\nrubbish\n");
    r = RunGame("--headless --frames 1" + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("adverts are turned off"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("settings.ini:2: not a `key = value` line"), std::string::npos) << r.out;
}

TEST(CommandLineBinary, KeyBindingsLiveInTheSettingsFile) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    // This run has to come first, since it creates the settings file that is read next.
    ASSERT_EQ(RunGame("--headless --frames 1 --no-ads" + data, /*withLog=*/true).status, 0);
    std::string text;
    {
        std::ifstream in(dir.path() / "data" / "settings.ini");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first run writes the default keys down, where the player can change them.
    EXPECT_NE(text.find("bind.jump = space"), std::string::npos) << text;
    // Shows that p is the default pause key, which is what makes it the "old key" in the second
    // half of the test.
    EXPECT_NE(text.find("bind.pause = p"), std::string::npos) << text;

    // A pause key changed in the file pauses the game (menu 3 in the state line); the old key doesn't.
    dir.Write("data/settings.ini", "bind.pause = q\n");
    // (The first press closes the first-time push tip, the second pauses.)
    const auto keys = dir.Write("keys.txt", "3.0 key q down\n3.1 key q up\n3.5 key q down\n3.6 key q up\n");
    // At 60 frames a second 240 frames last 4 seconds, so the last key event, at 3.6, still falls
    // inside the run. Moving the events later means raising the frame count.
    ProgramRun r =
        RunGame("--headless --level 1-1 --frames 240 --no-ads --state --input " + keys.string() + data,
                /*withLog=*/true);
    EXPECT_NE(r.out.find("\"menu\":3"), std::string::npos) << r.out;
    const auto oldKey = dir.Write("old.txt", "3.0 key p down\n3.1 key p up\n3.5 key p down\n3.6 key p up\n");
    // The settings file still binds pause to q, and the timeline has the same timing as before, so
    // the key is the only difference between the two runs.
    r = RunGame("--headless --level 1-1 --frames 240 --no-ads --state --input " + oldKey.string() + data,
                /*withLog=*/true);
    EXPECT_NE(r.out.find("\"menu\":0"), std::string::npos) << r.out;
}

TEST(CommandLineBinary, NoDisplayIsOneClearLine) {
    // Without a display SDL falls back to a driver that shows nothing; the window refuses it
    // unless SDL_VIDEODRIVER asks for it. (The timeout stops a game that runs unseen.)
    for (const char* driver : {"SDL_VIDEODRIVER=x11", "-u SDL_VIDEODRIVER"}) {
        SCOPED_TRACE(driver);
        TempDir dir;
        // The error stream is merged into the output because popen reads only standard output.
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(driver) + " timeout 60 " +
                                std::string(RIDGELINE_BINARY) + " --data-dir " + dir.path().string() +
                                " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        std::array<char, 4096> buf{};
        // fgets returns at most 4095 characters at a time, and appending the pieces joins longer
        // lines again. Reading to the end before pclose also keeps the program from blocking on a
        // full pipe.
        while (std::fgets(buf.data(), buf.size(), p))
            out += buf.data();
        const int status = pclose(p);
        // pclose gives a wait status, not an exit code, so it must be checked before WEXITSTATUS
        // means anything. A run stopped by timeout exits normally with 124, so it passes here and
        // fails the comparison with 1.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_NE(out.find("no display to open a window on"), std::string::npos) << out;
        EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    }
}

TEST(CommandLineBinary, AFileArgumentThatIsNotAReadableFileIsRefused) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    const std::string folder = dir.path().string();
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--level-file " + folder, "is a folder, not a file"},
        {"--level-file " + folder + "/none.txt", "does not exist"},
        {"--level-file /dev/null", "is not a regular file"},
        {"--input " + folder, "is a folder, not a file"},
        {"--input /dev/zero", "is not a regular file"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = RunGame("--headless --frames 1 " + c.args + data, /*withLog=*/true);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find("terminate"), std::string::npos) << r.out;
    }
    // A key no keyboard has, in a timeline.
    const auto timeline = dir.Write("keys.txt", "0.5 key space down\n0.6 key nosuchkey down\n");
    const ProgramRun r =
        RunGame("--headless --frames 1 --input " + timeline.string() + data, /*withLog=*/true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 2: 'nosuchkey' is not the name of a key"), std::string::npos) << r.out;
}

}  // namespace
