// Poses of the riders who stand on a board: the snowboarders (both sheets) and the snow-skater.
// Both feet ride on the deck (front foot forward); pushes free the back foot, flip tricks free both
// while the board turns under the rider.
#include "Poses.h"

namespace artgen::poses {

namespace {

struct Board {
    double deckTop;  // height of the deck above the board's underside
    double stance;   // feet this far either side of the middle
    double length;
    bool skate;
};

constexpr Board kSnowboard{rig::size::kBoardThickness, 1.0, rig::size::kBoardLength, false};
constexpr Board kSkate{0.56, 0.82, rig::size::kSkateLength, true};

// Hip height above the ankles for legs bent to `reach` of their length, feet `dx` either side.
double HipAboveAnkles(double dx, double reach) {
    const double len = (rig::size::kThigh + rig::size::kShin) * reach;
    return std::sqrt(std::max(0.1, len * len - dx * dx));
}

void FeetOnDeck(Pose& p, const Board& b) {
    p.feet[0] = OnRide(b.stance, b.deckTop, 0.12);
    p.feet[1] = OnRide(-b.stance, b.deckTop, -0.12);
}

// Standing on the deck with the board's underside at height boardY, knees bent to `reach`.
Pose OnBoard(const Board& b, double boardY, double reach, double lean) {
    Pose p;
    p.ridePos = {0, boardY, 0};
    p.rollCentre = b.skate ? 0.3 : b.deckTop / 2;
    FeetOnDeck(p, b);
    p.hip = {-0.1, boardY + b.deckTop + rig::size::kAnkle + HipAboveAnkles(b.stance, reach), 0};
    p.lean = lean;
    HandsFromNeck(p, Swing(25, 0.85, 0.5), Swing(-20, 0.85, -0.5));
    return p;
}

// In the air the rider's hips stay put and the board comes up under them: lift 0 = legs long,
// 1 = knees up by the chest.
Pose InAir(const Board& b, double lift, double lean) {
    const double reach = Lerp(0.94, 0.58, lift);
    Pose p = OnBoard(b, kGround + 0.4, reach, lean);
    const double drop = p.hip.y - (-0.9);  // hips at a fixed height in the cell
    p.hip.y -= drop;
    p.ridePos.y -= drop;
    HandsFromNeck(p, Swing(60, 0.8, 0.55), Swing(-35, 0.8, -0.55));
    return p;
}

// Feet hovering just above the deck (a flip trick in progress).
void FeetOverDeck(Pose& p, const Board& b, double gap) {
    p.feet[0] = OnGroup(b.stance * 0.9, p.ridePos.y + b.deckTop + gap, 0.12);
    p.feet[1] = OnGroup(-b.stance * 0.9, p.ridePos.y + b.deckTop + gap, -0.12);
}

Pose Push(const Board& b, double a) {
    // Front foot stays on; the back foot steps down beside the board, pushes back and comes home.
    Pose p = OnBoard(b, kGround, 0.88, 22);
    p.feet[0] = OnRide(b.skate ? 0.55 : b.stance, b.deckTop, 0.12);
    const double deck = kGround + b.deckTop;
    double x, y;
    if (a < 0.15) {
        const double t = Span(a, 0, 0.15);
        x = Lerp(-b.stance, -0.5, t), y = Lerp(deck, deck + 0.45, t);
    } else if (a < 0.35) {
        const double t = Span(a, 0.15, 0.35);
        x = Lerp(-0.5, -0.1, t), y = Lerp(deck + 0.45, kGround, Smooth(t));
    } else if (a < 0.8) {
        x = Lerp(-0.1, -2.1, Smooth(Span(a, 0.35, 0.8))), y = kGround;
    } else {
        const double t = Span(a, 0.8, 1);
        x = Lerp(-2.1, -b.stance, t), y = Lerp(kGround, deck, t) + 0.5 * Bump(t);
    }
    p.feet[1] = OnGroup(x, y, -0.45);
    // Sink a little while the foot is down; the arms swing against the stroke.
    const double down = Bump(Span(a, 0.2, 0.9));
    p.hip = {0.15, p.hip.y - 0.35 * down, 0};
    p.lean = 22 + 8 * down;
    p.kneeBend[1] = {1, 0, -0.3};
    const double swing = std::sin(a * 2 * 3.141592653589793);
    HandsFromNeck(p, Swing(20 + 35 * swing, 0.85, 0.5), Swing(-20 - 35 * swing, 0.85, -0.5));
    return p;
}

Pose Victory(const Board& b, double a) {
    Pose p = OnBoard(b, kGround, 0.9, 6);
    // Arms go up, then pump the air twice, then stay up while the rider bobs.
    const double up = Smooth(Span(a, 0, 0.3));
    const double pump =
        Span(a, 0.3, 0.85) > 0 && a < 0.85 ? std::abs(std::sin((a - 0.3) / 0.55 * 2 * 3.141592653589793)) : 0;
    const double bob = a > 0.85 ? 0.15 * std::sin((a - 0.85) / 0.15 * 3.141592653589793) : 0;
    p.hip.y -= 0.25 * pump + bob;
    p.headNod = 15 * up;
    const Vec3 rest = Swing(25, 0.85, 0.5), high{1.05, 1.55 - 0.6 * pump, 0.6};
    const Vec3 restFar = Swing(-20, 0.85, -0.5), highFar{-0.85, 1.6 - 0.6 * pump, -0.6};
    HandsFromNeck(p, Lerp(rest, high, up), Lerp(restFar, highFar, up));
    p.elbowBend = {Vec3{0.2, -0.4, 1}, Vec3{-0.2, -0.4, -1}};
    p.openHands = a > 0.9;
    return p;
}

// A hand reaching for a point of the board, from its free-air position.
void Reach(Pose& p, int hand, const Vec3& boardPoint, double t) {
    const Vec3 start = p.hands[hand].point;
    if (t >= 0.999) {
        p.hands[hand] = OnRide(boardPoint.x, boardPoint.y, boardPoint.z);
        return;
    }
    // Approximate the board point in the group frame (no turns) for the blend.
    const Vec3 target = p.ridePos + Vec3{boardPoint.x, boardPoint.y, boardPoint.z};
    p.hands[hand] =
        OnGroup(Lerp(start.x, target.x, t), Lerp(start.y, target.y, t), Lerp(start.z, target.z, t));
}

// How far a frame of a trick has come into its grab and back out again.
double GrabDepth(double a) {
    return Smooth(a);
}

Pose Trick(const Board& b, Move move, double a) {
    switch (move) {
        case Move::Rise: {
            Pose p = InAir(b, Lerp(0.45, 1.0, a), 12);
            p.rideAngle = 10 * (1 - a);  // nose still up from the pop
            return p;
        }
        case Move::Extend: {
            Pose p = InAir(b, Lerp(0.9, 0.05, a), Lerp(12, 18, a));
            p.rideAngle = -4 * Bump(a);
            HandsFromNeck(p, Swing(Lerp(60, 40, a), 0.85, 0.55), Swing(Lerp(-35, -20, a), 0.85, -0.55));
            return p;
        }
        case Move::TailGrab: {
            const double g = GrabDepth(a);
            Pose p = InAir(b, Lerp(0.6, 1.0, g), Lerp(12, 24, g));
            p.rideAngle = -14 * g;  // tail pulled up
            Reach(p, 0, {-b.length / 2 + 0.35, b.deckTop, 0.15}, g);
            p.hands[1] = FromNeck(p, 0.9, 0.6, -0.6);
            return p;
        }
        case Move::Method: {
            const double g = GrabDepth(a);
            Pose p = InAir(b, Lerp(0.6, 1.0, g), Lerp(12, -8, g));
            p.ridePos.x -= 0.6 * g;
            p.ridePos.y += 0.3 * g;
            p.rideAngle = 18 * g;
            p.rideRoll = 45 * g;  // the base turns to the viewer as the board is tweaked behind
            p.kneeBend = {Vec3{0.4, -0.2, 1}, Vec3{0.4, -0.2, -1}};
            Reach(p, 0, {0.1, 0, 0.5}, g);
            p.hands[1] = FromNeck(p, -0.2, 0.9, -0.6);
            p.headNod = 18 * g;
            return p;
        }
        case Move::SlobGrab: {
            const double g = GrabDepth(a);
            Pose p = InAir(b, Lerp(0.6, 1.0, g), Lerp(12, 28, g));
            p.rideAngle = 12 * g;
            Reach(p, 0, {b.stance + 0.55, b.deckTop, 0.5}, g);
            p.hands[1] = FromNeck(p, -0.9, 0.5, -0.6);
            return p;
        }
        case Move::SpinIndy: {
            const double g = Smooth(std::min(1.0, a / 90.0)) * Smooth(std::min(1.0, (360 - a) / 60.0 + 0.4));
            Pose p = InAir(b, Lerp(0.6, 1.0, g), 16);
            p.yaw = a;
            p.pivot = {0, -2.0, 0};
            Reach(p, 1, {-0.15, b.deckTop, 0.5}, g);
            p.hands[0] = FromNeck(p, 0.9, 0.4, 0.7);
            return p;
        }
        case Move::Spin: {
            Pose p = InAir(b, 0.75, 14);
            p.yaw = a;
            p.pivot = {0, -2.0, 0};
            HandsFromNeck(p, {0.55, -0.6, 0.55}, {0.45, -0.5, -0.55});  // arms wrapped in
            return p;
        }
        case Move::Tuck:
        case Move::FrontTuck: {
            // Knees pulled up to the chest and the back curled over them, hands on the board's
            // edges: a ball for the game to turn.
            const bool front = move == Move::FrontTuck;
            Pose p = InAir(b, Lerp(0.6, 1.45, a), Lerp(12, front ? 62 : 44, a));
            p.headNod = front ? -20 * a : 25 * a;
            Reach(p, 0, {0.5, b.deckTop, 0.5}, a);
            Reach(p, 1, {-0.35, b.deckTop, -0.5}, a);
            p.offset = {-0.3 * a, 0.9 * a, 0};  // keep the ball near the middle: the game turns the picture
            return p;
        }
        case Move::MistyFlip: {
            Pose p = InAir(b, 1.1, 30);
            p.yaw = 540 * a;
            p.pivot = {0, -2.0, 0};
            p.pitch = 20 * Bump(a);
            Reach(p, 0, {0.5, b.deckTop, 0.5}, 1);
            p.hands[1] = FromNeck(p, -0.7, 0.6, -0.6);
            p.offset = {0, 0.7, 0};
            return p;
        }
        case Move::Kickflip:
        case Move::NollieFlip:
        case Move::TreFlip:
        case Move::Shuvit:
        case Move::NollieShuvit:
        case Move::NollieTre: {
            // The board turns under the feet, which hover above it until the catch.
            const bool nollie =
                move == Move::NollieFlip || move == Move::NollieShuvit || move == Move::NollieTre;
            Pose p = InAir(b, 0.95, 14);
            const double roll = (move == Move::Kickflip || move == Move::TreFlip)       ? 360 * a
                                : (move == Move::NollieFlip || move == Move::NollieTre) ? -360 * a
                                                                                        : 0;
            const double turn = move == Move::Shuvit         ? 180 * a
                                : move == Move::NollieShuvit ? -180 * a
                                : move == Move::TreFlip      ? 360 * a
                                : move == Move::NollieTre    ? -360 * a
                                                             : 0;
            p.rideRoll = roll;
            p.rideYaw = turn;
            p.rideAngle = (nollie ? -12 : 12) * (1 - Smooth(a * 3));
            if (a > 0.02 && a < 0.98) FeetOverDeck(p, b, 0.3 * Bump(a) + 0.1);
            HandsFromNeck(p, Swing(70, 0.85, 0.6), Swing(-45, 0.85, -0.6));
            return p;
        }
        case Move::Benihana: {
            // Front hand holds the nose; the back foot kicks off and swings out behind.
            const double g = Bump(a);
            Pose p = InAir(b, 0.8, 12);
            p.rideAngle = 20 * g;
            Reach(p, 0, {b.length / 2 - 0.3, b.deckTop, 0.3}, Smooth(a * 2));
            p.feet[1] = OnGroup(Lerp(-b.stance, -2.3, g), Lerp(p.ridePos.y + b.deckTop, -2.0, g), -0.3);
            p.kneeBend[1] = {1, -0.3, -0.2};
            p.hands[1] = FromNeck(p, -0.5, 0.8, -0.6);
            return p;
        }
        default:
            return InAir(b, 0.6, 12);
    }
}

Pose Grind(const Board& b, Move move, double a) {
    switch (move) {
        case Move::BoardSlide:
        case Move::LipSlide: {
            // Board across the rail: the whole rider turns side-on to the rail, facing the viewer
            // (boardslide) or away (back lip), arms out for balance.
            Pose p = OnBoard(b, kGround, 0.86, 8);
            p.yaw = (move == Move::BoardSlide ? 72 : -72) * Smooth(Lerp(0.6, 1, a));
            p.pivot = {0, kGround, 0};
            p.bodyTurn = (move == Move::BoardSlide ? -15 : 15) * a;
            HandsFromNeck(p, {0.2, -0.55, 1.75}, {-0.2, -0.6, -1.75});
            p.elbowBend = {Vec3{0, -1, 0.3}, Vec3{0, -1, -0.3}};
            return p;
        }
        case Move::NosePress:
        case Move::TailPress: {
            const bool nose = move == Move::NosePress;
            Pose p = OnBoard(b, kGround, 0.86, nose ? 26 : 0);
            p.pivot = {(nose ? 1 : -1) * b.length / 2, kGround, 0};
            p.rideAngle = (nose ? -13 : 13) * Lerp(0.5, 1, a);
            p.hip.x += nose ? 0.55 : -0.55;
            HandsFromNeck(p, Swing(nose ? 40 : 70, 0.85, 0.8), Swing(nose ? -50 : -10, 0.85, -0.8));
            return p;
        }
        case Move::FiveO:
        case Move::Krooks: {
            const bool five = move == Move::FiveO;
            Pose p = OnBoard(b, kGround, 0.88, five ? 2 : 24);
            p.rideAngle = (five ? 11 : -11) * Lerp(0.4, 1, a);
            p.rideYaw = five ? 0 : 18 * a;
            p.hip.x += five ? -0.45 : 0.45;
            HandsFromNeck(p, Swing(65, 0.85, 0.8), Swing(-30, 0.85, -0.8));
            return p;
        }
        default: {  // the plain grind: crouched along the rail, arms wide
            Pose p = OnBoard(b, kGround, Lerp(0.8, 0.86, a), 14);
            HandsFromNeck(p, {1.0, -0.3, 1.3}, {-1.0, -0.2, -1.3});
            p.elbowBend = {Vec3{0, -1, 0.4}, Vec3{0, -1, -0.4}};
            return p;
        }
    }
}

}  // namespace

Pose BoardPose(Ride ride, const FrameEntry& e) {
    const Board& b = ride == Ride::SnowSkate ? kSkate : kSnowboard;
    const double a = e.a;
    switch (e.move) {
        case Move::Stand: {
            Pose p = OnBoard(b, kGround, 0.95, 4);
            HandsFromNeck(p, Swing(8, 0.9, 0.48), Swing(-6, 0.9, -0.48));
            return p;
        }
        case Move::DropIn: {
            // Lean out over the drop, knees bending, arms coming forward.
            Pose p = OnBoard(b, kGround, Lerp(0.95, 0.8, a), Lerp(4, 28, a));
            p.hip.x += 0.3 * a;
            HandsFromNeck(p, Swing(Lerp(8, 70, a), 0.88, 0.5), Swing(Lerp(-6, 30, a), 0.88, -0.5));
            return p;
        }
        case Move::Push:
            return Push(b, a);
        case Move::Roll: {
            Pose p = OnBoard(b, kGround, 0.88, 14);
            HandsFromNeck(p, Swing(45, 0.85, 0.55), Swing(-35, 0.85, -0.55));
            return p;
        }
        case Move::Crouch: {
            Pose p = OnBoard(b, kGround, Lerp(0.85, 0.6, a), Lerp(16, 36, a));
            p.hip.x -= 0.2 * a;
            p.headNod = 10 * a;
            HandsFromNeck(p, Swing(Lerp(50, 80, a), 0.85, 0.6), Swing(Lerp(-30, 20, a), 0.85, -0.6));
            return p;
        }
        case Move::Victory:
            return Victory(b, a);
        case Move::TakeOff: {
            // Crouched with the arms back, then springing up with the arms swinging forward.
            Pose p = OnBoard(b, kGround, Lerp(0.62, 0.97, a), Lerp(32, 10, a));
            HandsFromNeck(p, Swing(Lerp(-45, 80, a), 0.88, 0.55), Swing(Lerp(-60, 50, a), 0.88, -0.55));
            return p;
        }
        case Move::Grind5050:
        case Move::BoardSlide:
        case Move::LipSlide:
        case Move::NosePress:
        case Move::TailPress:
        case Move::FiveO:
        case Move::Krooks:
            return Grind(b, e.move, a);
        default:
            return Trick(b, e.move, a);
    }
}

}  // namespace artgen::poses
