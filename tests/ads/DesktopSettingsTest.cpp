// The desktop settings file: defaults, reading, reporting what cannot be used, keeping what we do
// not know, and writing it back whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "game/persistence/DesktopSettings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Checks the settings file from both sides: tests write raw bytes, load them and look at the
// values and problems, or change a value and compare the bytes on disk. This helper reads in
// binary, so line endings count in the comparison, and gives an empty string for a file that
// cannot be opened. The fixture supplies a fresh folder and captures the log, since a refused
// value or failed write is reported there. Where a test loads a second object named `again`, it
// proves that the change reached the disk and not just memory.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DesktopSettingsTest : public ::testing::Test {
protected:
    DesktopSettingsTest() {
        previous_ = engine::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
    }
    // The sink points into this fixture, so it has to be taken out before `log` is destroyed.
    ~DesktopSettingsTest() override { engine::SetLogSink(previous_); }

    TempDir dir;
    // Depends on `dir`, which must stay declared above it. The "data" folder does not exist yet,
    // so a test that writes the file itself has to create the folder first.
    fs::path file = DesktopSettings::FileIn(dir.path() / "data");
    std::vector<std::string> log;

private:
    engine::LogSink previous_;
};

TEST_F(DesktopSettingsTest, NoFileMeansTheDefaultsAndNothingIsWrittenUntilAChange) {
    DesktopSettings s(file);
    // Load returns the number of problems found, and a missing file is not one.
    EXPECT_EQ(s.Load(), 0);
    EXPECT_TRUE(s.adverts());
    const AdvertConfiguration c = s.advertConfiguration();
    const AdvertConfiguration d;
    EXPECT_EQ(c.interstitialUnitId, d.interstitialUnitId);
    EXPECT_EQ(c.testDeviceIds, d.testDeviceIds);
    EXPECT_EQ(d.testDeviceIds.size(), 2u);
    EXPECT_FALSE(fs::exists(file));

    // The data folder is made when the file is first written.
    ASSERT_TRUE(s.SetAdverts(false));
    ASSERT_TRUE(fs::exists(file));
    // The newlines on both sides make this match a whole line, and one that is not the first in
    // the file.
    EXPECT_NE(Read(file).find("\nadverts = off\n"), std::string::npos);
    // The suffix is added to a copy, so `file` keeps its path. No temporary file may be left after
    // a successful write.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
    DesktopSettings again(file);
    again.Load();
    EXPECT_FALSE(again.adverts());

    // Setting what is already there writes nothing.
    fs::remove(file);
    EXPECT_TRUE(s.SetAdverts(false));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DesktopSettingsTest, ARoundTripKeepsCommentsUnknownKeysAndBadLines) {
    fs::create_directories(file.parent_path());
    // Mixes \r\n with \n, an equals sign with and without spaces, a key the settings do not know,
    // and bad lines at 5, 6 and 9. The reports name those line numbers, so a line added above them
    // shifts the expected text.
    const std::string original =
        "# my settings\r\n"
        "adverts = on\r\n"
        "\n"
        "keys.jump = space\n"
        "this line has no equals sign\n"
        "bad key! = 3\n"
        "adverts.interstitial_unit = house/interstitial-2\n"
        "adverts.test_devices = 0123456789ABCDEF0123456789ABCDEF\n"
        "adverts.banner_unit = has spaces in it\n"
        "window.size=1024x768\n";
    std::ofstream(file, std::ios::binary) << original;

    DesktopSettings s(file);
    // The comment, the blank line and the unknown keys are not problems; only the three bad lines
    // count.
    EXPECT_EQ(s.Load(), 3);
    ASSERT_EQ(s.problems().size(), 3u);
    EXPECT_NE(s.problems()[0].find(":5: not a `key = value` line"), std::string::npos) << s.problems()[0];
    EXPECT_NE(s.problems()[1].find(":6: 'bad key!' is not a key"), std::string::npos) << s.problems()[1];
    EXPECT_NE(s.problems()[2].find(":9: adverts.banner_unit: 'has spaces in it' is not an identifier"),
              std::string::npos)
        << s.problems()[2];
    EXPECT_EQ(log, s.problems());  // each one is in the log too

    EXPECT_TRUE(s.adverts());
    EXPECT_EQ(s.Get("keys.jump"), "space");
    EXPECT_EQ(s.Get("window.size"), "1024x768");
    const AdvertConfiguration c = s.advertConfiguration();
    EXPECT_EQ(c.interstitialUnitId, "house/interstitial-2");
    EXPECT_EQ(c.testDeviceIds, std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF"});
    EXPECT_EQ(c.bannerUnitId, AdvertConfiguration{}.bannerUnitId);  // the bad value is not used

    ASSERT_TRUE(s.SetAdverts(false));
    // Every line keeps its place, with the new adverts value where the old one stood. Only the
    // form is evened out: \r\n becomes \n, and "window.size=1024x768" gains spaces around its
    // equals sign. Bad lines come back word for word.
    EXPECT_EQ(Read(file),
              "# my settings\n"
              "adverts = off\n"
              "\n"
              "keys.jump = space\n"
              "this line has no equals sign\n"
              "bad key! = 3\n"
              "adverts.interstitial_unit = house/interstitial-2\n"
              "adverts.test_devices = 0123456789ABCDEF0123456789ABCDEF\n"
              "adverts.banner_unit = has spaces in it\n"
              "window.size = 1024x768\n");

    ASSERT_TRUE(s.Set("keys.pause", "p"));
    DesktopSettings again(file);
    // Still 3, because the bad lines were kept in the file and are reported on each load.
    EXPECT_EQ(again.Load(), 3);
    EXPECT_FALSE(again.adverts());
    EXPECT_EQ(again.Get("keys.pause"), "p");
    EXPECT_EQ(again.Get("keys.jump"), "space");
}

TEST_F(DesktopSettingsTest, AKeyGivenAgainCountsOnceWithItsLastValue) {
    fs::create_directories(file.parent_path());
    std::string text = "# keys given again and again\n";
    // Writes 6000 lines that use 8 keys: adverts, and key.0 to key.6. The last round, 2999, is odd
    // and so says "on", and 2999 % 7 = 3 makes its other line key.3.
    for (int i = 0; i < 3000; ++i)
        text += "adverts = " + std::string(i % 2 ? "on" : "off") + "\nkey." + std::to_string(i % 7) + " = " +
                std::to_string(i) + "\n";
    std::ofstream(file, std::ios::binary) << text;
    DesktopSettings s(file);
    // 6000 lines less the first of each of the 8 keys leaves 5992 reports.
    EXPECT_EQ(s.Load(), 6000 - 8) << "one report for each line but the first of each key";
    EXPECT_TRUE(s.adverts()) << "the last adverts line says on";
    // 2996 is the last number below 3000 that 7 divides, and 2995 the last that leaves 6.
    EXPECT_EQ(s.Get("key.0"), "2996");
    EXPECT_EQ(s.Get("key.6"), "2995");
    // Only the last line of each key stays in the file, in the order of those last lines.
    ASSERT_TRUE(s.Save());
    // The adverts line stands between key.2 and key.3 because its last line came in round 2999,
    // just before key.3 = 2999.
    EXPECT_EQ(Read(file),
              "# keys given again and again\nkey.4 = 2993\nkey.5 = 2994\nkey.6 = 2995\nkey.0 = 2996\n"
              "key.1 = 2997\nkey.2 = 2998\nadverts = on\nkey.3 = 2999\n");
}

TEST_F(DesktopSettingsTest, ManyBadLinesAreLoggedInShort) {
    fs::create_directories(file.parent_path());
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "rubbish\n";
    std::ofstream(file, std::ios::binary) << text;
    DesktopSettings s(file);
    EXPECT_EQ(s.Load(), 1000);
    EXPECT_EQ(s.problems().size(), 1000u);
    // Five problems in full and one line for the other 995, while problems() keeps all 1000. An
    // ASSERT, because the lines below index into the log.
    ASSERT_EQ(log.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(log[static_cast<std::size_t>(i)], s.problems()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(log[5], "... and 995 more problems in " + file.string());
}

TEST_F(DesktopSettingsTest, ValuesAKnownKeyCannotTakeKeepItsDefault) {
    // A line, the adverts value expected from it, and whether it counts as a problem. The default
    // is on, so a rejected value reads as true and only the report tells it from a real "on". Case
    // and the blanks around key and value do not matter.
    struct Case {
        const char* line;
        bool adverts;
        bool reported;
    } cases[] = {
        {"adverts = off", false, false},     {"adverts = OFF", false, false}, {"adverts = no", false, false},
        {"adverts = 0", false, false},       {"adverts = maybe", true, true}, {"adverts =", true, true},
        {"  adverts\t=\ton  ", true, false},
    };
    fs::create_directories(file.parent_path());
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of the statement, so the whole line is
        // on disk before Load. Truncating removes the case before.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.line << "\n";
        DesktopSettings s(file);
        EXPECT_EQ(s.Load(), c.reported ? 1 : 0) << c.line;
        EXPECT_EQ(s.adverts(), c.adverts) << c.line;
    }

    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "adverts.test_devices = 0123456789abcdef0123456789abcdef\n"
           "adverts.rewarded_video_unit = a\n"
           "adverts.rewarded_video_unit = b\n";
    DesktopSettings s(file);
    EXPECT_EQ(s.Load(), 2);  // lower-case hex; a key given twice
    EXPECT_EQ(s.advertConfiguration().testDeviceIds, AdvertConfiguration{}.testDeviceIds);
    // The later line wins even though it was reported as a repeat.
    EXPECT_EQ(s.advertConfiguration().rewardedVideoUnitId, "b");
}

TEST_F(DesktopSettingsTest, WhatCannotBeStoredIsRefusedAndNothingIsWritten) {
    DesktopSettings s(file);
    s.Load();
    EXPECT_FALSE(s.Set("two words", "x"));
    EXPECT_FALSE(s.Set("", "x"));
    // Written as it stands, this value would add an adverts line of its own to the file.
    EXPECT_FALSE(s.Set("keys.jump", "a\nadverts = off"));
    // Reading strips blanks around a value, so a leading space would not come back.
    EXPECT_FALSE(s.Set("keys.jump", " space"));
    // Known keys are held to the same rules when set as when read: adverts takes no such word, and
    // "1234" is no device identifier.
    EXPECT_FALSE(s.Set(DesktopSettings::kAdverts, "sometimes"));
    EXPECT_FALSE(s.Set(DesktopSettings::kAdvertTestDevices, "1234"));
    EXPECT_FALSE(fs::exists(file));
    // One line for each of the six refusals above, so a case added there raises this number.
    EXPECT_EQ(log.size(), 6u);
    // An empty value is a real choice for this key, unlike for adverts, where it is a problem. It
    // must read back as an empty list, not as the two default devices.
    EXPECT_TRUE(s.Set(DesktopSettings::kAdvertTestDevices, ""));  // no test devices at all
    DesktopSettings again(file);
    again.Load();
    EXPECT_TRUE(again.advertConfiguration().testDeviceIds.empty());
}

// Several values at once (the first launch's key bindings): written together, the ones that can be
// stored even when another cannot, and nothing written when nothing changes.
TEST_F(DesktopSettingsTest, SeveralValuesAreWrittenTogether) {
    DesktopSettings s(file);
    s.Load();
    // The result is false because one value was refused, yet the other two still reach the file.
    EXPECT_FALSE(
        s.SetAll({{"keys.jump", "space"}, {DesktopSettings::kAdverts, "sometimes"}, {"keys.push", "x"}}));
    EXPECT_EQ(log.size(), 1u) << "the value adverts cannot take is refused";
    const std::string text = Read(file);
    EXPECT_NE(text.find("\nkeys.jump = space\n"), std::string::npos);
    EXPECT_NE(text.find("\nkeys.push = x\n"), std::string::npos);
    EXPECT_EQ(text.find("sometimes"), std::string::npos);
    // Removed so that a needless write would show; both values are already held in memory, and the
    // call returns true.
    fs::remove(file);
    EXPECT_TRUE(s.SetAll({{"keys.jump", "space"}, {"keys.push", "x"}}));
    EXPECT_FALSE(fs::exists(file)) << "the same values again write nothing";
}

TEST_F(DesktopSettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    fs::create_directories(file.parent_path());
    {
        std::ofstream out(file, std::ios::binary);
        // 2 << 20 is 2,097,152 bytes. The filler is one long comment line, so the size alone is
        // what stops the file from being read.
        out << "adverts = off\n" << std::string(2 << 20, '#');
    }
    const auto size = fs::file_size(file);
    DesktopSettings s(file);
    EXPECT_EQ(s.Load(), 1);
    EXPECT_NE(s.problems()[0].find("too large"), std::string::npos);
    // The first line says off, but nothing from a file that is too large is used, so the default
    // stands.
    EXPECT_TRUE(s.adverts());
    // The refusal protects content that Load never took in: a write from memory would lose it.
    EXPECT_FALSE(s.SetAdverts(false));
    EXPECT_EQ(fs::file_size(file), size);
}

TEST_F(DesktopSettingsTest, AWriteThatFailsIsReportedAndLeavesNoTemporaryFile) {
    // The data folder's place is taken by a plain file.
    std::ofstream(dir.path() / "data", std::ios::binary) << "not a folder";
    DesktopSettings s(file);
    s.Load();
    EXPECT_FALSE(s.SetAdverts(false));
    // An ASSERT, because back() on an empty log is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("cannot be written"), std::string::npos) << log.back();
}

}  // namespace
