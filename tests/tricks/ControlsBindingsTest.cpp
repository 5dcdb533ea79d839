// Key bindings of the desktop controls: the defaults, --bind on the command line, the settings-file
// text form, and a rebound key playing the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/KeyBindings.h"
#include "support/LevelBuilder.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

using Keys = std::vector<std::string>;

// Lays the parsed binds over the defaults, so an action no `--bind` names keeps its default keys.
// The check on `r.ok` is an EXPECT because gtest's ASSERT macros return without a value and so
// can't be used in a function that returns one; after a failed parse the helper still returns
// bindings.
KeyBindings FromCommandLine(const std::vector<std::string>& args) {
    const app::ParseResult r = app::ParseCommandLine(args);
    EXPECT_TRUE(r.ok) << r.error;
    return r.options.bindings.ApplyTo(KeyBindings::Defaults());
}

// KeysOf is compared as an ordered list, so moving a key within an action fails here as much as
// dropping one. Only some of the actions are looked at; the round-trip test below pins the whole
// default table.
TEST(KeyBindings, Defaults) {
    const KeyBindings b = KeyBindings::Defaults();
    EXPECT_EQ(b.KeysOf(DesktopAction::Push), (Keys{"left shift", "x", "pad x"}));
    EXPECT_EQ(b.KeysOf(DesktopAction::Jump), (Keys{"space", "pad a"}));
    EXPECT_EQ(b.KeysOf(DesktopAction::Up), (Keys{"up", "w", "pad up"}));
    EXPECT_EQ(b.KeysOf(DesktopAction::Left), (Keys{"left", "a", "pad left"}));
    EXPECT_EQ(b.KeysOf(DesktopAction::Pause), (Keys{"p", "pad start"}));
    EXPECT_EQ(b.KeysOf(DesktopAction::Back), (Keys{"escape", "pad b"}));
}

// The first `--bind` for an action drops its defaults and later ones append: `jump=j` and then
// `jump=pad y` give j and pad y, with neither space nor pad a left. Names are trimmed and
// lower-cased, and a key listed twice is kept once. The text splits at the first equals sign only,
// so `pause==,p,=` has the list `=,p,=` and ends as = and p. A comma separates keys, which is why
// the comma key is spelled as a word.
TEST(KeyBindings, BindReplacesAnActionsKeysThenAddsToThem) {
    struct Case {
        std::vector<std::string> args;
        DesktopAction action;
        Keys keys;
    } cases[] = {
        {{"--bind", "jump=j"}, DesktopAction::Jump, {"j"}},
        {{"--bind", "jump=j", "--bind", "jump=pad y"}, DesktopAction::Jump, {"j", "pad y"}},
        {{"--bind", "push = z , pad x"}, DesktopAction::Push, {"z", "pad x"}},
        {{"--bind", "Jump=Left Ctrl"}, DesktopAction::Jump, {"left ctrl"}},
        {{"--bind", "back=comma"}, DesktopAction::Back, {","}},
        {{"--bind", "pause==,p,="}, DesktopAction::Pause, {"=", "p"}},
        // Other actions keep their defaults.
        {{"--bind", "jump=j"}, DesktopAction::Push, {"left shift", "x", "pad x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(FromCommandLine(c.args).KeysOf(c.action), c.keys);
    }
}

// Each refusal has to name the option as well as the reason. One bad name spoils the whole bind:
// `jump=space,spcae` fails although space is a real key.
TEST(KeyBindings, BadBindsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--bind"}, "needs a value"},
        {{"--bind", "jump"}, "not ACTION=KEY"},
        {{"--bind", "fly=x"}, "unknown action 'fly'"},
        {{"--bind", "=x"}, "unknown action"},
        {{"--bind", "jump="}, "no key given"},
        {{"--bind", "jump=  "}, "no key given"},
        {{"--bind", "jump=x,,y"}, "empty key name"},
        {{"--bind", "jump=x,"}, "empty key name"},
        // A name no key has would leave the action without that key.
        {{"--bind", "jump=nosuchkey"}, "'nosuchkey' is not the name of a key"},
        {{"--bind", "jump=space,spcae"}, "'spcae' is not the name of a key (did you mean space"},
    };
    for (const Case& c : cases) {
        // The first case holds nothing but `--bind`, so the label comes from the last argument;
        // args[1] would be out of range there.
        SCOPED_TRACE(c.args.back());
        const app::ParseResult r = app::ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("--bind"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
    EXPECT_NE(std::string(app::UsageText()).find("--bind ACTION=KEY"), std::string::npos);
}

// The text is compared in full, so the order of the actions, the `bind.` prefix and the separator
// between keys are all part of the file format.
TEST(KeyBindings, TheSettingsFileFormRoundTrips) {
    EXPECT_EQ(KeyBindings::Defaults().Format(),
              "bind.push = left shift, x, pad x\n"
              "bind.jump = space, pad a\n"
              "bind.up = up, w, pad up\n"
              "bind.down = down, s, pad down\n"
              "bind.left = left, a, pad left\n"
              "bind.right = right, d, pad right\n"
              "bind.pause = p, pad start\n"
              "bind.back = escape, pad b\n"
              "bind.select = return, keypad enter, space, pad a\n"
              "bind.ghost = g\n");

    KeyBindings changed = KeyBindings::Defaults();
    changed.SetKeys(DesktopAction::Jump, {"j", ","});
    changed.SetKeys(DesktopAction::Pause, {"pad back"});
    // Starts from the defaults rather than from nothing, so the test also shows that a setting
    // replaces an action's keys: jump ends as j and comma, without space or pad a.
    KeyBindings read = KeyBindings::Defaults();
    for (const auto& [key, value] : changed.ToSettings()) {
        std::string error;
        EXPECT_TRUE(read.ApplySetting(key, value, error)) << key << ": " << error;
    }
    EXPECT_EQ(read.Format(), changed.Format());
    EXPECT_EQ(read.KeysOf(DesktopAction::Jump), (Keys{"j", ","}));
    // Entry 1 is jump because the settings come in the order of the text above, push first. The
    // comma key is written as a word, since a bare comma would read back as a separator.
    EXPECT_EQ(changed.ToSettings()[1], (std::pair<std::string, std::string>{"bind.jump", "j, comma"}));
}

// A refused setting must change nothing at all. In `space,,x` a good name comes before the empty
// one, and still it may not be applied.
TEST(KeyBindings, ABadSettingLeavesTheBindingAsItWas) {
    struct Case {
        const char* key;
        const char* value;
        const char* says;
    } cases[] = {
        {"bind.fly", "x", "no such action"},
        {"window.size", "800x600", "not a key binding"},
        {"bind.jump", "", "no key given"},
        {"bind.jump", "space,,x", "empty key name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KeyBindings b = KeyBindings::Defaults();
        std::string error;
        EXPECT_FALSE(b.ApplySetting(c.key, c.value, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Comparing the whole text also catches a change to some other action.
        EXPECT_EQ(b.Format(), KeyBindings::Defaults().Format());
    }
}

// The settings file is more lenient than the command line: an unknown name is dropped and reported
// in `skipped`, and the call succeeds as long as one key remains. An empty name is still an error,
// as the test above shows.
TEST(KeyBindings, NamesNoKeyHasAreSkippedInTheSettingsFileWithAWarning) {
    KeyBindings b = KeyBindings::Defaults();
    std::string error;
    std::vector<std::string> skipped;
    EXPECT_TRUE(b.ApplySetting("bind.jump", "nosuchkey, j, pad a", error, &skipped)) << error;
    EXPECT_EQ(b.KeysOf(DesktopAction::Jump), (Keys{"j", "pad a"}));
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("'nosuchkey' is not the name of a key; skipped"), std::string::npos)
        << skipped[0];
    // A line left without any key keeps the action's keys as they were.
    skipped.clear();
    // Both names are unknown, so two are reported and no key is left, which makes the call fail.
    EXPECT_FALSE(b.ApplySetting("bind.pause", "nosuchkey, pad nothing", error, &skipped));
    EXPECT_EQ(skipped.size(), 2u);
    EXPECT_EQ(b.KeysOf(DesktopAction::Pause), KeyBindings::Defaults().KeysOf(DesktopAction::Pause));
    // Keys of other layouts are named by their character, keypad keys by their keyboard names.
    EXPECT_TRUE(b.ApplySetting("bind.push", "\xc3\xbc, keypad enter, f5", error, &skipped)) << error;
    EXPECT_EQ(b.KeysOf(DesktopAction::Push), (Keys{"\xc3\xbc", "keypad enter", "f5"}));
}

// The game of a command line, in play on flat ground, after `key` is tapped.
int MenuAfterTapping(const std::vector<std::string>& bindArgs, const std::string& key) {
    // Declared before the game, so it is destroyed after it. Each call gets its own data folder,
    // and no saved settings pass from one run to the next.
    TempDir dir;
    LevelBuilder level(40, 3);
    level.Row(1, 0, 39, 1);
    std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(),
                                     "--level-file", dir.Write("flat.txt", level.Text()).string()};
    args.insert(args.end(), bindArgs.begin(), bindArgs.end());
    const app::ParseResult parsed = app::ParseCommandLine(args);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    // The helper runs several times in one process, so static tile state has to be cleared before
    // each new game.
    Tile::ResetStatics();
    app::Game game(parsed.options);
    std::string error;
    EXPECT_TRUE(game.Boot(error)) << error;
    // The first push-off ever would stop for its tip.
    GlobalSettings::pushTrickTip = true;
    GlobalSettings::SavePushTrickTip();
    for (int i = 0; i < 90; ++i)
        game.Frame(1.0 / 60, 0);  // past the level name, in play
    // A missing play scene fails the check and makes the helper return -1, a menu mode none of the
    // callers expects, instead of dereferencing null.
    const SkaterControl* sc = game.play();
    EXPECT_TRUE(sc && sc->currentGameState == sc->GAME_STATE_PLAYING);
    // The key is held for one whole frame and released for another, so the game sees a complete
    // tap before the menu mode is read.
    game.context().input.KeyDown(key);
    game.Frame(1.0 / 60, 0);
    game.context().input.KeyUp(key);
    game.Frame(1.0 / 60, 0);
    return sc ? sc->menu.currentMenuMode : -1;
}

// Mode 3 is the pause menu and 0 means play goes on. In the last case the second bind adds P
// beside J, so P pauses again.
TEST(KeyBindings, TheCommandLinesKeysPlayTheGame) {
    EXPECT_EQ(MenuAfterTapping({}, "p"), 3);  // P pauses
    EXPECT_EQ(MenuAfterTapping({"--bind", "pause=j"}, "j"), 3);
    EXPECT_EQ(MenuAfterTapping({"--bind", "pause=j"}, "p"), 0);  // P is not a pause key any more
    EXPECT_EQ(MenuAfterTapping({"--bind", "pause=j", "--bind", "pause=p"}, "p"), 3);
}

// The same fallback through the whole program: the only key on the line is unknown, so pause keeps
// P. The log is requested because the output is searched for both warnings.
TEST(KeyBindings, AnUnknownKeyInTheSettingsFileIsReportedAndTheDefaultsPlay) {
    TempDir dir;
    dir.Write("data/settings.ini", "bind.pause = nosuchkey\n");
    const auto keys = dir.Write("keys.txt", "3.0 key p down\n3.1 key p up\n3.5 key p down\n3.6 key p up\n");
    const ProgramRun r = RunGame("--headless --level 1-1 --frames 240 --no-ads --state --input " +
                                     keys.string() + " --data-dir " + (dir.path() / "data").string(),
                                 /*withLog=*/true);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("bind.pause: 'nosuchkey' is not the name of a key; skipped"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("the default keys are used"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"menu\":3"), std::string::npos) << "P still pauses\n" << r.out;
}

// Unlike an unknown name in the settings file, a bad bind on the command line ends the run.
TEST(KeyBindings, ABadBindStopsTheProgramWithStatusTwo) {
    const ProgramRun r = RunGame("--headless --bind fly=j", /*withLog=*/true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--bind: unknown action 'fly'"), std::string::npos) << r.out;
}

}  // namespace
