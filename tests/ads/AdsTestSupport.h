// A small world for the advert tests: an engine context with two scenes (0 and 1), each with the
// in-game camera (at z = -10, looking along +z) and a probe that counts the input the game gets; a
// frame loop run by hand in the order the game's run loop uses; the log captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/services/LocalAdvertService.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdverts.h"

// Counts the presses and Escapes the game's own components see, and the game time they live through.
struct InputProbe : engine::Component {
    int presses = 0;
    int escapes = 0;
    double played = 0;
    void Update() override {
        played += context().time.deltaTime();
        if (context().input.GetMouseButtonDown(0)) ++presses;
        if (context().input.GetKeyDown("escape")) ++escapes;
    }
};

class AdsWorld : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    AdsWorld() {
        // The stand-in with the game's own pictures and lines, as a run of the game has it.
        auto stand_in = std::make_unique<engine::LocalAdvertService>(ctx, StandInAdvertArt());
        service_ = stand_in.get();
        ctx.SetAdverts(std::move(stand_in));
        AdsManager::ResetStaticState();
        previousSink_ = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
        for (int number : {0, 1})
            ctx.scenes.Register(number, "scene" + std::to_string(number), [](engine::Scene& scene) {
                engine::SceneObject* cam = scene.CreateObject("Main Camera");
                cam->SetPosition({0, 0, -10});
                engine::Camera& camera = cam->AddCamera();
                camera.orthographicSize = 22.5;
                scene.CreateObject("Probe")->AddComponent<InputProbe>();
            });
        ctx.scenes.LoadNow(0);
    }
    ~AdsWorld() override {
        ctx.scenes.Clear();
        engine::SetLogSink(previousSink_);
    }

    engine::Scene& scene() { return *ctx.scenes.activeScene(); }
    engine::LocalAdvertService& service() { return *service_; }
    InputProbe& probe() { return *scene().FindObject("Probe")->GetComponent<InputProbe>(); }
    engine::Camera& camera() { return *scene().FindObject("Main Camera")->camera(); }

    // One frame as the run loop does it: input, clock, advert callbacks, scene, pending loads.
    void Frame(double dt = kDt) {
        ctx.input.BeginFrame();
        ctx.time.Advance(dt, 0);
        ctx.adverts().Tick(ctx.scenes.activeScene());
        scene().Update();
        ctx.scenes.EndFrame();
        elapsed += dt;
    }
    void RunFor(double seconds, double dt = kDt) {
        const double end = elapsed + seconds - 1e-9;
        while (elapsed < end)
            Frame(dt);
    }
    void RunUntil(double time, double dt = kDt) { RunFor(time - elapsed, dt); }

    // A tap (press and release) at a screen point, in pixels.
    void Tap(double x, double y) {
        ctx.input.FingerDown(0, x, y);
        Frame();
        ctx.input.FingerUp(0, x, y);
        Frame();
    }
    engine::SceneObject* Find(const char* name) { return scene().FindObject(name); }
    bool PanelUp() { return Find(engine::LocalAdvertService::kPanelName) != nullptr; }
    // Taps the advert's CLOSE button where it is drawn.
    void TapClose() {
        engine::SceneObject* button = Find(engine::LocalAdvertService::kCloseButtonName);
        ASSERT_NE(button, nullptr);
        const engine::Vector3 p = camera().WorldToScreenPoint(button->position());
        Tap(p.x, p.y);
    }
    void PressEscape() {
        ctx.input.KeyDown("escape");
        Frame();
        ctx.input.KeyUp("escape");
        Frame();
    }

    int LogCount(const std::string& text) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    engine::Context ctx;
    std::vector<std::string> log;
    double elapsed = 0;

private:
    engine::LocalAdvertService* service_ = nullptr;
    engine::LogSink previousSink_;
};
