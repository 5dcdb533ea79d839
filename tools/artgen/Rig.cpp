#include "Rig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "RiderGeometry.h"

namespace artgen::rig {

Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(const Vec3& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}
Vec3 Normalised(const Vec3& a) {
    const double l = Length(a);
    return l > 1e-12 ? a * (1.0 / l) : Vec3{0, 1, 0};
}

namespace {

constexpr double kDeg = std::numbers::pi / 180;
// The picture looks down on the rider by this much, so the tops of boards and wheels show.
constexpr double kElevation = 10 * kDeg;
constexpr double kOutline = 0.1;  // outline thickness, world units
const Rgba kInk = Hex(0x14202e);

Vec3 RotX(const Vec3& v, double deg) {
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
Vec3 RotY(const Vec3& v, double deg) {  // positive turns +x towards the viewer (+z)
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}
Vec3 RotZ(const Vec3& v, double deg) {  // positive turns +x towards +y (counter-clockwise)
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// Rodrigues' rotation of v about the unit axis k.
Vec3 RotAxis(const Vec3& v, const Vec3& k, double deg) {
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

// An orthonormal frame: origin and axes.
struct Frame {
    Vec3 o, ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};
    Vec3 operator()(const Vec3& p) const { return o + ax * p.x + ay * p.y + az * p.z; }
    Vec3 Dir(const Vec3& d) const { return ax * d.x + ay * d.y + az * d.z; }
};

Frame RideFrame(const Pose& pose) {
    // Roll turns the ride about a line through its middle (pose.rollCentre above its underside).
    auto orient = [&](const Vec3& v) {
        return RotZ(RotY(RotX(v, pose.rideRoll), pose.rideYaw), pose.rideAngle);
    };
    auto unrolled = [&](const Vec3& v) { return RotZ(RotY(v, pose.rideYaw), pose.rideAngle); };
    const Vec3 centre{0, pose.rollCentre, 0};
    const Vec3 origin = pose.ridePos + unrolled(centre) - orient(centre);
    return {origin, orient({1, 0, 0}), orient({0, 1, 0}), orient({0, 0, 1})};
}

// Group frame -> picture space (x right, y up, z towards the viewer), before the ground snap.
struct View {
    const Pose& pose;
    Vec3 operator()(const Vec3& g) const {
        Vec3 p = pose.pivot + RotZ(RotY(g - pose.pivot, pose.yaw), pose.pitch) + pose.offset;
        const double y0 = rider::kGroundLineLocalY;
        const double c = std::cos(kElevation), s = std::sin(kElevation);
        return {p.x, y0 + (p.y - y0) * c - p.z * s, (p.y - y0) * s + p.z * c};
    }
    Vec3 Dir(const Vec3& d) const { return (*this)(d) - (*this)({0, 0, 0}); }
};

struct P2 {
    double x, y;
};

// One drawing primitive, in picture space. Primitives of a part are drawn layer by layer; within
// a layer all outlines go down first and then all fills, so touching pieces of one colour merge.
struct Prim {
    enum class Kind { Stroke, Fill, Dot } kind = Kind::Fill;
    std::vector<P2> pts;  // Dot: pts[0] is the centre
    double width = 0;     // Stroke: line width; Dot: radius
    Rgba colour;
    double outline = kOutline;
    int layer = 0;
    bool closed = false;
};

struct Part {
    double depth = 0;
    std::vector<Prim> prims;
};

P2 Flat(const Vec3& v) {
    return {v.x, v.y};
}

class Scene {
public:
    explicit Scene(const Pose& pose) : view_(pose) {}
    const View& view() const { return view_; }

    Part& NewPart(double depth) {
        parts_.push_back({depth, {}});
        return parts_.back();
    }
    // The underside of a ride as a closed loop of picture-space points (a board's bottom outline,
    // the sled's floor, a tyre); the ground snap looks for the lowest of them.
    void AddContactLoop(std::vector<Vec3> loop) { contacts_.push_back(std::move(loop)); }

    void Stroke(Part& part, std::vector<Vec3> pts, double width, const Rgba& colour, int layer = 0,
                double outline = kOutline) {
        Prim p;
        p.kind = Prim::Kind::Stroke;
        for (const Vec3& v : pts)
            p.pts.push_back(Flat(v));
        p.width = width;
        p.colour = colour;
        p.outline = outline;
        p.layer = layer;
        part.prims.push_back(std::move(p));
    }
    void Fill(Part& part, std::vector<P2> pts, const Rgba& colour, int layer = 0, double outline = kOutline) {
        Prim p;
        p.kind = Prim::Kind::Fill;
        p.pts = std::move(pts);
        p.colour = colour;
        p.outline = outline;
        p.layer = layer;
        p.closed = true;
        part.prims.push_back(std::move(p));
    }
    void Dot(Part& part, const Vec3& centre, double radius, const Rgba& colour, int layer = 0,
             double outline = kOutline) {
        Prim p;
        p.kind = Prim::Kind::Dot;
        p.pts = {Flat(centre)};
        p.width = radius;
        p.colour = colour;
        p.outline = outline;
        p.layer = layer;
        part.prims.push_back(std::move(p));
    }

    // The lowest point of the undersides, or NaN when there is none. With `atCentre`, the lowest
    // point where the loops cross the cell's centre line (x = 0), when any does.
    double LowestContact(bool atCentre) const {
        double lowest = std::numeric_limits<double>::quiet_NaN();
        auto take = [&](double y) {
            if (std::isnan(lowest) || y < lowest) lowest = y;
        };
        if (atCentre) {
            for (const auto& loop : contacts_)
                for (std::size_t i = 0; i < loop.size(); ++i) {
                    const Vec3& a = loop[i];
                    const Vec3& b = loop[(i + 1) % loop.size()];
                    if ((a.x <= 0) != (b.x <= 0)) take(a.y + (b.y - a.y) * (0 - a.x) / (b.x - a.x));
                }
            if (!std::isnan(lowest)) return lowest;
        }
        for (const auto& loop : contacts_)
            for (const Vec3& v : loop)
                take(v.y);
        return lowest;
    }

    void Draw(cairo_t* cr, double cellX, double cellY, double shiftY) {
        std::stable_sort(parts_.begin(), parts_.end(),
                         [](const Part& a, const Part& b) { return a.depth < b.depth; });
        auto px = [&](const P2& p) {
            return P2{cellX + rider::PixelX(p.x), cellY + rider::PixelY(p.y + shiftY)};
        };
        const double s = rider::kPixelsPerUnit;
        for (const Part& part : parts_) {
            int maxLayer = 0;
            for (const Prim& p : part.prims)
                maxLayer = std::max(maxLayer, p.layer);
            for (int layer = 0; layer <= maxLayer; ++layer) {
                for (int pass = 0; pass < 2; ++pass) {
                    for (const Prim& p : part.prims) {
                        if (p.layer != layer || p.pts.empty()) continue;
                        if (pass == 0 && p.outline <= 0) continue;
                        cairo_new_path(cr);
                        if (p.kind == Prim::Kind::Dot) {
                            const P2 c = px(p.pts[0]);
                            Circle(cr, c.x, c.y, p.width * s + (pass == 0 ? p.outline * s : 0));
                            SetColor(cr, pass == 0 ? kInk : p.colour);
                            cairo_fill(cr);
                            continue;
                        }
                        const P2 first = px(p.pts[0]);
                        cairo_move_to(cr, first.x, first.y);
                        for (std::size_t i = 1; i < p.pts.size(); ++i) {
                            const P2 q = px(p.pts[i]);
                            cairo_line_to(cr, q.x, q.y);
                        }
                        if (p.pts.size() == 1) cairo_line_to(cr, first.x + 0.01, first.y);
                        if (p.closed) cairo_close_path(cr);
                        if (p.kind == Prim::Kind::Stroke) {
                            cairo_set_line_width(cr, (p.width + (pass == 0 ? 2 * p.outline : 0)) * s);
                            SetColor(cr, pass == 0 ? kInk : p.colour);
                            cairo_stroke(cr);
                        } else if (pass == 0) {
                            cairo_set_line_width(cr, 2 * p.outline * s);
                            SetColor(cr, kInk);
                            cairo_stroke(cr);
                        } else {
                            SetColor(cr, p.colour);
                            cairo_fill(cr);
                        }
                    }
                }
            }
        }
    }

private:
    View view_;
    std::vector<Part> parts_;
    std::vector<std::vector<Vec3>> contacts_;
};

// Two-bone reach: the middle joint and the end point for a chain from root towards target.
void Reach(const Vec3& root, const Vec3& target, double a, double b, const Vec3& bend, Vec3& mid, Vec3& end) {
    Vec3 d = target - root;
    double l = Length(d);
    const Vec3 dir = l > 1e-9 ? d * (1 / l) : Vec3{0, -1, 0};
    l = std::clamp(l, std::abs(a - b) + 1e-3, a + b - 1e-3);
    end = root + dir * l;
    Vec3 p = bend - dir * Dot(bend, dir);
    if (Length(p) < 1e-6) p = Cross(dir, {0, 0, 1});
    p = Normalised(p);
    const double cosA = std::clamp((a * a + l * l - b * b) / (2 * a * l), -1.0, 1.0);
    mid = root + dir * (a * cosA) + p * (a * std::sqrt(1 - cosA * cosA));
}

// Hull of points (monotone chain), for round shapes seen at an angle.
std::vector<P2> Hull(std::vector<P2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    auto cross = [](const P2& o, const P2& a, const P2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<P2> h(2 * pts.size());
    std::size_t k = 0;
    for (const P2& p : pts) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0)
            --k;
        h[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// ---- Rides.

// A board-like plate seen from any side: the side strips, then whichever face looks at the
// viewer. `outline(t)` walks round the plate's top-view outline (x along, z across) for t in
// [0, 1); `rise(x)` lifts the nose and tail.
void Plate(Scene& sc, Part& part, const Frame& f, double thickness,
           const std::function<Vec3(double)>& outline, int samples, const Rgba& deck, const Rgba& base,
           const Rgba& edge, int layer, bool contact) {
    const View& v = sc.view();
    std::vector<Vec3> bottom, top;
    for (int i = 0; i < samples; ++i) {
        const Vec3 p = outline(static_cast<double>(i) / samples);
        bottom.push_back(v(f(p)));
        top.push_back(v(f(p + Vec3{0, thickness, 0})));
    }
    if (contact) sc.AddContactLoop(bottom);
    for (int i = 0; i < samples; ++i) {
        const int j = (i + 1) % samples;
        sc.Fill(part, {Flat(bottom[i]), Flat(bottom[j]), Flat(top[j]), Flat(top[i])}, edge, layer);
    }
    // The face towards the viewer: the deck when the ride's up axis points at us.
    const Vec3 up = v.Dir(f.Dir({0, 1, 0}));
    std::vector<P2> face;
    for (const Vec3& p : (up.z >= 0 ? top : bottom))
        face.push_back(Flat(p));
    sc.Fill(part, face, up.z >= 0 ? deck : base, layer + 1);
}

// Top-view outline of a board: straight sides with round ends, `length` x `width`.
std::function<Vec3(double)> BoardOutline(double length, double width, double kick, double kickStart) {
    return [=](double t) {
        // Walk: along the near side from tail to nose, round the nose, back along the far side.
        const double half = length / 2, r = width / 2, straight = half - r;
        const double perimeter = 4 * straight + 2 * std::numbers::pi * r;
        double d = t * perimeter;
        double x, z;
        if (d < 2 * straight) {
            x = -straight + d, z = r;
        } else if ((d -= 2 * straight) < std::numbers::pi * r) {
            const double a = d / r;
            x = straight + r * std::sin(a), z = r * std::cos(a);
        } else if ((d -= std::numbers::pi * r) < 2 * straight) {
            x = straight - d, z = -r;
        } else {
            const double a = (d - 2 * straight) / r;
            x = -straight - r * std::sin(a), z = -r * std::cos(a);
        }
        const double over = std::max(0.0, std::abs(x) - kickStart) / (half - kickStart);
        return Vec3{x, kick * over * over, z};
    };
}

void DrawSnowboard(Scene& sc, const Pose& pose, const Look& look) {
    const Frame f = RideFrame(pose);
    const View& v = sc.view();
    Part& part = sc.NewPart(v(f({0, 0, 0})).z - 0.05);
    Plate(sc, part, f, size::kBoardThickness, BoardOutline(size::kBoardLength, 1.0, 0.42, 1.7), 64,
          look.rideMain, look.rideBase, Darker(look.rideMain, 0.45), 0, true);
    const Vec3 up = v.Dir(f.Dir({0, 1, 0}));
    if (up.z >= 0) {  // bindings on the deck
        for (double x : {-1.0, 1.0})
            sc.Stroke(part, {v(f({x, 0.3, -0.38})), v(f({x, 0.3, 0.38}))}, 0.3, look.rideTrim, 2);
    } else {  // a stripe along the base
        sc.Stroke(part, {v(f({-1.9, -0.01, 0})), v(f({1.9, -0.01, 0}))}, 0.3, look.rideTrim, 2, 0);
    }
}

void DrawSnowSkate(Scene& sc, const Pose& pose, const Look& look) {
    const Frame f = RideFrame(pose);
    const View& v = sc.view();
    Part& part = sc.NewPart(v(f({0, 0, 0})).z - 0.05);
    // The runner underneath, two risers, and the kicked deck on top.
    Plate(sc, part, f, 0.13, BoardOutline(3.0, 0.5, 0.12, 1.0), 40, Hex(0xd9dee6), Hex(0x8d96a3),
          Hex(0x59626f), 0, true);
    for (double x : {-0.95, 0.95})
        sc.Stroke(part, {v(f({x, 0.12, 0})), v(f({x, 0.42, 0}))}, 0.22, Hex(0x59626f), 2);
    const Frame deck{f({0, 0.42, 0}), f.ax, f.ay, f.az};
    Plate(sc, part, deck, 0.14, BoardOutline(size::kSkateLength, 0.9, 0.5, 1.25), 56, Hex(0x2b2f36),
          look.rideMain, look.rideBase, 3, false);
    const Vec3 up = v.Dir(f.Dir({0, 1, 0}));
    if (up.z < 0)
        sc.Stroke(part, {v(deck({-1.2, -0.01, 0})), v(deck({1.2, -0.01, 0}))}, 0.3, look.rideTrim, 5, 0);
}

void DrawSkis(Scene& sc, const Pose& pose, const Look& look, const std::array<Vec3, 2>& soles) {
    const Frame rf = RideFrame(pose);
    const View& v = sc.view();
    for (int i = 0; i < 2; ++i) {
        // Each ski runs through its boot, turned from the ride's direction by its own angles.
        auto orient = [&](const Vec3& d) { return RotZ(RotY(rf.Dir(d), pose.skiYaw[i]), pose.skiPitch[i]); };
        const Vec3 up = orient({0, 1, 0});
        const Frame f{soles[i] - up * 0.12, orient({1, 0, 0}), up, orient({0, 0, 1})};
        Part& part = sc.NewPart(v(f({0, 0, 0})).z - 0.06);
        auto ski = [](double t) {
            const double len = size::kSkiLength, w = 0.34;
            // A long slim outline whose tip curls up; the tail rises a little.
            double x, z;
            if (t < 0.5) {
                x = -len / 2 + len * (t / 0.5);
                z = w / 2;
            } else {
                x = len / 2 - len * ((t - 0.5) / 0.5);
                z = -w / 2;
            }
            const double tip = std::max(0.0, x - 2.3) / (len / 2 - 2.3);
            const double tail = std::max(0.0, -x - 2.8) / (len / 2 - 2.8);
            return Vec3{x, 0.55 * tip * tip + 0.18 * tail * tail, z};
        };
        Plate(sc, part, f, 0.12, ski, 48, look.rideMain, look.rideBase, Darker(look.rideMain, 0.4), 0, true);
        sc.Stroke(part, {v(f({-0.45, 0.2, 0})), v(f({0.45, 0.2, 0}))}, 0.26, look.rideTrim, 2);
    }
}

void DrawSled(Scene& sc, const Pose& pose, const Look& look) {
    const Frame f = RideFrame(pose);
    const View& v = sc.view();
    constexpr int n = 48;
    std::vector<Vec3> rim, floor;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        rim.push_back(
            v(f({size::kSledRadius * std::cos(a), size::kSledRim, size::kSledRadius * std::sin(a)})));
        floor.push_back(v(f({1.15 * std::cos(a), 0.0, 1.15 * std::sin(a)})));
    }
    sc.AddContactLoop(floor);
    // Behind the rider: the whole bowl and its inside; in front: the near wall and rim.
    Part& back = sc.NewPart(-100);
    std::vector<P2> all;
    for (const Vec3& p : rim)
        all.push_back(Flat(p));
    for (const Vec3& p : floor)
        all.push_back(Flat(p));
    sc.Fill(back, Hull(all), look.rideMain);
    std::vector<P2> inside;
    for (const Vec3& p : rim)
        inside.push_back(Flat(p));
    sc.Fill(back, inside, Darker(look.rideMain, 0.35), 1);
    // The near half: rim points facing the viewer, then the floor back the other way.
    const Vec3 centre = v(f({0, 0.3, 0}));
    std::vector<P2> wall;
    int start = 0;
    for (int i = 0; i < n; ++i)
        if (rim[i].z < centre.z && rim[(i + 1) % n].z >= centre.z) start = (i + 1) % n;
    std::vector<int> near;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (rim[i].z < centre.z) break;
        near.push_back(i);
    }
    if (near.size() >= 2) {
        for (int i : near)
            wall.push_back(Flat(rim[i]));
        for (auto it = near.rbegin(); it != near.rend(); ++it)
            wall.push_back(Flat(floor[*it]));
        Part& front = sc.NewPart(centre.z + 0.36);
        sc.Fill(front, Hull(wall), look.rideMain);
        std::vector<Vec3> lip;
        for (int i : near)
            lip.push_back(rim[i]);
        sc.Stroke(front, lip, 0.16, look.rideTrim, 1);
    }
}

// The bike's points in its own frame, before barspin and tailwhip.
namespace bike {
const double r = size::kWheelRadius, hb = size::kWheelBase / 2;
const Vec3 kRearHub{-hb, r, 0}, kFrontHub{hb, r, 0}, kCrank{-0.15, r - 0.05, 0}, kSeatTop{-0.6, r + 1.15, 0},
    kSaddle{-0.72, r + 1.32, 0}, kHeadTop{1.28, r + 1.22, 0}, kHeadBottom{1.45, r + 0.78, 0},
    kBarCentre{1.08, r + 1.75, 0};
const Vec3 kSteer = Normalised(kHeadTop - kHeadBottom);
}  // namespace bike

Vec3 Steered(const Vec3& p, double deg) {
    return bike::kHeadBottom + RotAxis(p - bike::kHeadBottom, bike::kSteer, deg);
}

}  // namespace

Vec3 BikePedal(const Pose& pose, int side) {
    const double a = (pose.crank + (side == 0 ? 0 : 180)) * kDeg;
    const Vec3 p = bike::kCrank + Vec3{0.5 * std::cos(a), 0.5 * std::sin(a), side == 0 ? 0.32 : -0.32};
    return Steered(p, pose.frameWhip);
}

Vec3 BikeGrip(const Pose& pose, int side) {
    return Steered(bike::kBarCentre + Vec3{-0.15, 0.05, side == 0 ? 0.62 : -0.62}, pose.barSpin);
}

namespace {

void DrawBike(Scene& sc, const Pose& pose, const Look& look) {
    const Frame f = RideFrame(pose);
    const View& v = sc.view();
    using namespace bike;
    auto rear = [&](const Vec3& p) { return v(f(Steered(p, pose.frameWhip))); };
    auto front = [&](const Vec3& p) { return v(f(Steered(p, pose.barSpin))); };
    auto fixed = [&](const Vec3& p) { return v(f(p)); };
    const Rgba frameColour = look.rideMain, tyre = look.rideBase, metal = Hex(0xc9d0da);

    auto wheel = [&](const Vec3& hub, const std::function<Vec3(const Vec3&)>& place) {
        std::vector<Vec3> tyreRing, rimRing, outer;
        for (int i = 0; i < 32; ++i) {
            const double a = 2 * std::numbers::pi * i / 32;
            tyreRing.push_back(place(hub + Vec3{(r - 0.1) * std::cos(a), (r - 0.1) * std::sin(a), 0}));
            rimRing.push_back(place(hub + Vec3{0.78 * std::cos(a), 0.78 * std::sin(a), 0}));
            // The tyre's outer edge is where the wheel meets the ground.
            outer.push_back(place(hub + Vec3{r * std::cos(a), r * std::sin(a), 0}));
        }
        sc.AddContactLoop(outer);
        const Vec3 c = place(hub);
        Part& part = sc.NewPart(c.z - 0.02);
        tyreRing.push_back(tyreRing.front());
        rimRing.push_back(rimRing.front());
        sc.Stroke(part, tyreRing, 0.2, tyre);
        sc.Stroke(part, rimRing, 0.07, metal, 1, 0.04);
        for (int i = 0; i < 6; ++i) {
            const double a = std::numbers::pi * i / 3 + 0.3;
            sc.Stroke(part, {c, place(hub + Vec3{0.78 * std::cos(a), 0.78 * std::sin(a), 0})}, 0.035, metal,
                      1, 0);
        }
        sc.Dot(part, c, 0.12, metal, 2, 0.04);
    };
    wheel(kRearHub, [&](const Vec3& p) { return rear(p); });
    wheel(kFrontHub, [&](const Vec3& p) { return front(p); });

    // Frame tubes (they turn with a tailwhip), saddle, fork, bars and stem (they turn with a barspin).
    Part& frame = sc.NewPart(fixed({0, r, 0}).z);
    sc.Stroke(frame, {rear(kRearHub), rear(kCrank), rear(kSeatTop), rear(kRearHub)}, 0.16, frameColour);
    sc.Stroke(frame, {rear(kCrank), fixed(kHeadBottom)}, 0.2, frameColour);
    sc.Stroke(frame, {rear(kSeatTop), fixed(kHeadTop)}, 0.18, frameColour);
    sc.Stroke(frame, {fixed(kHeadBottom), fixed(kHeadTop)}, 0.24, frameColour);
    sc.Stroke(frame, {rear(kSeatTop), rear(kSaddle)}, 0.1, metal, 1);
    sc.Stroke(frame, {rear(kSaddle + Vec3{-0.32, 0, 0}), rear(kSaddle + Vec3{0.3, 0.02, 0})}, 0.2,
              Hex(0x23262c), 2);
    sc.Stroke(frame, {front(kHeadBottom), front(kFrontHub)}, 0.14, metal, 3);
    sc.Stroke(frame, {front(kHeadTop), front(kBarCentre)}, 0.12, metal, 3);
    sc.Dot(frame, rear(kCrank), 0.24, metal, 4, 0.05);
    // Pegs on both hubs.
    for (double z : {0.18, -0.18}) {
        sc.Stroke(frame, {rear(kRearHub + Vec3{0, 0, z}), rear(kRearHub + Vec3{0, 0, z * 2.2})}, 0.14, metal,
                  5);
        sc.Stroke(frame, {front(kFrontHub + Vec3{0, 0, z}), front(kFrontHub + Vec3{0, 0, z * 2.2})}, 0.14,
                  metal, 5);
    }
    // Handlebars: a cross bar between the grips.
    Part& bars = sc.NewPart(front(kBarCentre).z + 0.01);
    sc.Stroke(bars, {v(f(BikeGrip(pose, 0))), front(kBarCentre), v(f(BikeGrip(pose, 1)))}, 0.1, metal);
    for (int s = 0; s < 2; ++s)
        sc.Dot(bars, v(f(BikeGrip(pose, s))), 0.09, Hex(0x23262c), 1, 0.03);
    // Cranks and pedals, one each side.
    for (int s = 0; s < 2; ++s) {
        const Vec3 pedal = v(f(BikePedal(pose, s)));
        Part& crank = sc.NewPart(pedal.z);
        sc.Stroke(crank, {rear(kCrank + Vec3{0, 0, s == 0 ? 0.25 : -0.25}), pedal}, 0.1, metal);
        sc.Stroke(crank, {pedal + Vec3{-0.17, 0, 0}, pedal + Vec3{0.17, 0, 0}}, 0.11, Hex(0x23262c), 1, 0.03);
    }
}

// ---- The figure.

struct Body {
    Vec3 hip, neck, head, spine, forward, side;
    std::array<Vec3, 2> hipJoint, shoulder, knee, ankle, elbow, wrist;
    Vec3 face;  // direction the face looks (group frame)
};

Vec3 Resolve(const Target& t, const Frame& ride) {
    return t.frame == Target::Frame::Ride ? ride(t.point) : t.point;
}

Body PoseBody(const Pose& pose, const Frame& ride, std::array<Vec3, 2>& soles) {
    Body b;
    b.hip = pose.hip;
    auto turn = [&](const Vec3& d) { return RotY(d, pose.bodyTurn); };
    b.spine = turn(RotZ({0, 1, 0}, -pose.lean));
    b.forward = turn(RotZ({1, 0, 0}, -pose.lean));
    b.side = turn({0, 0, 1});
    b.neck = b.hip + b.spine * size::kSpine;
    const double nod = pose.headNod * kDeg;
    const Vec3 headUp = b.spine * std::cos(nod) - b.forward * std::sin(nod);
    b.head = b.neck + headUp * (size::kHeadRadius + 0.18);
    b.face = b.forward * std::cos(nod) + b.spine * std::sin(nod);
    for (int i = 0; i < 2; ++i) {
        const double sideSign = i == 0 ? 1 : -1;
        b.hipJoint[i] = b.hip + Vec3{0, 0, sideSign * size::kHipHalf};
        b.shoulder[i] = b.neck - b.spine * 0.22 + b.side * (sideSign * size::kShoulderHalf);
        // Feet: the target is the sole; the ankle sits above it along the ride's up direction
        // (or straight up for a free foot).
        const Vec3 sole = Resolve(pose.feet[i], ride);
        const Vec3 up = pose.feet[i].frame == Target::Frame::Ride ? ride.ay : Vec3{0, 1, 0};
        Reach(b.hipJoint[i], sole + up * size::kAnkle, size::kThigh, size::kShin, pose.kneeBend[i], b.knee[i],
              b.ankle[i]);
        soles[i] = b.ankle[i] - up * size::kAnkle;
        Reach(b.shoulder[i], Resolve(pose.hands[i], ride), size::kUpperArm, size::kForearm, pose.elbowBend[i],
              b.elbow[i], b.wrist[i]);
    }
    return b;
}

void DrawHead(Scene& sc, const Body& b, const Look& look) {
    const View& v = sc.view();
    const Vec3 c = v(b.head);
    const double r = size::kHeadRadius;
    const Vec3 face = Normalised(v.Dir(b.face));
    const Vec3 up = Normalised(v.Dir(b.spine));
    Part& part = sc.NewPart(c.z + 0.02);
    // Neck, then the head.
    sc.Stroke(part, {v(b.neck - b.spine * 0.1), v(b.neck + b.spine * 0.3)}, size::kNeckWidth, look.skin);
    if (look.ponytail) {  // hair tied back, swinging behind the head
        const Vec3 back = c - face * (r * 0.9) - up * (r * 0.1);
        sc.Stroke(part,
                  {c - face * (r * 0.5) + up * (r * 0.2), back, back - up * (r * 0.9) - face * (r * 0.3)},
                  0.34, look.hair, 0);
    }
    sc.Dot(part, c, r, look.skin, 1);
    // The hat covers the top of the head: the circle above a line tilted with the head.
    const double a0 = std::atan2(up.y, up.x);
    const bool helmet = look.headwear == Look::Headwear::Helmet;
    const double spread = helmet ? 1.75 : (look.headwear == Look::Headwear::Cap ? 1.35 : 1.22);
    const double rr = r + (helmet ? 0.08 : 0.04);
    auto arc = [&](double from, double to, std::vector<P2>& out) {
        for (int i = 0; i <= 12; ++i) {
            const double a = from + (to - from) * i / 12;
            out.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
        }
    };
    std::vector<P2> cap;
    arc(a0 - spread, a0 + spread, cap);
    sc.Fill(part, cap, look.hat, 2);
    if (look.headwear == Look::Headwear::Beanie || look.headwear == Look::Headwear::BobbleHat) {
        // The turned-up band along the hat's lower edge.
        const double hc = rr * std::cos(spread);
        const double top = std::acos(std::min(1.0, (hc + 0.16) / rr));
        std::vector<P2> band;
        arc(a0 - spread, a0 - top, band);
        arc(a0 + top, a0 + spread, band);
        sc.Fill(part, band, look.hatTrim, 3);
        if (look.headwear == Look::Headwear::BobbleHat)
            sc.Dot(part, c + up * (r + 0.2), 0.24, look.hatTrim, 3);
    }
    if (look.headwear == Look::Headwear::Cap && face.z > -0.6) {  // a peak towards the face
        const Vec3 base = c + up * (r * 0.45);
        sc.Fill(part,
                {Flat(base + face * (r * 0.2)), Flat(base + face * (r * 1.35) - up * 0.05),
                 Flat(base + face * (r * 1.2) - up * 0.16), Flat(base - up * 0.12)},
                look.hatTrim, 3);
    }
    // The face side: goggles, or an eye, when the face is towards us or in profile.
    if (face.z > -0.35) {
        const Vec3 side = Normalised(Cross(up, Vec3{0, 0, 1}));  // across the face on the picture
        const double across = 0.35 + 0.55 * std::max(0.0, face.z);
        const Vec3 centre = c + Vec3{face.x, face.y, 0} * (r * 0.62) + up * (r * 0.12);
        if (look.goggles) {
            const Vec3 hw = side * (r * across * 0.9), hh = up * (r * 0.24);
            sc.Fill(part,
                    {Flat(centre - hw - hh), Flat(centre + hw - hh), Flat(centre + hw + hh),
                     Flat(centre - hw + hh)},
                    Hex(0xffb84d), 4, 0.07);
            const Vec3 lens = centre + up * (r * 0.05);
            sc.Fill(part,
                    {Flat(lens - hw * 0.8 - hh * 0.55), Flat(lens + hw * 0.8 - hh * 0.55),
                     Flat(lens + hw * 0.8 + hh * 0.45), Flat(lens - hw * 0.8 + hh * 0.45)},
                    Hex(0x3aa0d8), 5, 0);
        } else {
            sc.Dot(part, centre + up * 0.02, 0.085, kInk, 4, 0);
            if (face.z > 0.5) sc.Dot(part, centre + up * 0.02 - side * 0.3, 0.085, kInk, 4, 0);
        }
    }
}

void DrawFigure(Scene& sc, const Body& b, const Pose& pose, const Look& look) {
    const View& v = sc.view();
    for (int i = 0; i < 2; ++i) {
        // Legs: thigh and shin in one colour, the boot along the foot.
        const Vec3 hip = v(b.hipJoint[i]), knee = v(b.knee[i]), ankle = v(b.ankle[i]);
        Part& leg = sc.NewPart((hip.z + knee.z + ankle.z) / 3);
        sc.Stroke(leg, {hip, knee}, size::kThighWidth, look.trousers);
        sc.Stroke(leg, {knee, ankle}, size::kShinWidth, look.trousers);
        Vec3 footDir = pose.feet[i].frame == Target::Frame::Ride ? RideFrame(pose).ax : Vec3{1, 0, 0};
        Vec3 footUp = pose.feet[i].frame == Target::Frame::Ride ? RideFrame(pose).ay : Vec3{0, 1, 0};
        if (pose.feet[i].frame == Target::Frame::Group) {
            // A free foot points along the shin's forward side.
            const Vec3 shin = Normalised(b.ankle[i] - b.knee[i]);
            footDir = Normalised(Cross(Vec3{0, 0, 1}, shin) * -1.0);
            footUp = shin * -1.0;
        }
        const Vec3 heel = b.ankle[i] - footDir * 0.24 - footUp * 0.11;
        const Vec3 toe = b.ankle[i] + footDir * 0.46 - footUp * 0.15;
        sc.Stroke(leg, {v(heel), v(toe)}, size::kBootWidth, look.boots, 1);
        // Arms: sleeve to the wrist, a glove at the end.
        const Vec3 sh = v(b.shoulder[i]), el = v(b.elbow[i]), wr = v(b.wrist[i]);
        Part& arm = sc.NewPart((sh.z + el.z + wr.z) / 3 + 0.03);
        sc.Stroke(arm, {sh, el, wr}, size::kArmWidth, look.sleeve);
        sc.Dot(arm, wr, size::kHandRadius * (pose.openHands ? 1.15 : 1.0), look.gloves, 1);
    }
    // Torso: hips in the trousers' colour under the jacket.
    const Vec3 hip = v(b.hip), mid = v(b.hip + b.spine * 0.35), neck = v(b.neck);
    Part& torso = sc.NewPart(hip.z + 0.01);
    sc.Stroke(torso, {v(b.hip - b.spine * 0.05), mid}, size::kHipWidth, look.trousers);
    sc.Stroke(torso, {mid, neck}, size::kTorsoWidth, look.jacket);
    if (look.stripe.a > 0) {
        const Vec3 a = b.hip + b.spine * 1.25;
        sc.Stroke(torso, {v(a - b.forward * 0.42), v(a + b.forward * 0.42)}, 0.24, look.stripe, 1, 0);
    }
    DrawHead(sc, b, look);
    if (look.ride == RideKind::Skis) {
        for (int i = 0; i < 2; ++i) {
            const double a = pose.poleAngle[i] * kDeg;
            const Vec3 down = RotY(Vec3{-std::sin(a), -std::cos(a), 0}, pose.bodyTurn);
            const Vec3 top = b.wrist[i] - down * 0.25, tip = b.wrist[i] + down * 3.1;
            Part& pole = sc.NewPart(v(b.wrist[i]).z + 0.02);
            sc.Stroke(pole, {v(top), v(tip)}, 0.09, Hex(0xc9d0da), 0, 0.05);
            sc.Stroke(pole, {v(tip - down * 0.4 - Vec3{0.18, 0, 0}), v(tip - down * 0.4 + Vec3{0.18, 0, 0})},
                      0.07, Hex(0x23262c), 1, 0.03);
        }
    }
}

}  // namespace

void DrawRider(cairo_t* cr, double cellX, double cellY, const Look& look, const Pose& pose, Snap snap,
               double groundAbove) {
    Scene sc(pose);
    const Frame ride = RideFrame(pose);
    std::array<Vec3, 2> soles;
    const Body body = PoseBody(pose, ride, soles);
    switch (look.ride) {
        case RideKind::Snowboard:
            DrawSnowboard(sc, pose, look);
            break;
        case RideKind::SnowSkate:
            DrawSnowSkate(sc, pose, look);
            break;
        case RideKind::Skis:
            DrawSkis(sc, pose, look, soles);
            break;
        case RideKind::Sled:
            DrawSled(sc, pose, look);
            break;
        case RideKind::Bmx:
            DrawBike(sc, pose, look);
            break;
    }
    DrawFigure(sc, body, pose, look);
    // The snap puts the outside of the underside's outline on the line.
    double shift = 0;
    const double lowest = sc.LowestContact(snap == Snap::Centre);
    if (snap != Snap::None && !std::isnan(lowest))
        shift = rider::kGroundLineLocalY + groundAbove - (lowest - kOutline);
    Saved s(cr);
    // Each frame stays inside its own cell, clear of the edge (the sheet is sampled with linear
    // filtering and the neighbouring frames are right beside it).
    cairo_rectangle(cr, cellX + 1, cellY + 1, kCellPixels - 2, kCellPixels - 2);
    cairo_clip(cr);
    sc.Draw(cr, cellX, cellY, shift);
}

}  // namespace artgen::rig
