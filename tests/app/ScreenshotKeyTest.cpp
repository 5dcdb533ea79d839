// F12 in the window: where the pictures go, how they are named, and what the screen says.
#include "app/ScreenshotKey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The map is captured by value, so the returned function stays usable after the argument is gone.
// A name that is not in the map gives nullopt, while one mapped to an empty string gives that
// empty string, so a case can tell an unset variable from one that is set but empty.
app::EnvironmentLookup Env(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(ScreenshotKey, PicturesFolderIsTheOneTheUserDirsNameElsePicturesInHome) {
    TempDir dir;
    const std::string home = (dir.path() / "home").string();
    const struct {
        const char* what;
        const char* userDirs;  // nullptr: no user-dirs.dirs file
        std::map<std::string, std::string> env;
        std::string expected;
    } cases[] = {
        {"$HOME form",
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         {},
         home + "/Bilder"},
        {"absolute form, later line wins",
         "XDG_PICTURES_DIR=\"/srv/old\"\n  XDG_PICTURES_DIR=\"/srv/shots\"\n",
         {},
         "/srv/shots"},
        {"relative values are not folders", "XDG_PICTURES_DIR=\"Pictures/x\"\n", {}, home + "/Pictures"},
        {"the file wins over the variable",
         "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
         {{"XDG_PICTURES_DIR", "/elsewhere"}},
         home + "/Fotos"},
        {"the variable when the file names none",
         "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
         {{"XDG_PICTURES_DIR", "/elsewhere"}},
         "/elsewhere"},
        {"no file at all", nullptr, {}, home + "/Pictures"},
        {"no home folder", nullptr, {{"HOME", ""}}, ""},
    };
    for (const auto& c : cases) {
        // Each case gets its own config folder, named after its description, so descriptions must
        // be unique and valid as folder names. Otherwise one case could read the user-dirs.dirs
        // left by another.
        const fs::path config = dir.path() / c.what;
        fs::create_directories(config);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before PicturesFolder reads it.
        if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << c.userDirs;
        std::map<std::string, std::string> env{{"HOME", home}, {"XDG_CONFIG_HOME", config.string()}};
        // The case's variables go in last and replace the defaults; that is how the last case
        // turns HOME into an empty string.
        for (const auto& [k, v] : c.env)
            env[k] = v;
        EXPECT_EQ(app::PicturesFolder(Env(env)), fs::path(c.expected)) << c.what;
    }
    // Without XDG_CONFIG_HOME the file is looked for in ~/.config.
    dir.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    EXPECT_EQ(app::PicturesFolder(Env({{"HOME", home}})), fs::path(home) / "Kuvat");
}

// Stands in for the window's renderer: "saves" a frame as a small file, or fails to.
class FakeRenderer : public engine::Renderer {
public:
    bool canWrite = true;
    void Draw(const engine::DrawList&) override {}
    void Present() override {}
    // An ofstream does not create missing folders and the result here depends on canWrite alone,
    // so it takes the exists checks in the test below to show that Save made the folder first.
    bool SaveScreenshot(const std::string& path) override {
        if (!canWrite) return false;
        std::ofstream(path) << "frame";
        return true;
    }
};

// A tm counts years from 1900 and months from 0, so 11 is December. The one-digit minute and
// second show up in the file name as 05 and 09, which checks the zero padding.
std::tm ChristmasEve() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 18;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

TEST(ScreenshotKey, EachShotGetsANewDatedFileInTheRidgelineFolder) {
    TempDir dir;
    app::ScreenshotKey key(dir.path() / "Pictures");  // the folders are made on the first shot
    FakeRenderer renderer;
    ASSERT_TRUE(key.Save(renderer, ChristmasEve(), 1.0));
    EXPECT_EQ(key.message(), "Screenshot saved: ridgeline-2026-12-24_18-05-09.png");
    // A second shot in the same second keeps the first.
    ASSERT_TRUE(key.Save(renderer, ChristmasEve(), 1.1));
    EXPECT_EQ(key.message(), "Screenshot saved: ridgeline-2026-12-24_18-05-09-2.png");
    const fs::path shots = dir.path() / "Pictures" / "Ridgeline";
    EXPECT_TRUE(fs::exists(shots / "ridgeline-2026-12-24_18-05-09.png"));
    EXPECT_TRUE(fs::exists(shots / "ridgeline-2026-12-24_18-05-09-2.png"));
}

TEST(ScreenshotKey, AFailedShotSaysWhy) {
    TempDir dir;
    // A plain file stands where the pictures folder should be, so no Ridgeline folder can be
    // created beneath it.
    const fs::path aFile = dir.Write("not-a-folder", "x");
    const struct {
        const char* what;
        fs::path pictures;
        bool rendererWrites;
        const char* says;
    } cases[] = {
        {"the pictures folder is a file", aFile, true, "Screenshot not saved: cannot make its folder"},
        {"the frame cannot be written", dir.path() / "Pictures", false,
         "Screenshot not saved: cannot write the picture"},
        {"no pictures folder", fs::path(), true, "Screenshot not saved: no pictures folder"},
    };
    for (const auto& c : cases) {
        app::ScreenshotKey key(c.pictures);
        FakeRenderer renderer;
        renderer.canWrite = c.rendererWrites;
        EXPECT_FALSE(key.Save(renderer, ChristmasEve(), 0)) << c.what;
        EXPECT_EQ(key.message(), c.says) << c.what;
    }
}

TEST(ScreenshotKey, TheMessageShowsAtTheBottomThenFadesAndGoes) {
    TempDir dir;
    app::ScreenshotKey key(dir.path());
    FakeRenderer renderer;
    // Every call starts from an empty list, so whatever passes it holds were added by AddMessage
    // for that moment.
    auto messageAt = [&](double now) {
        engine::DrawList list;
        list.width = 1280;
        list.height = 720;
        key.AddMessage(list, now);
        return list;
    };
    EXPECT_TRUE(messageAt(0).passes.empty()) << "nothing before the first shot";
    key.Save(renderer, ChristmasEve(), 10.0);
    const engine::DrawList shown = messageAt(11.0);
    ASSERT_EQ(shown.passes.size(), 1u);
    EXPECT_FALSE(shown.passes[0].clear) << "drawn over the frame";
    ASSERT_EQ(shown.passes[0].items.size(), 2u);  // the shadow, then the text
    const engine::DrawItem& text = shown.passes[0].items[1];
    EXPECT_EQ(text.text, key.message());
    EXPECT_EQ(text.color.a, 1.0f);
    EXPECT_NEAR(text.origin.x, 640, 1e-9);
    EXPECT_GT(text.origin.y, 720 * 0.9) << "at the bottom, between the push and trick buttons";
    // The width is estimated as 0.62 of the line height per character. This message has 51
    // characters, so the line may be at most about 24.3 pixels high to stay within 768.
    EXPECT_LT(text.linePixels * 0.62 * text.text.size(), 1280 * 0.6 + 1e-9) << "narrower than the gap";
    // The shot was at 10.0, so this is 2.75 s later: half faded, and a quarter second before the
    // message is gone.
    EXPECT_NEAR(messageAt(10.0 + 2.75).passes[0].items[1].color.a, 0.5, 1e-6);
    EXPECT_TRUE(messageAt(10.0 + 3.0).passes.empty());
}

}  // namespace
