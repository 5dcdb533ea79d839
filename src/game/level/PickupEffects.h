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
// out; the object leaves the scene when they are gone. The template never plays; copies of it do.
// Copies made by PlayCopy are put away on the scene's shelf when they end and played again by the
// next PlayCopy, sparks and all, so taking a token makes no new objects once a copy is ready.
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

    // Plays a copy of this burst at `position`: one put away by an earlier copy when there is one,
    // else a new copy. Returns the copy playing.
    PickupBurst* PlayCopy(const engine::Vector3& position);
    // Makes `count` more copies, sparks and all, and puts them away (at the end of the frame) for
    // PlayCopy, so the first bursts of a level make no new objects either.
    void KeepCopiesReady(int count);

    bool playing() const { return playing_; }
    double age() const { return age_; }
    std::size_t sparksAlive() const { return playing_ ? sparks_.size() : 0; }

private:
    struct Spark {
        engine::SceneObject* object;
        engine::Vector3 velocity;
    };
    // Makes the sparks on the first play of this object; later plays put the same ones back.
    void MakeSparks();
    void PutAway();

    std::vector<Spark> sparks_;
    // The copies of one template put away and ready to play again; shared by the template and its
    // copies, so a copy still finds it after its template is gone.
    std::shared_ptr<std::vector<PickupBurst*>> ready_;
    engine::MaterialPtr fading_;  // this burst's own copy of the material, so it fades alone
    double age_ = 0;
    bool playing_ = false;
};
