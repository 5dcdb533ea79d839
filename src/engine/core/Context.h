// The engine context: everything the game gets from the platform, created once in main (or in a
// test fixture). Game code reaches it through Context::Get().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/Resources.h"

namespace engine {

struct Screen {
    int width = 1280;
    int height = 720;
    // The game asks for the screen never to dim or sleep while it runs (desktop windows keep the
    // screen awake anyway: SDL holds off the screen saver while a window is open).
    bool neverSleep = false;
    // Whether the game fills the display rather than a window (kept up to date by the run loop).
    bool fullscreen = false;
    // Set by the game to ask for fullscreen (true) or a window (false); the run loop carries the
    // request out at the end of the frame and clears it.
    std::optional<bool> fullscreenRequest;
};

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The context in use; there is one at a time.
    static Context& Get();
    static bool Exists();

    Time time;
    Input input;
    Random random;
    Resources resources;
    Screen screen;
    SceneManager scenes{*this};

    PreferencesStore& preferences() { return *preferences_; }
    void SetPreferences(std::unique_ptr<PreferencesStore> store) { preferences_ = std::move(store); }
    Services& services() { return *services_; }
    void SetServices(std::unique_ptr<Services> s) { services_ = std::move(s); }
    // The local stand-in (with no art of the game's) until the game puts the service it wants.
    AdvertService& adverts() { return *adverts_; }
    void SetAdverts(std::unique_ptr<AdvertService> service) { adverts_ = std::move(service); }
    AudioBackend& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<AudioBackend> backend) { audio_ = std::move(backend); }

    std::filesystem::path dataFolder;
    bool headless = false;
    int targetFrameRate = 60;
    bool quitRequested = false;
    void Quit() { quitRequested = true; }

private:
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<AdvertService> adverts_;
    Context* previous_ = nullptr;
};

}  // namespace engine
