// F12 in the window: the frame on screen is saved as a PNG in the player's pictures folder (its
// "Ridgeline" folder), named with the date and time, and a line at the bottom of the screen says
// what became of it for a few seconds.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"

namespace app {

// Reads an environment variable (std::getenv in the game; a table in tests).
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// The player's pictures folder, as xdg-user-dir names it: XDG_PICTURES_DIR from user-dirs.dirs in
// the configuration folder ($XDG_CONFIG_HOME, else ~/.config), else the variable of that name,
// else ~/Pictures. Empty when there is no home folder to find it from.
std::filesystem::path PicturesFolder(const EnvironmentLookup& env);

// "ridgeline-2026-12-24_18-05-09.png" for that local time; a later shot in the same second of the
// same folder gets "-2", "-3", ... before the extension.
std::string ScreenshotName(const std::tm& when, int sequence = 1);

class ScreenshotKey {
public:
    // `picturesFolder`: where the "Ridgeline" folder of screenshots goes (made on the first shot).
    explicit ScreenshotKey(std::filesystem::path picturesFolder);

    // Saves the frame the renderer has just drawn (call it before the frame is presented), named for
    // `when`. True when the file was written; either way message() says what happened.
    bool Save(engine::Renderer& renderer, const std::tm& when, double now);

    // Adds the message over the frame while it shows: fully for a few seconds, then fading.
    void AddMessage(engine::DrawList& list, double now) const;

    const std::string& message() const { return message_; }
    const std::filesystem::path& folder() const { return folder_; }

    static constexpr double kShowSeconds = 2.5, kFadeSeconds = 0.5;

private:
    std::filesystem::path folder_;
    std::string message_;
    double shownAt_ = 0;
};

// The local time now (for the name of a screenshot).
std::tm LocalTimeNow();

}  // namespace app
