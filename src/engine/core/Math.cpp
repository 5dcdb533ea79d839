/*
 * Conversions between quaternions and Euler angles in degrees, with the z turn applied first, then
 * x, then y; FromEuler and ToEuler must keep to the same order.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Quaternion AngleAxisZ(double degrees) {
    const double half = degrees * kDegToRad * 0.5;
    return Quaternion(std::cos(half), 0.0, 0.0, std::sin(half));
}

Quaternion FromEuler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * kDegToRad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(degrees.y * kDegToRad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(degrees.z * kDegToRad, Vector3(0, 0, 1));
    // The rightmost factor acts first.
    return qy * qx * qz;
}

double Wrap360(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 when 360 is added, which is
    // outside the range.
    if (a >= 360.0) a -= 360.0;
    return a;
}

Vector3 ToEuler(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation matrix of q = Ry * Rx * Rz; m21 = -sin(x).
    const double sinX = std::clamp(2.0 * (w * x - y * z), -1.0, 1.0);
    double ex, ey, ez;
    // Within about 0.03 degrees of straight up or down, both arguments of the atan2 calls in the
    // other branch come close to zero and would give noise.
    if (std::abs(sinX) > 0.9999999) {
        ex = std::copysign(90.0, sinX);
        // In gimbal lock the y and z turns merge; report them all as y.
        ez = 0.0;
        ey = std::atan2(-2.0 * (x * z - w * y), 1.0 - 2.0 * (y * y + z * z)) * kRadToDeg;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0 * (x * z + w * y), 1.0 - 2.0 * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    Quaternion bb = b;
    // b and -b are the same rotation; the sign is chosen to turn the shorter way.
    if (glm::dot(a, b) < 0.0) bb = -b;
    return glm::normalize(glm::slerp(a, bb, t));
}

}  // namespace engine
