#include "app/ScreenshotKey.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        if (const char* v = std::getenv(name)) return std::string(v);
        return std::nullopt;
    };
}

namespace {

// The folder a user-dirs.dirs line names: "$HOME/..." or an absolute path, in double quotes (as
// xdg-user-dirs writes them); anything else is not a folder.
std::optional<fs::path> UserDirValue(std::string value, const std::optional<std::string>& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
        if (!home || home->empty()) return std::nullopt;
        return fs::path(*home + value.substr(5));
    }
    if (!value.empty() && value.front() == '/') return fs::path(value);
    return std::nullopt;
}

// The last valid XDG_PICTURES_DIR line of a user-dirs.dirs file (later lines win, as in the shell).
std::optional<fs::path> PicturesFromUserDirs(const fs::path& file, const std::optional<std::string>& home) {
    std::ifstream in(file);
    std::optional<fs::path> found;
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        value.erase(value.find_last_not_of(" \t\r") + 1);
        if (auto dir = UserDirValue(value, home)) found = dir;
    }
    return found;
}

}  // namespace

fs::path PicturesFolder(const EnvironmentLookup& env) {
    const std::optional<std::string> home = env("HOME");
    const bool hasHome = home && !home->empty();
    fs::path config;
    if (auto xdg = env("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute())
        config = *xdg;
    else if (hasHome)
        config = fs::path(*home) / ".config";
    if (!config.empty())
        if (auto dir = PicturesFromUserDirs(config / "user-dirs.dirs", home)) return *dir;
    if (auto xdg = env("XDG_PICTURES_DIR"); xdg && fs::path(*xdg).is_absolute()) return *xdg;
    if (hasHome) return fs::path(*home) / "Pictures";
    return {};
}

std::string ScreenshotName(const std::tm& when, int sequence) {
    char stamp[64];
    if (std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &when) == 0) stamp[0] = '\0';
    std::string name = std::string("ridgeline-") + stamp;
    if (sequence > 1) {
        name += '-';
        name += std::to_string(sequence);
    }
    return name + ".png";
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

ScreenshotKey::ScreenshotKey(fs::path picturesFolder)
    : folder_(picturesFolder.empty() ? fs::path() : picturesFolder / "Ridgeline") {}

bool ScreenshotKey::Save(engine::Renderer& renderer, const std::tm& when, double now) {
    shownAt_ = now;
    // The screen gets a short reason that fits between the buttons; the log gets the whole story.
    auto fail = [&](const std::string& shortReason, const std::string& detail) {
        message_ = "Screenshot not saved: " + shortReason;
        engine::Log("screenshot: not saved: " + detail);
        return false;
    };
    if (folder_.empty()) return fail("no pictures folder", "there is no pictures folder (HOME is not set)");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_))
        return fail("cannot make its folder",
                    "cannot make the folder " + folder_.string() + (ec ? ": " + ec.message() : ""));
    // A new name: a shot never replaces an earlier one, even in the same second.
    constexpr int kMaxPerSecond = 100;
    fs::path file;
    for (int n = 1;; ++n) {
        if (n > kMaxPerSecond)
            return fail("too many in one second",
                        "too many screenshots in one second in " + folder_.string());
        file = folder_ / ScreenshotName(when, n);
        if (!fs::exists(file, ec) && !ec) break;
    }
    if (!renderer.SaveScreenshot(file.string()))
        return fail("cannot write the picture", "cannot write " + file.string());
    message_ = "Screenshot saved: " + file.filename().string();
    engine::Log("screenshot: saved " + file.string());
    return true;
}

void ScreenshotKey::AddMessage(engine::DrawList& list, double now) const {
    const double age = now - shownAt_;
    if (message_.empty() || age < 0 || age >= kShowSeconds + kFadeSeconds) return;
    const float alpha =
        age <= kShowSeconds ? 1.0f : static_cast<float>(1 - (age - kShowSeconds) / kFadeSeconds);
    // One line centred at the bottom of the screen, between the push and trick buttons, white on a
    // soft shadow like the game's own messages.
    // A long line is made smaller so that it stays within the middle 60 % of the screen (DejaVu
    // Sans Bold averages about 0.62 of a line's height a letter).
    const double fitting = 0.6 * list.width / (0.62 * static_cast<double>(message_.size()));
    const double line = std::max(10.0, std::min(list.height * 0.035, fitting));
    const engine::Vector2 at{list.width / 2.0, list.height * 0.955};
    engine::CameraPass pass;
    pass.clear = false;
    for (const bool shadow : {true, false}) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.text = message_;
        item.color = shadow ? engine::Color{0, 0, 0, 0.75f * alpha} : engine::Color{1, 1, 1, alpha};
        item.anchor = engine::TextAnchor::LowerCenter;
        item.alignment = engine::TextAlignment::Center;
        item.linePixels = line;
        const double offset = shadow ? std::max(1.0, line * 0.08) : 0;
        item.origin = {at.x + offset, at.y + offset};
        item.axisX = {line, 0};
        item.axisY = {0, line};
        pass.items.push_back(std::move(item));
    }
    list.passes.push_back(std::move(pass));
}

}  // namespace app
