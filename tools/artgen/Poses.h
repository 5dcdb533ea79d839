// Pose builders: turn a frame's pose name and phase (RideFrames.h) into a posed rig (Rig.h), one
// builder per family of rides, plus each rider's look.
#pragma once

#include <algorithm>
#include <cmath>

#include "RideFrames.h"
#include "RiderGeometry.h"
#include "Rig.h"

namespace artgen::poses {

using frames::FrameEntry;
using frames::Move;
using frames::Ride;
using rig::OnGroup;
using rig::OnRide;
using rig::Pose;
using rig::Vec3;

// The ground line in the rider's own coordinates.
constexpr double kGround = rider::kGroundLineLocalY;

rig::Pose BoardPose(Ride ride, const FrameEntry& entry);  // snowboard, second snowboarder, snow-skate
rig::Pose SledPose(const FrameEntry& entry);
rig::Pose SkiPose(const FrameEntry& entry);
rig::Pose BikePose(const FrameEntry& entry);

rig::Look LookFor(Ride ride);

// ---- Small helpers shared by the builders.
inline double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, double t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
// 0 -> 1 -> 0 over t in [0, 1].
inline double Bump(double t) {
    return std::sin(std::clamp(t, 0.0, 1.0) * 3.141592653589793);
}
// Position of t within [a, b], clamped to [0, 1].
inline double Span(double t, double a, double b) {
    return std::clamp((t - a) / (b - a), 0.0, 1.0);
}

// The base of the neck for the pose's hip and lean (the shoulders hang just below it).
inline Vec3 Neck(const Pose& p) {
    const double l = p.lean * 3.141592653589793 / 180;
    return p.hip + Vec3{std::sin(l), std::cos(l), 0} * rig::size::kSpine;
}
// A hand target relative to the neck, in the group frame.
inline rig::Target FromNeck(const Pose& p, double dx, double dy, double dz) {
    const Vec3 n = Neck(p);
    return OnGroup(n.x + dx, n.y + dy, dz);
}
inline void HandsFromNeck(Pose& p, Vec3 nearHand, Vec3 farHand) {
    p.hands[0] = FromNeck(p, nearHand.x, nearHand.y, nearHand.z);
    p.hands[1] = FromNeck(p, farHand.x, farHand.y, farHand.z);
}
// A hand on the end of an arm swung `deg` degrees from hanging straight down (positive = forward),
// reaching `reach` of the arm's length.
inline Vec3 Swing(double deg, double reach, double z) {
    const double a = deg * 3.141592653589793 / 180,
                 len = (rig::size::kUpperArm + rig::size::kForearm) * reach;
    return {std::sin(a) * len, -0.2 - std::cos(a) * len, z};
}

}  // namespace artgen::poses
