// The rider rig: a posed skeleton (hips, spine, head, arms and legs with hands and feet) standing
// on, sitting in or riding one of the six rides, drawn with Cairo in a flat style with outlines.
//
// Poses are data. A pose places the body and the ride in a "group" frame (world units, x forward,
// y up, z towards the viewer), and the group is then turned about the vertical axis (spins), tilted
// in the picture plane (leans and presses) and moved. Arms and legs reach their hand and foot
// targets by two-bone inverse kinematics, so a foot can simply be put on a binding and a hand on
// the board's nose. The picture is a slightly elevated orthographic view, so boards, wheels and
// bodies turning through a spin are foreshortened correctly and near parts cover far ones.
#pragma once

#include <cairo.h>

#include <array>

#include "Canvas.h"

namespace artgen::rig {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, double s);
double Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
double Length(const Vec3& a);
Vec3 Normalised(const Vec3& a);

enum class RideKind { Snowboard, Sled, Skis, SnowSkate, Bmx };

// Where a hand or foot goes: a point of the group frame, or a point of the ride's own frame (so
// it follows the board, skis, sled or bike wherever they are turned).
struct Target {
    enum class Frame { Group, Ride } frame = Frame::Group;
    Vec3 point;
};
inline Target OnGroup(double x, double y, double z) {
    return {Target::Frame::Group, {x, y, z}};
}
inline Target OnRide(double x, double y, double z) {
    return {Target::Frame::Ride, {x, y, z}};
}

struct Pose {
    // The whole group: turned by `yaw` degrees about the vertical axis through `pivot` (0 = facing
    // +x, 90 = facing the viewer), then tilted by `pitch` degrees in the picture plane about the
    // same point (positive = nose up), then moved by `offset`.
    double yaw = 0, pitch = 0;
    Vec3 pivot{0, -3.0, 0};
    Vec3 offset;

    // The ride in the group frame: position of its reference point (board, skis and sled: the
    // middle of the underside; bike: the point on the ground between the wheels), in-plane angle,
    // turn about its own vertical axis (shove-its, tailwhips of the whole bike) and roll about its
    // length (kickflips).
    Vec3 ridePos{0, -3.6, 0};
    double rideAngle = 0, rideYaw = 0, rideRoll = 0;
    double rollCentre = 0.11;  // height of the roll axis above the underside
    // Bike only: the handlebars and fork turned about the steering axis (barspins), and the frame
    // with its back wheel turned the other way round the same axis (tailwhips); the crank angle.
    double barSpin = 0, frameWhip = 0, crank = 0;

    // The body in the group frame: the middle of the hips, the spine's lean forward from upright
    // (degrees), the spine's turn about the vertical axis relative to the group (the upper body
    // looking round), and the head's nod (positive = chin up).
    Vec3 hip{0, -0.6, 0};
    double lean = 8, bodyTurn = 0, headNod = 0;
    // Hand and foot targets, [0] = the near side (towards the viewer), [1] = the far side.
    std::array<Target, 2> hands{OnGroup(0.6, -0.4, 0.45), OnGroup(0.6, -0.4, -0.45)};
    std::array<Target, 2> feet{OnRide(1.0, 0.22, 0.15), OnRide(-1.0, 0.22, -0.15)};
    // Which way knees and elbows bend (group-frame directions; the bend happens in the plane
    // through the limb and this direction).
    std::array<Vec3, 2> kneeBend{Vec3{1, 0, 0.15}, Vec3{1, 0, -0.15}};
    std::array<Vec3, 2> elbowBend{Vec3{-0.3, -1, 0.4}, Vec3{-0.3, -1, -0.4}};
    // Skis only: each ski turned from the ride's direction in the picture plane (tip up) and
    // about the vertical axis; each ski is fixed under its foot.
    std::array<double, 2> skiPitch{0, 0}, skiYaw{0, 0};
    // The skier's poles: angle of each pole in the picture plane, measured from straight down,
    // positive = tip behind the rider.
    std::array<double, 2> poleAngle{35, 35};
    // Hands open (waving, balancing) rather than closed fists.
    bool openHands = false;
};

// The colours and gear of one rider.
struct Look {
    RideKind ride = RideKind::Snowboard;
    Rgba jacket, sleeve, trousers, boots, skin, gloves;
    enum class Headwear { Helmet, Beanie, BobbleHat, Cap } headwear = Headwear::Helmet;
    Rgba hat, hatTrim;
    bool goggles = true;
    Rgba hair;
    bool ponytail = false;
    Rgba stripe;  // a band across the chest (alpha 0: none)
    // The ride's colours: deck / frame, base / tyres, trim / graphics.
    Rgba rideMain, rideBase, rideTrim;
};

// How a drawn rider is set on the ground line: not at all (in the air), by the lowest point of the
// ride's underside, or by the lowest point of the underside on the cell's centre line.
enum class Snap { None, Lowest, Centre };

// Draws one rider in the cell whose top-left pixel is (cellX, cellY). With a snap, the whole figure
// is first moved up or down so that the ride's underside (its outline included) touches the line
// `groundAbove` world units above the rider geometry's ground line (0 for the ground itself).
void DrawRider(cairo_t* cr, double cellX, double cellY, const Look& look, const Pose& pose, Snap snap,
               double groundAbove = 0);

// Bike points in the ride frame for the current crank angle and barspin: the pedal and the
// handlebar grip on the near (0) or far (1) side.
Vec3 BikePedal(const Pose& pose, int side);
Vec3 BikeGrip(const Pose& pose, int side);

// Limb and body measures, in world units (a standing rider is about 7 units tall).
namespace size {
constexpr double kThigh = 1.65, kShin = 1.6, kUpperArm = 1.25, kForearm = 1.12, kSpine = 2.2;
constexpr double kAnkle = 0.32;  // ankle above the sole
constexpr double kHipHalf = 0.3, kShoulderHalf = 0.46, kHeadRadius = 0.68;
// Thicknesses of the drawn limbs and body.
constexpr double kThighWidth = 0.68, kShinWidth = 0.57, kArmWidth = 0.46, kTorsoWidth = 1.22,
                 kHipWidth = 1.08;
constexpr double kHandRadius = 0.24, kNeckWidth = 0.46, kBootWidth = 0.44;
constexpr double kBoardLength = 5.3, kBoardThickness = 0.22, kSkateLength = 4.1, kSkiLength = 6.4;
constexpr double kWheelRadius = 1.05, kWheelBase = 3.7;
constexpr double kSledRadius = 1.8, kSledRim = 0.85;  // rim radius and height
}  // namespace size

}  // namespace artgen::rig
