// Behaviour components of the objects the level spawns. They get their movement in the hazards
// work; for now a car only knows its two wheels.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class Car : public engine::Component {
public:
    engine::SceneObject* lhsWheel = nullptr;
    engine::SceneObject* rhsWheel = nullptr;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Car>(); }
};
