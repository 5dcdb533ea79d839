/*
 * Generates mountain and hill skylines as rows of screen y values and paints them with Cairo,
 * along with their snow, shading and pine trees. Scattered peaks become a mountain ridge; flank
 * shading needs the same peaks, width and baseY again, or the shade misses the summits. The
 * painters trace a ridge as a closed path, then fill it or clip to it. Random choices come from
 * the caller's Rng, so reordering the draws changes the picture.
 */
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
constexpr double kTau = 2 * std::numbers::pi;

// Rounding only absorbs floating-point error: width should be a whole multiple of step, or the
// wrapping interval differs in length from the others.
std::size_t SampleCount(double width, double step) {
    return static_cast<std::size_t>(std::lround(width / step));
}
}  // namespace

double Ridge::At(double x) const {
    const double n = static_cast<double>(y.size());
    double s = std::fmod(x / step, n);
    // fmod keeps the sign of x. With 512 samples 4 pixels apart, x = -2 gives -0.5, then 511.5:
    // halfway between the last sample and the first.
    if (s < 0) s += n;
    const auto i = static_cast<std::size_t>(s);
    const double t = s - static_cast<double>(i);
    return y[i] + (y[(i + 1) % y.size()] - y[i]) * t;
}

std::vector<Peak> ScatterPeaks(Rng& rng, double width, int count, double minHeight, double maxHeight,
                               double minSlope, double maxSlope) {
    std::vector<Peak> peaks;
    const double spacing = width / count;
    for (int i = 0; i < count; ++i) {
        // Each peak stays in the middle 70% of its own slot, so neighbours are at least 0.3 of a
        // slot apart. The braces fix the order of the random draws from left to right.
        peaks.push_back({spacing * (i + rng.Range(0.15, 0.85)), rng.Range(minHeight, maxHeight),
                         rng.Range(minSlope, maxSlope), rng.Range(minSlope, maxSlope)});
    }
    return peaks;
}

Ridge MountainRidge(const std::vector<Peak>& peaks, double width, double baseY, double roughness, Rng& rng) {
    Ridge r;
    const std::size_t n = SampleCount(width, r.step);
    // The wave counts are cut to integers so that both sines complete whole periods and meet at
    // the wrap.
    const int w1 = 17 + static_cast<int>(rng.Range(0, 6)), w2 = 41 + static_cast<int>(rng.Range(0, 9));
    const double p1 = rng.Range(0, kTau), p2 = rng.Range(0, kTau);
    r.y.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * r.step;
        double top = 0;
        for (const Peak& p : peaks) {
            // Adding 1.5 widths keeps the fmod argument positive. For width 2048, x = 10 and a
            // peak at 2040, this gives 1042 - 1024 = 18: the sample lies just right of the peak,
            // across the edge.
            double dx = std::fmod(x - p.x + 1.5 * width, width) - width / 2;  // signed, wrapped
            const double slope = dx < 0 ? p.slopeLeft : p.slopeRight;
            top = std::max(top, p.height - std::abs(dx) * slope);
        }
        const double wobble = roughness * (0.6 * std::sin(kTau * w1 * x / width + p1) +
                                           0.4 * std::sin(kTau * w2 * x / width + p2));
        // Only raised ground is roughened, so gaps between peaks stay flat at baseY, and the outer
        // max stops the wobble from dipping below it.
        r.y[i] = baseY - std::max(0.0, top + (top > 0 ? wobble : 0));
    }
    return r;
}

Ridge HillRidge(Rng& rng, double width, double baseY, double amplitude, int waves) {
    Ridge r;
    const std::size_t n = SampleCount(width, r.step);
    struct Wave {
        int k;
        double a, phase;
    };
    std::vector<Wave> parts;
    // The amplitudes fall as 1, 1/2, 1/3, so an amplitude of 30 can move the line by at most 55
    // pixels.
    for (int i = 0; i < 3; ++i)
        parts.push_back(
            {waves * (i + 1) + static_cast<int>(rng.Range(0, 2)), amplitude / (i + 1), rng.Range(0, kTau)});
    r.y.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * r.step;
        double h = 0;
        for (const Wave& w : parts)
            h += w.a * std::sin(kTau * w.k * x / width + w.phase);
        r.y[i] = baseY - h;
    }
    return r;
}

void RidgePath(cairo_t* cr, const Ridge& ridge, double width, double bottomY) {
    cairo_new_path(cr);
    cairo_move_to(cr, -1, bottomY);
    for (std::size_t i = 0; i < ridge.y.size(); ++i)
        cairo_line_to(cr, static_cast<double>(i) * ridge.step, ridge.y[i]);
    // The last sample lies one step short of the width, so the first one is repeated here to close
    // the wrap.
    cairo_line_to(cr, width, ridge.y.front());
    cairo_line_to(cr, width + 1, bottomY);
    cairo_close_path(cr);
}

void FillRidge(cairo_t* cr, const Ridge& ridge, double width, double bottomY, const Rgba& colour) {
    RidgePath(cr, ridge, width, bottomY);
    SetColor(cr, colour);
    cairo_fill(cr);
}

void FillRidgeGradient(cairo_t* cr, const Ridge& ridge, double width, double topY, double bottomY,
                       const Rgba& top, const Rgba& bottom) {
    RidgePath(cr, ridge, width, bottomY);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, topY, 0, bottomY);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so only the creator's reference is
    // dropped here.
    cairo_pattern_destroy(p);
}

void SnowCaps(cairo_t* cr, const Ridge& ridge, double width, double bottomY, double snowLineY, double jag,
              const Rgba& snow, Rng& rng) {
    Saved s(cr);
    RidgePath(cr, ridge, width, bottomY);
    cairo_clip(cr);
    // A zig-zag snow line whose teeth repeat a whole number of times across the width.
    const int teeth = 64 + static_cast<int>(rng.Range(0, 16));
    const double tooth = width / teeth;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -1);
    for (int i = 0; i <= teeth; ++i) {
        const double depth = (i % 2 == 0) ? rng.Range(0.2, 1.0) * jag : -rng.Range(0.2, 1.0) * jag;
        // Both ends are pinned to the snow line so that they meet across the wrap. In between,
        // even points hang below it and odd ones rise above.
        cairo_line_to(cr, i * tooth, snowLineY + ((i == 0 || i == teeth) ? 0 : depth));
    }
    cairo_line_to(cr, width, -1);
    cairo_close_path(cr);
    SetColor(cr, snow);
    cairo_fill(cr);
}

void ShadeFlanks(cairo_t* cr, const Ridge& ridge, const std::vector<Peak>& peaks, double width, double baseY,
                 double bottomY, const Rgba& shade) {
    Saved s(cr);
    RidgePath(cr, ridge, width, bottomY);
    cairo_clip(cr);
    SetColor(cr, shade);
    for (const Peak& p : peaks) {
        DrawWrapped(p.x, p.height / p.slopeRight + p.height, width, [&](double x) {
            // The shade starts 4 pixels above the nominal apex to cover a summit raised by the
            // wobble; the clip trims the excess.
            const double apexY = baseY - p.height;
            Polygon(cr, {{x, apexY - 4},
                         {x + p.height / p.slopeRight * 1.1, bottomY},
                         {x + p.height * 0.15, bottomY}});
            cairo_fill(cr);
        });
    }
}

// The callback may run up to three times for one object, so it must draw the same thing each time:
// random values have to be chosen beforehand.
void DrawWrapped(double x, double reach, double width, const std::function<void(double)>& draw) {
    draw(x);
    if (x - reach < 0) draw(x + width);
    if (x + reach > width) draw(x - width);
}

void Pine(cairo_t* cr, double x, double groundY, double height, const Rgba& body, const Rgba& snow,
          int tiers) {
    const double trunkW = height * 0.07;
    cairo_rectangle(cr, x - trunkW / 2, groundY - height * 0.18, trunkW, height * 0.18);
    SetColor(cr, Darker(body, 0.35));
    cairo_fill(cr);
    const double crownBottom = groundY - height * 0.1;
    // Tiers overlap by 30%, so together they span tierH * (0.7 * tiers + 0.3). With height 100 and
    // 3 tiers, tierH is 37.5 and the top tip lands exactly 100 above the ground.
    const double tierH = (height * 0.9) / (tiers * 0.7 + 0.3);
    for (int t = 0; t < tiers; ++t) {
        const double bottom = crownBottom - t * tierH * 0.7;
        // The half-width shrinks from 0.3 of the height to 46% of that at the top tier. The max
        // avoids 0 / 0 for a single tier.
        const double halfW = height * 0.3 * (1.0 - 0.6 * t / std::max(1, tiers - 1) * 0.9);
        const double top = bottom - tierH;
        Polygon(cr, {{x - halfW, bottom}, {x, top}, {x + halfW, bottom}});
        SetColor(cr, body);
        cairo_fill(cr);
        if (snow.a > 0) {
            // Snow lying along the tier's lower edge, its top edge in soft scallops.
            Saved keep(cr);
            Polygon(cr, {{x - halfW, bottom}, {x, top}, {x + halfW, bottom}});
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, x - halfW - 2, bottom + 2);
            const int scallops = 3;
            const double span = 2 * halfW / scallops;
            cairo_line_to(cr, x - halfW - 2, bottom - tierH * 0.16);
            for (int k = 0; k < scallops; ++k) {
                const double x0 = x - halfW + k * span;
                cairo_curve_to(cr, x0 + span * 0.25, bottom - tierH * 0.02, x0 + span * 0.75,
                               bottom - tierH * 0.02, x0 + span, bottom - tierH * 0.16);
            }
            cairo_line_to(cr, x + halfW + 2, bottom + 2);
            cairo_close_path(cr);
            SetColor(cr, snow);
            cairo_fill(cr);
        }
    }
    if (snow.a > 0) {
        const double top = crownBottom - (tiers - 1) * tierH * 0.7 - tierH;
        Polygon(cr, {{x - tierH * 0.12, top + tierH * 0.3}, {x, top}, {x + tierH * 0.12, top + tierH * 0.3}});
        SetColor(cr, snow);
        cairo_fill(cr);
    }
}

}  // namespace artgen
