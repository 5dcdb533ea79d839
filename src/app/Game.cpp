#include "app/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>
#include <sstream>

#include "app/AssetFolders.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdverts.h"
#include "game/frontend/MenuScript_A.h"
#include "game/frontend/MenuScript_B.h"
#include "game/layout/OutOfSight.h"
#include "game/level/LevelGrid.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/DesktopSettings.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/scenes/SceneTable.h"

namespace app {

namespace fs = std::filesystem;

Game::Game(const Options& options)
    : options_(options),
      context_(std::make_unique<engine::Context>()),
      desktopInput_(options.bindings.ApplyTo(KeyBindings::Defaults())) {}

Game::~Game() {
    // Scenes go before the context's services they may still use.
    context_->scenes.Clear();
}

bool ReadGhostFile(const std::string& path, std::string& bytes, std::string& error) {
    std::string why;
    if (!engine::ReadRegularFile(path, kLargestGhostFile, bytes, why)) {
        error = path + ": " + why;
        return false;
    }
    if (bytes.size() < ghostfile::kCountBytes) {
        error = path + ": not a ghost file (shorter than its frame count)";
        return false;
    }
    // A recording file (the data folder's recordfile.bytes) is records alone, a whole number of
    // them; a ghost resource has the frame count in front, 4 bytes more. The count goes in front of
    // a recording.
    if (bytes.size() % ghostfile::kRecordBytes == 0) {
        std::string count;
        ghostfile::AppendFloat(count, static_cast<float>(bytes.size() / ghostfile::kRecordBytes));
        bytes.insert(0, count);
    }
    return true;
}

bool ReadLevelFile(const std::string& path, std::string& text, std::string& error) {
    std::string why;
    if (!engine::ReadRegularFile(path, kLargestLevelFile, text, why)) {
        error = path + ": " + why;
        return false;
    }
    const LevelParseResult parsed = ParseLevelText(text);
    if (!parsed.ok) {
        error = path + ": not a valid level: " + parsed.error;
        return false;
    }
    return true;
}

fs::path Game::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "ridgeline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "ridgeline";
    return fs::current_path() / "ridgeline-data";
}

bool Game::Boot(std::string& error) {
    engine::Context& ctx = *context_;
    ctx.headless = options_.headless;
    ctx.screen = options_.headless ? engine::Screen{options_.screenWidth, options_.screenHeight}
                                   : engine::Screen{options_.windowWidth, options_.windowHeight};

    // A level file from disk must be a valid level before anything starts, and a ghost file to
    // replay a ghost.
    std::string customLevel;
    if (!options_.levelFile.empty() && !ReadLevelFile(options_.levelFile, customLevel, error)) return false;
    std::string replayGhost;
    if (!options_.replayFile.empty() && !ReadGhostFile(options_.replayFile, replayGhost, error)) return false;

    // Resources: the folder given first, then the installed data folder or this build's own.
    ctx.resources.SetRoots(ResourceRoots(options_.assetsDir, ProgramFolder()));

    // So must a level named on the command line.
    if (!options_.startAtSplash && customLevel.empty()) {
        const LevelParseResult level =
            LevelSetup::ReadLevel(ctx.resources, options_.location, options_.level);
        if (!level.ok) {
            error = "the level could not be loaded: " + level.error;
            return false;
        }
    }

    ctx.dataFolder = options_.dataDir.empty() ? DefaultDataFolder() : fs::path(options_.dataDir);
    ctx.SetPreferences(preferences_ ? std::move(preferences_)
                                    : engine::OpenSqlitePreferences(ctx.dataFolder / "preferences.db"));
    ctx.SetAudio(audio_ ? std::move(audio_) : engine::OpenAudioBackend());

    RegisterScenes(ctx.scenes);

    // Desktop settings: whether there are adverts (--no-ads turns them off for this run only) and
    // the identifiers the advert service is asked with.
    DesktopSettings desktop(DesktopSettings::FileIn(ctx.dataFolder));
    desktop.Load();
    AdsManager::ResetStaticState();
    AdsManager::configuration = desktop.advertConfiguration();
    if (options_.noAds) AdsManager::configuration.enabled = false;
    ctx.SetAdverts(MakeAdvertService(ctx, AdsManager::configuration.enabled));

    // Key bindings: the settings file's (written with the defaults the first time, so the player
    // can find and change them there), then this run's --bind options over them.
    KeyBindings bindings = KeyBindings::Defaults();
    std::vector<std::pair<std::string, std::string>> missing;  // written together, in one save
    for (DesktopAction action : KeyBindings::AllActions()) {
        const std::string key = KeyBindings::SettingKey(action);
        if (std::optional<std::string> value = desktop.Get(key)) {
            std::string why;
            std::vector<std::string> skipped;
            const bool applied = bindings.ApplySetting(key, *value, why, &skipped);
            engine::LogSummary summary("key names were skipped in " + desktop.file().string());
            for (const std::string& line : skipped)
                summary.Add(desktop.file().string() + ": " + key + ": " + line);
            summary.Finish();
            if (!applied) engine::Log(desktop.file().string() + ": " + why + "; the default keys are used");
        } else {
            missing.emplace_back(key, KeyBindings::FormatKeys(bindings.KeysOf(action)));
        }
    }
    if (!missing.empty()) desktop.SetAll(missing);
    desktopInput_.SetBindings(options_.bindings.ApplyTo(bindings));
    // The ghost switch: the settings file's (written with the default the first time), then --ghost
    // for this run.
    if (!desktop.Get(DesktopSettings::kGhost)) desktop.SetGhost(GhostMode::Best);
    const GhostMode ghostMode = options_.ghost.value_or(desktop.ghost());

    // The loudness of everything the game plays.
    ctx.audio().SetListenerVolume(static_cast<float>(desktop.volume()) / 100.0f);

    GlobalSettings::ResetToDefaults();
    GlobalSettings::ghostMode = ghostMode;
    GlobalSettings::replayGhostBytes = std::move(replayGhost);
    GlobalSettings::replayingGhost = !options_.replayFile.empty();
    // Without a level or ride on the command line the game starts at its splash screen, and the
    // main menu reads the store back at its start (and, on a launch's first visit, counts the launch
    // and, on the very first one, sets the first-run values).
    if (options_.startAtSplash) {
        ctx.scenes.LoadNow(GlobalSettings::SCENE_START);
    } else {
        // Straight into play there is no menu before it, so the launch reads back here what the
        // main menu would have: the run and settings, the achievements and best scores (a finish
        // writes whole rows of them, so they must be in memory first), and the launch's first-launch
        // step.
        GlobalSettings::LoadLevelSelectUserData();
        GlobalSettings::LoadAchievements();
        GlobalSettings::RunFirstLaunchStep();
        GlobalSettings::LoadLevelScores();
        // Otherwise it goes straight into play of the chosen level and ride: a level chosen here is a
        // fresh run, as one chosen in the level select is, so a checkpoint left from another level
        // (or an earlier run of this one) is not resumed.
        GlobalSettings::levelSelectCurrentLocationNumber = options_.location;
        GlobalSettings::levelSelectCurrentLevelNumber = options_.level;
        GlobalSettings::currentVehicleType = options_.ride;
        GlobalSettings::useCustomLevel = !customLevel.empty();
        GlobalSettings::currentCustomLevel = customLevel;
        GlobalSettings::ResetLevelSelectGame();
        ctx.scenes.LoadNow(GlobalSettings::SCENE_INGAME);
    }
    // The advert manager starts with the application, so the first cooldown runs from here.
    AdsManager::Initialise();
    return true;
}

engine::Scene* Game::scene() const {
    return context_->scenes.activeScene();
}

SkaterControl* Game::play() const {
    engine::Scene* s = scene();
    return s ? dynamic_cast<SkaterControl*>(s->controller()) : nullptr;
}

void Game::SetScreenSize(int width, int height) {
    context_->screen.width = width;
    context_->screen.height = height;
}

void Game::ApplicationPause(bool paused) {
    if (engine::Scene* s = scene()) s->ApplicationPause(paused);
}

void Game::Frame(double dt, double realNow) {
    engine::Context& ctx = *context_;
    ctx.input.BeginFrame();
    ctx.time.Advance(dt, realNow);
    // Cameras convert screen points with the screen's current size.
    if (engine::Scene* s = scene())
        for (engine::Camera* camera : s->Cameras())
            camera->SetPixelSize(ctx.screen.width, ctx.screen.height);
    // The keys' gestures join this frame's touches before the controls read them; a menu reads the
    // keys itself, with the bindings in use.
    desktopInput_.Update(ctx.input, ctx.screen, play());
    if (engine::Scene* s = scene())
        if (auto* reader = dynamic_cast<UsesKeyBindings*>(s->controller()))
            reader->keyBindings = &desktopInput_.editableBindings();
    ctx.audio().Tick(dt);
    // Advert callbacks arrive here, before the scene updates; an advert on screen takes the input.
    ctx.adverts().Tick(scene());
    if (engine::Scene* s = scene()) s->Update();
    ctx.scenes.EndFrame();
    ++frame_;
}

namespace {

std::string Number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string JsonEscape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string Game::MenuMode() const {
    const engine::Scene* s = scene();
    const engine::Component* controller = s ? s->controller() : nullptr;
    if (const auto* sc = dynamic_cast<const SkaterControl*>(controller))
        return std::to_string(sc->menu.currentMenuMode);
    if (const auto* a = dynamic_cast<const MenuScript_A*>(controller))
        return std::to_string(a->currentMenuMode);
    if (const auto* b = dynamic_cast<const MenuScript_B*>(controller))
        return std::to_string(b->currentMenuMode);
    return "null";
}

std::string Game::StateJson() const {
    const engine::Context& ctx = *context_;
    std::ostringstream o;
    o << "{\"frame\":" << frame_ << ",\"time\":" << Number(ctx.time.time())
      << ",\"scene\":" << ctx.scenes.activeSceneNumber();
    if (const SkaterControl* sc = play(); sc && sc->theSkater) {
        const engine::Vector3 p = sc->theSkater->position();
        const double angle = engine::Wrap360(sc->theSkater->eulerAngles().z);
        o << ",\"state\":" << sc->currentGameState << ",\"move\":" << sc->currentMoveType
          << ",\"x\":" << Number(p.x) << ",\"y\":" << Number(p.y) << ",\"angle\":" << Number(angle)
          << ",\"vx\":" << Number(sc->moveVector.x) << ",\"vy\":" << Number(sc->moveVector.y)
          << ",\"trick\":" << sc->currentTrick << ",\"frameIndex\":" << sc->currentFrame
          << ",\"combo\":" << sc->combo.currentComboList.size();
    } else {
        o << ",\"state\":null,\"move\":null,\"x\":null,\"y\":null,\"angle\":null,\"vx\":null,\"vy\":null"
             ",\"trick\":null,\"frameIndex\":null,\"combo\":null";
    }
    o << ",\"score\":" << Number(GlobalSettings::levelSelectCurrentScore)
      << ",\"lives\":" << GlobalSettings::levelSelectNumberOfLives
      << ",\"tokens\":" << GlobalSettings::levelSelectTokensCollectedLevel << ",\"menu\":" << MenuMode()
      << ",\"location\":" << GlobalSettings::levelSelectCurrentLocationNumber
      << ",\"level\":" << GlobalSettings::levelSelectCurrentLevelNumber
      << ",\"ride\":" << static_cast<int>(GlobalSettings::currentVehicleType);
    // The ghost rider while it shows: where it is and the frame of its sheet.
    if (const SkaterControl* sc = play();
        sc && sc->theGhostSkater && outofsight::IsInSight(sc->theGhostSkater)) {
        const engine::Vector3 g = sc->theGhostSkater->position();
        o << ",\"ghostX\":" << Number(g.x) << ",\"ghostY\":" << Number(g.y) << ",\"ghostFrame\":"
          << GlobalSettings::ghostFrameIndex[static_cast<std::size_t>(
                 std::clamp(GlobalSettings::playbackGhostFrameCount, 0, GlobalSettings::maxGhostFrames - 1))];
    } else {
        o << ",\"ghostX\":null,\"ghostY\":null,\"ghostFrame\":null";
    }
    // The sources playing now: name -> [gain, pitch]. A name that comes again is numbered.
    o << ",\"sounds\":{";
    std::map<std::string, int> seen;
    bool first = true;
    for (const engine::PlayingSound& s : context_->audio().PlayingSounds()) {
        o << (first ? "" : ",") << '"' << JsonEscape(s.name);
        if (const int n = ++seen[s.name]; n > 1) o << '#' << n;
        o << "\":[" << Number(s.gain) << ',' << Number(s.pitch) << ']';
        first = false;
    }
    o << "}}";
    return o.str();
}

}  // namespace app
