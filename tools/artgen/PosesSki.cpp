// Poses of the skier: two skis, each fixed under its boot, and a pole in each hand.
#include "Poses.h"

namespace artgen::poses {

namespace {

// Turns one frame of the skier's animation, a move and its progress, into a Pose. Each case starts
// from a base stance, OnSkis for snow and rails or InAir for jumps, and then overwrites the parts
// that differ. Feet left as OnSkis set them are tied to the ride and go where ridePos goes, while
// feet set through FootAt have their own place and need skiPitch or skiYaw to angle their skis.
// Hands are placed relative to the neck, so the base stance with its hip and lean has to come
// first.
constexpr double kSkiTop = 0.12;

// On the skis (their undersides at skiY), knees bent to `reach` of the leg's length.
Pose OnSkis(double skiY, double reach, double lean) {
    Pose p;
    p.ridePos = {0, skiY, 0};
    p.feet[0] = OnRide(0.05, kSkiTop, 0.24);
    p.feet[1] = OnRide(-0.05, kSkiTop, -0.24);
    const double len = (rig::size::kThigh + rig::size::kShin) * reach;
    // The hips slide back as the knees bend, which keeps the weight over the boots: reach 0.97
    // gives x of about -0.04, reach 0.6 gives -0.54.
    p.hip = {-0.45 * (1 - reach) * 3, skiY + kSkiTop + rig::size::kAnkle + len * 0.97, 0};
    p.lean = lean;
    p.kneeBend = {Vec3{1, 0, 0.1}, Vec3{1, 0, -0.1}};
    HandsFromNeck(p, Swing(45, 0.8, 0.55), Swing(40, 0.8, -0.55));
    p.poleAngle = {65, 65};
    return p;
}

// Airborne base stance; tuck 0 is nearly straight legs, 1 is a reach of 0.6. The hips are pinned
// at y = -0.9 and the skis shift by the same drop, so a deeper tuck brings the skis up instead of
// lowering the rider. The starting height passed to OnSkis cancels out.
Pose InAir(double tuck, double lean) {
    Pose p = OnSkis(kGround + 0.5, Lerp(0.92, 0.6, tuck), lean);
    const double drop = p.hip.y - (-0.9);
    p.hip.y -= drop;
    p.ridePos.y -= drop;
    // The hips have moved since OnSkis placed the hands, so they are placed again from the new
    // neck position.
    HandsFromNeck(p, Swing(55, 0.8, 0.55), Swing(30, 0.8, -0.55));
    p.poleAngle = {75, 75};
    return p;
}

// The double-pole stroke: reach forward and plant (0-0.35), push back (0.35-0.8), recover.
void PoleStroke(Pose& p, double a) {
    // Each phase starts with the values the previous one ended on (swing 75 and pole -5 at 0.35,
    // swing -35 and pole 60 at 0.8), and the recovery returns to the opening 30 and 60, so the
    // stroke can repeat without a jump. Change these numbers in pairs.
    double swing, pole;
    if (a < 0.35) {
        const double t = Smooth(a / 0.35);
        swing = Lerp(30, 75, t), pole = Lerp(60, -5, t);
    } else if (a < 0.8) {
        const double t = Smooth(Span(a, 0.35, 0.8));
        swing = Lerp(75, -35, t), pole = Lerp(-5, 60, t);
    } else {
        const double t = Smooth(Span(a, 0.8, 1));
        swing = Lerp(-35, 30, t), pole = 60;
    }
    HandsFromNeck(p, Swing(swing, 0.85, 0.55), Swing(swing - 5, 0.85, -0.55));
    p.poleAngle = {pole, pole};
    // Added to the lean the caller has already set, so the body dips into the push and comes back
    // to the base lean by 0.85.
    p.lean += 22 * Bump(Span(a, 0.3, 0.85));
}

// Puts a foot at a group position that no longer follows ridePos or rideAngle. Callers therefore
// give full heights, such as kGround + kSkiTop for a boot resting on its ski.
void FootAt(Pose& p, int i, const Vec3& g) {
    p.feet[i] = OnGroup(g.x, g.y, g.z);
}

}  // namespace

// Progress a is read as 0 to 1, except for SpinTailGrab, where it is the turn in degrees from 0 to
// 360.
Pose SkiPose(const FrameEntry& e) {
    const double a = e.a;
    switch (e.move) {
        case Move::Stand: {
            Pose p = OnSkis(kGround, 0.97, 4);
            HandsFromNeck(p, Swing(18, 0.88, 0.6), Swing(14, 0.88, -0.6));
            p.poleAngle = {12, 12};
            return p;
        }
        case Move::DropIn: {
            Pose p = OnSkis(kGround, Lerp(0.95, 0.86, a), Lerp(6, 22, a));
            PoleStroke(p, a);
            return p;
        }
        case Move::Push: {
            Pose p = OnSkis(kGround, 0.88, 20);
            PoleStroke(p, a);
            return p;
        }
        case Move::Roll:
            return OnSkis(kGround, 0.86, 24);
        case Move::Crouch: {
            Pose p = OnSkis(kGround, Lerp(0.8, 0.58, a), Lerp(26, 40, a));
            HandsFromNeck(p, Swing(Lerp(50, 75, a), 0.8, 0.6), Swing(Lerp(45, 65, a), 0.8, -0.6));
            p.poleAngle = {80, 80};
            return p;
        }
        case Move::Victory: {
            // Poles raised high and waved.
            Pose p = OnSkis(kGround, 0.93, 4);
            // The arms are up by 0.3 while the wave makes two full cycles over the move. Blending
            // by `up` keeps the wave out of the opening frame, and the sine is back at zero when a
            // reaches 1.
            const double up = Smooth(Span(a, 0, 0.3)), wave = std::sin(a * 4 * 3.141592653589793);
            HandsFromNeck(p, Lerp(Swing(30, 0.85, 0.6), {1.0 + 0.15 * wave, 0.85, 0.6}, up),
                          Lerp(Swing(25, 0.85, -0.6), {-0.8 - 0.15 * wave, 0.9, -0.6}, up));
            p.elbowBend = {Vec3{0.2, -0.4, 1}, Vec3{-0.2, -0.4, -1}};
            // Poles held up and out in a V, waved.
            p.poleAngle = {Lerp(60, -112 + 8 * wave, up), Lerp(60, 112 - 8 * wave, up)};
            p.headNod = 15 * up;
            return p;
        }
        case Move::TakeOff: {
            Pose p = OnSkis(kGround, Lerp(0.64, 0.97, a), Lerp(36, 12, a));
            HandsFromNeck(p, Swing(Lerp(-30, 70, a), 0.85, 0.55), Swing(Lerp(-35, 65, a), 0.85, -0.55));
            p.poleAngle = {Lerp(70, 40, a), Lerp(70, 40, a)};
            return p;
        }
        case Move::Rise: {
            Pose p = InAir(Lerp(0.4, 0.9, a), 18);
            // The tilt fades to 0 by the end, which is also where Extend's Bump starts, so the two
            // moves join up.
            p.rideAngle = 8 * (1 - a);
            return p;
        }
        case Move::Extend: {
            Pose p = InAir(Lerp(0.8, 0.05, a), 20);
            p.rideAngle = -5 * Bump(a);
            return p;
        }
        case Move::BackScratcher: {
            // Knees bent back so the ski tails come up behind the back, tips pointing down.
            const double g = Smooth(a);
            Pose p = InAir(0.3, Lerp(18, 8, g));
            // Fixed foot heights work because InAir holds the hips at -0.9: the feet go from 2.4
            // below the hips to about 0.85 below and well behind them.
            FootAt(p, 0, Lerp({0.05, -3.3, 0.24}, {-0.75, -1.75, 0.24}, g));
            FootAt(p, 1, Lerp({-0.05, -3.3, -0.24}, {-0.85, -1.7, -0.24}, g));
            p.kneeBend = {Vec3{1, -0.6, 0.1}, Vec3{1, -0.6, -0.1}};
            p.skiPitch = {-52 * g, -56 * g};
            p.headNod = 15 * g;
            HandsFromNeck(p, Swing(80, 0.85, 0.7), Swing(60, 0.85, -0.7));
            return p;
        }
        case Move::Daffy: {
            // A split in the air: one ski forward, tip up; the other back, tip down.
            const double g = Smooth(a);
            Pose p = InAir(0.25, 10);
            FootAt(p, 0, Lerp({0.05, -3.3, 0.24}, {1.55, -2.75, 0.24}, g));
            FootAt(p, 1, Lerp({-0.05, -3.3, -0.24}, {-1.5, -2.65, -0.24}, g));
            p.kneeBend = {Vec3{1, 0.3, 0.1}, Vec3{1, 0, -0.1}};
            // Positive pitch lifts the tip and negative drops it; the same sign rule holds in the
            // other moves.
            p.skiPitch = {18 * g, -22 * g};
            HandsFromNeck(p, Swing(Lerp(55, 100, g), 0.85, 0.7), Swing(Lerp(30, -60, g), 0.85, -0.7));
            return p;
        }
        case Move::IronCross: {
            // Ski tips crossed in front, knees out, tails spread.
            const double g = Smooth(a);
            Pose p = InAir(Lerp(0.4, 0.75, g), 16);
            // The feet are placed directly, so the growing tuck passed to InAir does not lift
            // them; their rise of 0.35 is written out here.
            FootAt(p, 0, {0.05, -2.9 + 0.35 * g, 0.24 + 0.3 * g});
            FootAt(p, 1, {-0.05, -2.9 + 0.35 * g, -0.24 - 0.3 * g});
            p.kneeBend = {Vec3{1, 0, 0.8}, Vec3{1, 0, -0.8}};
            p.skiYaw = {-32 * g, 32 * g};
            p.skiPitch = {-12 * g, -12 * g};
            HandsFromNeck(p, Swing(90, 0.85, 0.8), Swing(80, 0.85, -0.8));
            return p;
        }
        case Move::TailGrab:
        case Move::SpinTailGrab: {
            const bool spin = e.move == Move::SpinTailGrab;
            // For the spin, the grab closes over the first 90 degrees, holds fully until 324,
            // where (360 - 324) / 60 + 0.4 is exactly 1, and then loosens. At 360 the second
            // factor is still Smooth(0.4), so the hand is on its way back rather than at rest.
            const double g =
                spin ? Smooth(std::min(1.0, a / 90.0)) * Smooth(std::min(1.0, (360 - a) / 60.0 + 0.4))
                     : Smooth(a);
            Pose p = InAir(Lerp(0.5, 1.0, g), Lerp(18, 30, g));
            if (spin) {
                p.yaw = a;
                // The turn is centred on the body below the hips, not on the skis.
                p.pivot = {0, -2.0, 0};
            }
            p.rideAngle = 14 * g;
            // The far hand reaches down behind for the tail of the far ski.
            const Vec3 grip = p.ridePos + Vec3{-2.2, 0.35, -0.24};
            const Vec3 rest = Neck(p) + Swing(30, 0.8, -0.55);
            const Vec3 h = Lerp(rest, grip, g);
            // The blend target ignores the tilt from rideAngle, so it is only an approximation.
            // Once the grab is nearly closed the hand is tied to the ride itself and stays on the
            // tilted ski.
            p.hands[1] = g > 0.98 ? OnRide(-2.15, 0.35, -0.24) : OnGroup(h.x, h.y, h.z);
            p.hands[0] = FromNeck(p, 0.9, 0.4, 0.7);
            p.poleAngle = {100, 150};
            return p;
        }
        case Move::Tuck:
        case Move::FrontTuck: {
            const bool front = e.move == Move::FrontTuck;
            // The tuck goes to 1.45, past the 1.0 of the tail grab, to curl the skier into a ball;
            // the front flip leans further and nods the other way.
            Pose p = InAir(Lerp(0.6, 1.45, a), Lerp(18, front ? 62 : 44, a));
            p.headNod = front ? -20 * a : 25 * a;
            // Hands hug the shins.
            const Vec3 shin = p.ridePos + Vec3{0.35, 1.0, 0};
            const Vec3 restNear = Neck(p) + Swing(55, 0.8, 0.55), restFar = Neck(p) + Swing(30, 0.8, -0.55);
            const Vec3 n = Lerp(restNear, shin + Vec3{0, 0, 0.5}, Smooth(a)),
                       f = Lerp(restFar, shin + Vec3{0, 0, -0.5}, Smooth(a));
            p.hands = {OnGroup(n.x, n.y, n.z), OnGroup(f.x, f.y, f.z)};
            p.poleAngle = {110, 110};
            // Raises the folded figure as it closes up, keeping the ball near the middle of the
            // cell.
            p.offset = {0, 0.9 * a, 0};
            return p;
        }
        case Move::Grind5050: {
            Pose p = OnSkis(kGround, Lerp(0.8, 0.86, a), 16);
            HandsFromNeck(p, {0.9, -0.3, 1.3}, {-0.6, -0.2, -1.3});
            p.elbowBend = {Vec3{0, -1, 0.4}, Vec3{0, -1, -0.4}};
            p.poleAngle = {100, 60};
            return p;
        }
        case Move::RailSlide: {
            // Skis turned across the rail; the skier faces the viewer.
            Pose p = OnSkis(kGround, 0.84, 10);
            // The boots stand closer together than in OnSkis, 0.13 from the middle instead of
            // 0.24.
            p.feet[0] = OnRide(0.05, kSkiTop, 0.13);
            p.feet[1] = OnRide(-0.05, kSkiTop, -0.13);
            // The turn starts from 0.3 rather than 0, so the first frame is already partly across
            // the rail. The pivot at kGround keeps the contact point in place while the skier
            // turns.
            p.yaw = 76 * Smooth(Lerp(0.3, 1, a));
            p.pivot = {0, kGround, 0};
            p.bodyTurn = -20 * a;
            HandsFromNeck(p, {0.3, -0.2, 1.5}, {-0.3, -0.1, -1.5});
            p.elbowBend = {Vec3{0, -1, 0.3}, Vec3{0, -1, -0.3}};
            p.poleAngle = {80, 80};
            return p;
        }
        case Move::KneeGrind: {
            // Down on one knee: the far leg folds back with its ski trailing up behind.
            const double g = Smooth(a);
            Pose p = OnSkis(kGround, Lerp(0.8, 0.62, g), 18);
            // The starting point equals the far foot's place in OnSkis, so the leg leaves the ski
            // stance smoothly at g = 0. OneFoot and Chinko start from the same point, and the near
            // foot stays on the ride in all three.
            FootAt(p, 1, Lerp({-0.05, kGround + kSkiTop, -0.24}, {-1.55, kGround + 0.95, -0.24}, g));
            p.kneeBend[1] = {0.4, -1, -0.1};
            p.skiPitch = {0, 20 * g};
            HandsFromNeck(p, {0.9, -0.4, 1.3}, {-0.3, -0.3, -1.3});
            p.poleAngle = {100, 70};
            return p;
        }
        case Move::OneFoot: {
            const double g = Smooth(a);
            Pose p = OnSkis(kGround, 0.86, 20);
            FootAt(p, 1, Lerp({-0.05, kGround + kSkiTop, -0.24}, {-1.1, kGround + 1.5, -0.3}, g));
            p.skiPitch = {0, -18 * g};
            HandsFromNeck(p, {1.0, -0.2, 1.3}, {-0.7, 0.1, -1.3});
            p.poleAngle = {95, 60};
            return p;
        }
        case Move::Chinko: {
            // One ski on the rail; the other leg crosses behind with its ski angled across.
            const double g = Smooth(a);
            Pose p = OnSkis(kGround, 0.84, 16);
            // z runs from -0.24 to 0.45, beyond the near foot at 0.24, and x drops to -0.5, so the
            // leg passes behind the standing one instead of through it.
            FootAt(p, 1, Lerp({-0.05, kGround + kSkiTop, -0.24}, {-0.5, kGround + 1.0, 0.45}, g));
            p.kneeBend[1] = {1, 0, 0.6};
            p.skiYaw = {0, 38 * g};
            p.skiPitch = {0, 16 * g};
            HandsFromNeck(p, {1.0, -0.2, 1.4}, {-0.6, 0.0, -1.4});
            p.poleAngle = {95, 55};
            return p;
        }
        default:
            // A move without its own case gets a still, half-tucked air pose that ignores a.
            return InAir(0.5, 16);
    }
}

}  // namespace artgen::poses
