// Poses of the BMX rider: feet on the pedals, hands on the grips, unless a trick frees them.
#include "Poses.h"

namespace artgen::poses {

namespace {

using rig::BikeGrip;
using rig::BikePedal;
constexpr double kHubY = rig::size::kWheelRadius;
constexpr double kHubX = rig::size::kWheelBase / 2;

void HandsOnBars(Pose& p) {
    for (int s = 0; s < 2; ++s) {
        const Vec3 g = BikeGrip(p, s);
        p.hands[s] = OnRide(g.x, g.y, g.z);
    }
}
void FeetOnPedals(Pose& p) {
    for (int s = 0; s < 2; ++s) {
        const Vec3 f = BikePedal(p, s);
        p.feet[s] = OnRide(f.x, f.y + 0.08, f.z);
    }
}

// Standing on the pedals, the bike's wheels on bikeY; `crouch` 0 = tall, 1 = low over the bars.
Pose Riding(double bikeY, double crouch, double crank = 0) {
    Pose p;
    p.ridePos = {0, bikeY, 0};
    p.crank = crank;
    FeetOnPedals(p);
    HandsOnBars(p);
    p.hip = {Lerp(-0.5, -0.85, crouch), bikeY + Lerp(3.85, 3.1, crouch), 0};
    p.lean = Lerp(36, 52, crouch);
    p.kneeBend = {Vec3{1, 0.2, 0.3}, Vec3{1, 0.2, -0.3}};
    p.elbowBend = {Vec3{-0.4, -1, 0.8}, Vec3{-0.4, -1, -0.8}};
    return p;
}

// Airborne: bike and rider lifted into the cell.
Pose Airborne(double crouch, double lift) {
    Pose p = Riding(kGround + lift, crouch);
    return p;
}

// A grind: a peg on the rail, which lies kBikeRail above the frame's ground line. The bike is
// pitched about that peg (rear peg for `rear`, else the front one).
Pose PegGrind(bool rear, double pitch, double roll, double yaw, double crouch) {
    Pose p = Riding(kGround, crouch);
    p.rideAngle = 0;
    p.rideRoll = roll;
    p.rideYaw = yaw;
    p.pivot = {rear ? -kHubX : kHubX, kGround + kHubY, 0};
    p.pitch = pitch;
    p.offset = {0, frames::kBikeRail - kHubY, 0};
    HandsOnBars(p);
    FeetOnPedals(p);
    return p;
}

}  // namespace

Pose BikePose(const FrameEntry& e) {
    const double a = e.a;
    switch (e.move) {
        case Move::Stand: {
            // Stopped: sitting on the saddle, the far foot down on the snow.
            Pose p = Riding(kGround, 0);
            p.crank = -60;
            FeetOnPedals(p);
            p.hip = {-0.9, kGround + kHubY + 1.9, 0};
            p.lean = 28;
            p.feet[1] = OnGroup(-0.25, kGround, -0.55);
            p.kneeBend[1] = {1, 0, -0.4};
            HandsOnBars(p);
            return p;
        }
        case Move::DropIn: {
            // Push off with the grounded foot, then stand up on the pedals.
            Pose p = Riding(kGround, Lerp(0.6, 0.3, a), Lerp(-60, 40, a));
            const double seated = 1 - Smooth(a);
            p.hip = Lerp(p.hip, {-0.9, kGround + kHubY + 1.9, 0}, seated * 0.8);
            p.lean = Lerp(40, 30, seated);
            if (a < 0.6) {
                const double t = a / 0.6;
                p.feet[1] = OnGroup(Lerp(-0.25, -1.1, t), kGround + 0.4 * Bump(t), -0.55);
            }
            return p;
        }
        case Move::Push:
            return Riding(kGround, 0.35, 360 * a);
        case Move::Roll:
            return Riding(kGround, 0.3);
        case Move::Crouch:
            return Riding(kGround, Lerp(0.5, 1.0, a));
        case Move::Victory: {
            // One fist up, then both, then a little wheelie with both arms high.
            const double up = Smooth(Span(a, 0, 0.25)), both = Smooth(Span(a, 0.35, 0.6));
            Pose p = Riding(kGround, 0.1);
            p.hip = {-0.9, kGround + kHubY + 1.95, 0};
            p.lean = Lerp(30, 5, up);
            p.pitch = 12 * Smooth(Span(a, 0.6, 0.8)) * (1 - Smooth(Span(a, 0.9, 1)));
            p.pivot = {-kHubX, kGround, 0};
            HandsOnBars(p);
            const Vec3 n = Neck(p);
            if (up > 0) p.hands[0] = OnGroup(n.x + Lerp(0.6, 1.0, up), n.y + Lerp(-0.5, 1.5, up), 0.6);
            if (both > 0)
                p.hands[1] = OnGroup(n.x + Lerp(0.6, -0.8, both), n.y + Lerp(-0.5, 1.55, both), -0.6);
            p.elbowBend = {Vec3{0.2, -0.4, 1}, Vec3{-0.2, -0.4, -1}};
            p.headNod = 15 * up;
            p.openHands = both > 0.5;
            return p;
        }
        case Move::TakeOff:
            return Riding(kGround, 1.0);
        case Move::BunnyHop: {
            // Front wheel up first, then the back, the bike pulled up under the knees.
            Pose p = Airborne(Lerp(0.9, 0.55, a), 1.1 * Smooth(Span(a, 0.2, 0.8)));
            p.pivot = {-kHubX, kGround, 0};
            p.pitch = 22 * Bump(Span(a, 0, 0.75));
            return p;
        }
        case Move::Extend: {
            Pose p = Airborne(Lerp(0.5, 0.3, a), 1.0 * (1 - a));
            p.pitch = -8 * (1 - a);
            p.pivot = {0, kGround + 1.5, 0};
            return p;
        }
        case Move::Tuck:
        case Move::FrontTuck: {
            const bool front = e.move == Move::FrontTuck;
            Pose p = Airborne(1.0, 1.2 * a);
            p.lean = front ? Lerp(52, 70, a) : Lerp(52, 40, a);
            p.hip.y -= 0.25 * a;
            p.headNod = front ? -20 * a : 20 * a;
            p.offset = {0, 0.4 * a, 0};
            return p;
        }
        case Move::Superman: {
            // Hands on the bars, body flung out flat behind, legs together.
            const double t = Smooth(a);
            Pose p = Airborne(0.6, 1.3 * t);
            p.lean = Lerp(50, 100, t);
            p.hip = Lerp(p.hip, {-2.0, kGround + 1.3 * t + 3.3, 0}, t);
            p.headNod = 60 * t;
            if (t > 0.05) {
                p.feet[0] = OnGroup(Lerp(-0.2, -3.6, t), kGround + 1.3 * t + Lerp(1.5, 3.3, t), 0.15);
                p.feet[1] = OnGroup(Lerp(-0.2, -3.7, t), kGround + 1.3 * t + Lerp(1.5, 3.1, t), -0.15);
                p.kneeBend = {Vec3{0, -1, 0.1}, Vec3{0, -1, -0.1}};
            }
            HandsOnBars(p);
            return p;
        }
        case Move::Tailwhip: {
            // The frame swings round the steering axis under the rider, who holds the bars with
            // the feet lifted clear.
            Pose p = Airborne(0.7, 1.3);
            p.frameWhip = 360 * a;
            p.offset = {-1.7 * Bump(a), 0, 0};  // the back end swings out in front: keep it in the cell
            HandsOnBars(p);
            const double off = Bump(a) > 0.1 ? 1 : Bump(a) * 10;
            const Vec3 pedal = p.ridePos + BikePedal(p, 0);
            p.feet[0] = OnGroup(Lerp(pedal.x, -0.3, off), Lerp(pedal.y, p.hip.y - 1.4, off), 0.55);
            p.feet[1] = OnGroup(Lerp(pedal.x - 0.2, -0.9, off), Lerp(pedal.y, p.hip.y - 1.5, off), -0.55);
            p.kneeBend = {Vec3{1, 0, 0.6}, Vec3{1, 0, -0.6}};
            return p;
        }
        case Move::Barspin: {
            // Let go, spin the bars a full turn, catch them again.
            Pose p = Airborne(0.6, 1.2);
            p.barSpin = 360 * a;
            HandsOnBars(p);
            if (a > 0.1 && a < 0.9) {
                const Vec3 n = Neck(p);
                p.hands[0] = OnGroup(n.x + 0.5, n.y - 0.2, 0.9);
                p.hands[1] = OnGroup(n.x + 0.3, n.y - 0.1, -0.9);
                p.openHands = true;
            }
            return p;
        }
        case Move::Spin: {
            Pose p = Airborne(0.7, 1.2);
            p.yaw = a;
            p.pivot = {0, kGround + 1.5, 0};
            return p;
        }
        case Move::BikeNoHands: {
            // Knees clamp the saddle and the arms come up and out.
            const double t = Smooth(a);
            Pose p = Airborne(0.6, 1.2);
            p.lean = Lerp(44, 10, t);
            p.hip = Lerp(p.hip, {-0.7, kGround + 1.2 + kHubY + 2.1, 0}, t);
            const Vec3 n = Neck(p);
            p.hands[0] =
                t < 0.05 ? p.hands[0] : OnGroup(n.x + Lerp(0.8, 1.25, t), n.y + Lerp(-0.9, 0.95, t), 0.7);
            p.hands[1] =
                t < 0.05 ? p.hands[1] : OnGroup(n.x + Lerp(0.8, -1.0, t), n.y + Lerp(-0.9, 1.0, t), -0.7);
            p.elbowBend = {Vec3{0, -1, 1}, Vec3{0, -1, -1}};
            p.openHands = t > 0.5;
            return p;
        }
        case Move::Icepick:
            return PegGrind(true, 34 * Lerp(0.4, 1, a), 0, 0, 0.6);
        case Move::Toothpick:
            return PegGrind(false, -28 * Lerp(0.4, 1, a), 0, 0, 0.5);
        case Move::Feeble:
            return PegGrind(true, -7 * a, -12 * a, -22 * a, 0.5);
        case Move::Smith:
            return PegGrind(true, -3 * a, 14 * a, 22 * a, 0.55);
        default:
            return Riding(kGround, 0.3);
    }
}

}  // namespace artgen::poses
