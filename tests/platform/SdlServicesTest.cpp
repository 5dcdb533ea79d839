// The window build's services on SDL: which addresses are opened and which refused, an https:
// address reaching the desktop's opener through SDL, and alerts as SDL message boxes (under the
// offscreen driver, where a box cannot be shown and the alert answers at once with no button).
#include "engine/sdl/SdlServices.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformSupport.h"
#include "support/TempDir.h"

namespace {

using engine::sdl::SdlServices;
using platformtest::LogCapture;

// Sets an environment variable (or removes it, with nullopt) for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Recorded {
    std::vector<std::string> opened;
    int openResult = 0;
};

SdlServices RecordingOpener(Recorded& r) {
    return SdlServices(
        [&r](const char* url) {
            r.opened.emplace_back(url);
            return r.openResult;
        },
        [](const engine::sdl::AlertBox&, int*) { return -1; });
}

TEST(SdlServices, OnlyHttpsAndStoreAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/ridgeline", true},
        {"HTTPS://example.org/", true},
        {"market://details?id=org.example.ridgeline", true},
        {"itms-apps://itunes.example.com/app/id1", true},
        {"http://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,hello", false},
        {"https:", false},
        {"https:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm -rf", false},
        {"-https://example.org/", false},
        {"market:", false},
        {"", false},
        {"example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Recorded r;
        SdlServices services = RecordingOpener(r);
        LogCapture log;
        EXPECT_EQ(services.OpenURL(c.url), c.opened);
        EXPECT_EQ(r.opened.size(), c.opened ? 1u : 0u) << "only openable addresses reach SDL";
        if (!c.opened) {
            EXPECT_TRUE(log.Contains("refused to open"));
        }
    }
}

TEST(SdlServices, AnAddressSdlCannotOpenIsReportedAsAFailure) {
    Recorded r;
    r.openResult = -1;
    SdlServices services = RecordingOpener(r);
    LogCapture log;
    EXPECT_FALSE(services.OpenURL("https://example.org/"));
    EXPECT_EQ(r.opened.size(), 1u);
    EXPECT_TRUE(log.Contains("could not open https://example.org/"));
}

// The real SDL_OpenURL hands the address to the desktop's opener (xdg-open); a stand-in opener on
// the PATH writes down what it was given.
TEST(SdlServices, AnHttpsAddressGoesThroughSdlToTheDesktopOpenerAndAFileAddressDoesNot) {
    TempDir dir;
    const std::filesystem::path got = dir.path() / "opened.txt";
    const std::filesystem::path opener =
        dir.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + got.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    ScopedEnv env("PATH", (dir.path() / "bin").string() + (path ? std::string(":") + path : ""));

    SdlServices services;  // SDL's own functions
    EXPECT_FALSE(services.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(services.OpenURL("javascript:alert(1)"));
    ASSERT_TRUE(services.OpenURL("https://example.org/ridgeline"));

    // The opener runs in a process of its own: wait for it.
    std::string text;
    for (int i = 0; i < 100 && text.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(got);
        std::getline(in, text, '\0');
    }
    EXPECT_EQ(text, "https://example.org/ridgeline\n") << "only the https: address was handed on";
}

TEST(SdlServices, AnAlertIsAMessageBoxWithItsButtonsAndAnswersWithThePressedOne) {
    struct Seen {
        std::string title, message;
        std::vector<std::string> buttons;
    } seen;
    int press = 1;
    SdlServices services([](const char*) { return 0; },
                         [&](const engine::sdl::AlertBox& box, int* pressed) {
                             seen.title = box.title;
                             seen.message = box.message;
                             seen.buttons = box.buttons;
                             *pressed = press;
                             return 0;
                         });
    std::vector<std::string> answers;
    auto answer = [&](const std::string& a) { answers.push_back(a); };

    services.ShowAlert("Rate the game", "Do you like it?", {"Yes", "No", "Later"}, answer);
    EXPECT_EQ(seen.title, "Rate the game");
    EXPECT_EQ(seen.message, "Do you like it?");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Yes", "No", "Later"}));

    // More than three buttons: the first three are shown.
    LogCapture log;
    services.ShowAlert("Too many", "", {"A", "B", "C", "D"}, answer);
    EXPECT_EQ(seen.buttons.size(), 3u);
    EXPECT_TRUE(log.Contains("only the first three"));

    // A box closed without a button (its id -1) answers with no button.
    press = -1;
    services.ShowAlert("Closed", "", {"OK"}, answer);
    EXPECT_EQ(answers, (std::vector<std::string>{"No", "B", ""}));
}

// Never on a real display: a message box under an X server waits for a person. The offscreen
// driver cannot show one, so SDL says so at once.
TEST(SdlServices, UnderTheOffscreenDriverAnAlertFailsAtOnceAndAnswersNoButton) {
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");

    SdlServices services;
    LogCapture log;
    std::vector<std::string> answers;
    const auto start = std::chrono::steady_clock::now();
    services.ShowAlert("Delete progress?", "Everything goes.", {"Delete", "Keep"},
                       [&](const std::string& a) { answers.push_back(a); });
    const auto took = std::chrono::steady_clock::now() - start;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    EXPECT_EQ(answers, std::vector<std::string>{""}) << "no button was pressed, so none is answered";
    EXPECT_TRUE(log.Contains("could not be shown"));
    EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
