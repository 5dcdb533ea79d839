#include "Session.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/storage/PreferencesStore.h"

namespace autopilot {

const char* ActionName(Action action) {
    switch (action) {
        case Action::Nothing:
            return "nothing";
        case Action::Push:
            return "push";
        case Action::Trick:
            return "trick";
        case Action::CloseTip:
            return "close tip";
    }
    return "?";
}

namespace {

// The number after "key": in a state line, or `fallback` when the key is missing or null.
double Number(const std::string& line, const char* key, double fallback = 0) {
    const std::string pattern = std::string("\"") + key + "\":";
    const auto at = line.find(pattern);
    if (at == std::string::npos) return fallback;
    const char* start = line.c_str() + at + pattern.size();
    char* end = nullptr;
    const double v = std::strtod(start, &end);
    return end == start ? fallback : v;
}

}  // namespace

Reading ParseStateLine(const std::string& line) {
    Reading r;
    r.valid =
        line.find("\"state\":null") == std::string::npos && line.find("\"state\":") != std::string::npos;
    auto i = [&](const char* key) { return static_cast<int>(Number(line, key)); };
    r.state = i("state");
    r.move = i("move");
    r.trick = i("trick");
    r.frameIndex = i("frameIndex");
    r.combo = i("combo");
    r.lives = i("lives");
    r.tokens = i("tokens");
    r.menu = i("menu");
    r.time = Number(line, "time");
    r.x = Number(line, "x");
    r.y = Number(line, "y");
    r.vx = Number(line, "vx");
    r.vy = Number(line, "vy");
    r.score = Number(line, "score");
    return r;
}

std::unique_ptr<Session> Session::Start(const std::vector<std::string>& args, std::string& error) {
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.ok) {
        error = parsed.error;
        return nullptr;
    }
    if (!parsed.options.headless) {
        error = "a session runs headless (--headless)";
        return nullptr;
    }
    auto session = std::unique_ptr<Session>(new Session());
    session->options_ = parsed.options;
    session->game_ = std::make_unique<app::Game>(session->options_);
    // No sound card and no database file: the process must stay safe to fork, and each copy keeps
    // its own saves.
    session->game_->UseAudio(engine::MakeSilentAudioBackend());
    session->game_->UsePreferences(std::make_unique<engine::MemoryPreferencesStore>());
    if (!session->game_->Boot(error)) return nullptr;
    return session;
}

Session::Point Session::Where(Action action) const {
    const double w = options_.screenWidth, h = options_.screenHeight;
    switch (action) {
        case Action::Push:
            return {w * 0.15, h * 0.4};
        case Action::Trick:
            return {w * 0.8, h * 0.4};
        default:
            return {w * 0.5, h * 0.5};
    }
}

void Session::Act(Action action) {
    if (action == Action::Nothing) return;
    const Point p = Where(action);
    engine::Input& input = game_->context().input;
    input.FingerDown(0, p.x, p.y);
    input.FingerUp(0, p.x, p.y);
}

void Session::Frame() {
    game_->Frame(options_.dt, 0.0);
}

Reading Session::Read() const {
    return ParseStateLine(game_->StateJson());
}

std::vector<std::string> Session::TimelineLines(Action action, long frame) const {
    if (action == Action::Nothing) return {};
    const Point p = Where(action);
    // Half a frame into the frame, so the replay's clock, which delivers an event to the first
    // frame whose end reaches its time, picks this frame and no other.
    const double t = (static_cast<double>(frame) + 0.5) * options_.dt;
    char down[96], up[96];
    std::snprintf(down, sizeof down, "%.4f down 0 %.0f %.0f", t, p.x, p.y);
    std::snprintf(up, sizeof up, "%.4f up 0 %.0f %.0f", t, p.x, p.y);
    return {down, up};
}

}  // namespace autopilot
