// The pickups' own motion and the burst where one is taken. Tokens and boost arrows are flat quads
// that turn about their own vertical axis (so they narrow to an edge and widen again), stars turn
// about the view axis. The components sit on the level loader's templates and come along with
// every copy.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class SceneObject;
}

class PickupSpin : public engine::Component {
public:
    PickupSpin(const engine::Vector3& axis, double degreesPerSecond)
        : axis(axis), degreesPerSecond(degreesPerSecond) {}

    // Turns the object about its own axis by the frame time times the rate. The scene calls it only
    // while the object is on screen (a collected pickup, hidden far away, stands still).
    void Update() override;
    bool UpdatesOnlyOnScreen() const override { return true; }

    // Whether a camera of the object's scene would draw it now: active, with a renderer switched
    // on, its origin between a camera's near and far planes and inside (or just beside) its view.
    static bool IsVisible(const engine::SceneObject& object);

    engine::Vector3 axis;  // in the object's own frame
    double degreesPerSecond;
};

class TokenRotationScript : public PickupSpin {
public:
    TokenRotationScript() : PickupSpin({0, 1, 0}, 125) {}
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TokenRotationScript>();
    }
};

class StarRotationScript : public PickupSpin {
public:
    StarRotationScript() : PickupSpin({0, 0, 1}, 375) {}
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StarRotationScript>();
    }
};

class ArrowRotationScript : public PickupSpin {
public:
    ArrowRotationScript() : PickupSpin({0, 1, 0}, 375) {}
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ArrowRotationScript>();
    }
};

// A handful of small quads thrown out from the object's position, falling a little and fading
// out; the object removes itself when they are gone. The template never plays; copies of it do.
class PickupBurst : public engine::Component {
public:
    engine::MaterialPtr material;  // the sparks' picture and tint
    int sparkCount = 8;
    double sparkSize = 2.2;  // world units
    double speed = 16;       // world units per second
    double gravity = 30;     // pulls the sparks down, world units per second squared
    double lifetime = 0.6;   // seconds

    void Play();
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

    bool playing() const { return playing_; }
    double age() const { return age_; }
    std::size_t sparksAlive() const { return sparks_.size(); }

private:
    struct Spark {
        engine::SceneObject* object;
        engine::Vector3 velocity;
    };
    std::vector<Spark> sparks_;
    engine::MaterialPtr fading_;  // this burst's own copy of the material, so it fades alone
    double age_ = 0;
    bool playing_ = false;
};
