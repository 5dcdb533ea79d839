// Runs the game from its splash screen, headless, through the same boot path as the command line,
// with a data folder (and, when asked, an assets folder) of the test's own.
#pragma once

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/core/Scene.h"
#include "support/TempDir.h"

class FrontendHarness {
public:
    // `withMusic`: the assets folder holds a menu music clip, so the music objects really play.
    explicit FrontendHarness(bool withMusic = false);
    ~FrontendHarness();

    void Frames(int count, double dt = 1.0 / 60.0);
    // Runs frames until scene `number` is active; false when it has not arrived within maxFrames.
    bool RunUntilScene(int number, int maxFrames = 30, double dt = 1.0 / 60.0);
    // A press and release of the primary pointer; the press is seen by the next frame.
    void Tap(double x = 640, double y = 360);
    // A key pressed and let go; the press is seen by the next frame.
    void Key(const std::string& name);

    int scene() const { return game_->context().scenes.activeSceneNumber(); }
    int loadingScene() const { return game_->context().scenes.loadingSceneNumber(); }
    template <class T>
    T* controller() const {
        engine::Scene* s = game_->scene();
        return s ? dynamic_cast<T*>(s->controller()) : nullptr;
    }
    engine::Context& context() { return game_->context(); }
    app::Game& game() { return *game_; }

private:
    TempDir dir_;
    std::unique_ptr<app::Game> game_;
};

// The bytes of a short mono PCM WAV file of silence.
std::string SilentWav(double seconds);
