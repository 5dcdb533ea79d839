// Vector and quaternion types shared by the platform layer and the game.
#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Positions are kept in double precision so that moving an element 9999999 units away and back
// (the way screen elements are hidden) returns it to exactly where it was.
using Vector2 = glm::dvec2;
using Vector3 = glm::dvec3;
using Vector4 = glm::dvec4;
using Quaternion = glm::dquat;
using Matrix4 = glm::dmat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// a + b for counters, held at the int range's ends instead of overflowing.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// A rotation of `degrees` about the z (view) axis.
Quaternion AngleAxisZ(double degrees);
// Rotation from Euler angles in degrees, applied in the order z, x, y (about the world axes).
Quaternion FromEuler(const Vector3& degrees);
// Euler angles in degrees in [0, 360), decomposed in the order z, x, y.
Vector3 ToEuler(const Quaternion& q);
// Spherical interpolation between two rotations, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, double t);
// An angle in degrees brought into [0, 360).
double Wrap360(double degrees);

}  // namespace engine
