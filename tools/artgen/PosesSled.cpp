// Poses of the sled rider, who sits in a round sled: feet braced on its front, hands on the rim.
#include "Poses.h"

namespace artgen::poses {

namespace {

constexpr double kRim = rig::size::kSledRim;  // height of the sled's rim above its underside

// Sitting in the sled, whose underside is at height sledY.
Pose Seated(double sledY, double lean) {
    Pose p;
    p.ridePos = {0, sledY, 0};
    p.hip = {-0.4, sledY + 0.45, 0};
    p.lean = lean;
    p.feet[0] = OnRide(1.1, 0.45, 0.28);
    p.feet[1] = OnRide(1.1, 0.45, -0.28);
    p.kneeBend = {Vec3{0.1, 1, 0.3}, Vec3{0.1, 1, -0.3}};
    p.hands[0] = OnRide(0.15, kRim, 1.3);
    p.hands[1] = OnRide(0.15, kRim, -1.3);
    p.elbowBend = {Vec3{-0.5, 0, 1}, Vec3{-0.5, 0, -1}};
    return p;
}

// A handstand on the sled's front rim; `rise` 0 = bent over the hands, 1 = upside down.
Pose Handstand(double sledY, double rise) {
    Pose p = Seated(sledY, 0);
    const double lean = Lerp(55, 180, Smooth(rise));
    p.lean = lean;
    const Vec3 hand{0.45, sledY + kRim, 0};
    p.hands[0] = OnRide(0.45, kRim, 0.42);
    p.hands[1] = OnRide(0.45, kRim, -0.42);
    const double l = lean * 3.141592653589793 / 180;
    const Vec3 spine{std::sin(l), std::cos(l), 0};
    // Shoulders straight above the hands; neck just beyond them; hips along the spine.
    const Vec3 shoulder = hand + Vec3{-0.1, 1.95, 0};
    const Vec3 neck = shoulder + spine * 0.22;
    p.hip = neck - spine * rig::size::kSpine;
    p.headNod = -40 * rise;
    // Legs: folded under at first, then up over the back with the knees bent.
    const Vec3 foldedFoot{p.hip.x - 0.9, sledY + 1.0, 0};
    const Vec3 upFoot{p.hip.x - 1.1, p.hip.y + 1.6, 0};
    const Vec3 foot = Lerp(foldedFoot, upFoot, Smooth(rise));
    p.feet[0] = OnGroup(foot.x, foot.y, 0.22);
    p.feet[1] = OnGroup(foot.x - 0.35, foot.y - 0.15, -0.22);
    p.kneeBend = {Vec3{0, 1, 0.2}, Vec3{0, 1, -0.2}};
    p.elbowBend = {Vec3{-1, 0, 0.3}, Vec3{-1, 0, -0.3}};
    return p;
}

}  // namespace

Pose SledPose(const FrameEntry& e) {
    const double a = e.a;
    const double air = kGround + 0.9;  // sled height in the cell while airborne
    switch (e.move) {
        case Move::Stand: {
            // Standing behind the sled, hands on its back rim, ready to run.
            Pose p = Seated(kGround, 55);
            p.hip = {-2.1, kGround + 2.95, 0};
            p.feet[0] = OnGroup(-1.75, kGround, 0.22);
            p.feet[1] = OnGroup(-2.05, kGround, -0.22);
            p.kneeBend = {Vec3{1, 0, 0.2}, Vec3{1, 0, -0.2}};
            p.hands[0] = OnRide(-1.25, kRim, 0.5);
            p.hands[1] = OnRide(-1.25, kRim, -0.5);
            p.elbowBend = {Vec3{-0.3, -1, 0.5}, Vec3{-0.3, -1, -0.5}};
            return p;
        }
        case Move::DropIn: {
            if (a < 0.55) {  // running strides behind the sled, pushing it
                Pose p = SledPose({0, Move::Stand, 0});
                const double t = a / 0.55, stride = std::sin(t * 3 * 3.141592653589793);
                p.hip = {-2.05 + 0.25 * t, kGround + 2.8 + 0.15 * std::abs(stride), 0};
                p.lean = 58;
                p.feet[0] = OnGroup(-2.0 + 1.0 * stride, kGround + 0.45 * std::max(0.0, stride), 0.22);
                p.feet[1] = OnGroup(-2.0 - 1.0 * stride, kGround + 0.45 * std::max(0.0, -stride), -0.22);
                return p;
            }
            // The jump in: from behind the sled to sitting in it.
            const double t = Smooth(Span(a, 0.55, 1));
            Pose p = Seated(kGround, Lerp(45, 0, t));
            const Vec3 from{-1.8, kGround + 2.8, 0}, to = p.hip;
            p.hip = Lerp(from, to, t) + Vec3{0, 0.8 * Bump(t), 0};
            const Vec3 foot = Lerp({-1.2, kGround + 0.6, 0}, {1.1, kGround + 0.45, 0}, t);
            p.feet[0] = t > 0.95 ? OnRide(1.1, 0.45, 0.28) : OnGroup(foot.x, foot.y, 0.28);
            p.feet[1] = t > 0.95 ? OnRide(1.1, 0.45, -0.28) : OnGroup(foot.x - 0.3, foot.y, -0.28);
            return p;
        }
        case Move::Roll:
            return Seated(kGround, -4);
        case Move::Push: {
            // Both hands dig into the snow beside the sled and pull back.
            Pose p = Seated(kGround, 25 + 10 * Bump(a));
            const double reach = a < 0.75 ? Smooth(a / 0.75) : 1 - Smooth((a - 0.75) / 0.25);
            const double x = Lerp(0.9, -1.3, reach),
                         y = a < 0.75 ? kGround + 0.4 : kGround + 0.4 + 0.9 * Bump((a - 0.75) / 0.25);
            p.hands[0] = OnGroup(x, y, 1.75);
            p.hands[1] = OnGroup(x, y, -1.75);
            p.elbowBend = {Vec3{-1, 0.3, 1}, Vec3{-1, 0.3, -1}};
            return p;
        }
        case Move::Crouch: {
            Pose p = Seated(kGround, 8 + 28 * a);
            p.hip.y -= 0.1 * a;
            p.headNod = -12 * a;
            return p;
        }
        case Move::Victory: {
            Pose p = Seated(kGround, -2);
            const double up = Smooth(Span(a, 0, 0.3)), wave = std::sin(a * 4 * 3.141592653589793);
            HandsFromNeck(p, Lerp({0.5, -0.9, 1.0}, {1.0 + 0.3 * wave, 1.55, 0.7}, up),
                          Lerp({0.5, -0.9, -1.0}, {-0.8 - 0.3 * wave, 1.6, -0.7}, up));
            p.elbowBend = {Vec3{0.2, -0.4, 1}, Vec3{-0.2, -0.4, -1}};
            p.headNod = 15 * up;
            p.openHands = true;
            return p;
        }
        case Move::Tuck:
        case Move::FrontTuck: {
            // Hugging the knees, curled forward (further for the front flip).
            const bool front = e.move == Move::FrontTuck;
            Pose p = Seated(air, Lerp(0, front ? 50 : 32, a));
            p.hip = {-0.35, air + 0.45, 0};
            p.feet[0] = OnRide(Lerp(1.1, 0.5, a), 0.5, 0.28);
            p.feet[1] = OnRide(Lerp(1.1, 0.5, a), 0.5, -0.28);
            HandsFromNeck(p, Lerp({0.5, -1.3, 1.2}, {0.75, -0.7, 0.5}, a),
                          Lerp({0.5, -1.3, -1.2}, {0.75, -0.65, -0.5}, a));
            p.headNod = front ? -20 * a : 10 * a;
            p.offset = {0, 0.6 * a, 0};
            return p;
        }
        case Move::Gymnasty: {
            Pose p = Handstand(air - 0.4, a);
            return p;
        }
        case Move::IndyGrab: {
            // The sled pulled up and tilted back, one hand on its front rim, the other up high.
            Pose p = Seated(air, -16 * a);
            p.rideAngle = 32 * a;
            p.pivot = {-0.4, air + 0.4, 0};
            p.pitch = 0;
            p.hands[1] = OnRide(0.9, kRim, -0.85);
            p.hands[0] = FromNeck(p, Lerp(0.3, -0.9, Smooth(a)), Lerp(-0.9, 1.4, Smooth(a)), 0.7);
            p.openHands = true;
            return p;
        }
        case Move::MuleKick: {
            // Hands keep hold while the legs kick the sled out behind and up.
            Pose p = Seated(air, Lerp(0, 62, a));
            p.ridePos = {-1.3 * a, air + 0.6 * a, 0};
            p.rideAngle = 55 * a;
            p.hip = {-0.35 + 0.2 * a, air + 0.5 + 0.6 * a, 0};
            p.feet[0] = OnRide(0.9, 0.45, 0.28);
            p.feet[1] = OnRide(0.9, 0.45, -0.28);
            p.kneeBend = {Vec3{0, -1, 0.2}, Vec3{0, -1, -0.2}};
            p.hands[0] = OnRide(1.1, kRim, 0.9);
            p.hands[1] = OnRide(1.1, kRim, -0.9);
            return p;
        }
        case Move::NoHands: {
            Pose p = Seated(air, -6);
            const double up = Smooth(a);
            HandsFromNeck(p, Lerp({0.4, -1.0, 1.1}, {0.5, 1.8, 0.9}, up),
                          Lerp({0.4, -1.0, -1.1}, {-0.3, 1.8, -0.9}, up));
            p.elbowBend = {Vec3{0.2, -0.4, 1}, Vec3{-0.2, -0.4, -1}};
            p.openHands = true;
            return p;
        }
        case Move::ShowOff: {
            // One arm circles round over the head; the other holds on.
            Pose p = Seated(air, -4);
            const double t = a * 2 * 3.141592653589793;
            p.hands[0] = FromNeck(p, 1.35 * std::sin(t), 0.35 + 1.35 * std::cos(t), 0.75);
            p.openHands = true;
            p.headNod = 10;
            return p;
        }
        case Move::BulletAir: {
            // Lying flat along the sled head first, arms out in front.
            const double t = Smooth(a);
            Pose p = Seated(air, Lerp(0, 92, t));
            p.hip = Lerp(p.hip, {-0.7, air + kRim + 0.35, 0}, t);
            const Vec3 seatedFoot{1.1, air + 0.45, 0}, backFoot{-2.6, air + kRim + 0.5, 0};
            const Vec3 foot = Lerp(seatedFoot, backFoot, t);
            p.feet[0] = t < 0.05 ? OnRide(1.1, 0.45, 0.28) : OnGroup(foot.x, foot.y, 0.25);
            p.feet[1] = t < 0.05 ? OnRide(1.1, 0.45, -0.28) : OnGroup(foot.x, foot.y + 0.1, -0.25);
            p.kneeBend = {Lerp(Vec3{0.1, 1, 0.3}, Vec3{0, -1, 0.1}, t),
                          Lerp(Vec3{0.1, 1, -0.3}, Vec3{0, -1, -0.1}, t)};
            p.headNod = 70 * t;
            HandsFromNeck(p, Lerp({0.4, -0.9, 1.0}, {2.0, -0.15, 0.35}, t),
                          Lerp({0.4, -0.9, -1.0}, {2.0, -0.05, -0.35}, t));
            return p;
        }
        case Move::HandstandGrind:
            return Handstand(kGround, a);
        case Move::SledNoseGrind:
        case Move::SledTailGrind: {
            const bool nose = e.move == Move::SledNoseGrind;
            Pose p = Seated(kGround, nose ? 28 * a : -18 * a);
            p.rideAngle = (nose ? -16 : 16) * a;
            p.pivot = {nose ? 1.0 : -1.0, kGround, 0};
            HandsFromNeck(p, {1.4, nose ? -0.3 : 0.3, 0.8}, {-1.2, nose ? 0.2 : -0.2, -0.8});
            return p;
        }
        case Move::RelaxGrind: {
            // Lying back with the hands behind the head, feet up on the front rim.
            const double t = Smooth(a);
            Pose p = Seated(kGround, Lerp(-4, -58, t));
            p.hip.x -= 0.2 * t;
            p.feet[0] = OnRide(1.2, Lerp(0.4, kRim + 0.1, t), 0.28);
            p.feet[1] = OnRide(1.2, Lerp(0.4, kRim + 0.1, t), -0.28);
            const Vec3 n = Neck(p);
            const Vec3 behindHead = n + Vec3{-0.75, 0.55, 0};
            p.hands[0] =
                t < 0.05 ? p.hands[0]
                         : OnGroup(Lerp(0.2, behindHead.x, t), Lerp(kGround + kRim, behindHead.y, t), 0.35);
            p.hands[1] =
                t < 0.05 ? p.hands[1]
                         : OnGroup(Lerp(0.2, behindHead.x, t), Lerp(kGround + kRim, behindHead.y, t), -0.35);
            p.elbowBend = {Vec3{0.3, 1, 1}, Vec3{0.3, 1, -1}};
            p.headNod = 25 * t;
            return p;
        }
        case Move::Grind5050: {
            Pose p = Seated(kGround, 6);
            HandsFromNeck(p, {1.5, 0.1, 0.8}, {-1.3, 0.2, -0.8});
            p.elbowBend = {Vec3{0, -1, 0.4}, Vec3{0, -1, -0.4}};
            p.openHands = a > 0.5;
            return p;
        }
        default:
            return Seated(kGround, 0);
    }
}

}  // namespace artgen::poses
