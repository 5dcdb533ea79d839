// Silhouette tools for the parallax layers: ridge lines that repeat across the picture's width (so a
// layer scrolled by its texture offset never shows a seam), filled bands, and scattered objects
// drawn once more across each side edge when they overlap it.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"

namespace artgen {

// A skyline: the screen y of the top of a layer, sampled every `step` pixels over a width that
// wraps around (sample count * step == width).
struct Ridge {
    double step = 4;
    std::vector<double> y;
    double At(double x) const;  // linear between samples, wrapping
};

struct Peak {
    double x, height, slopeLeft, slopeRight;
};

// Peaks spread evenly (with jitter) across the width; the ridge is the highest of the peaks'
// straight flanks above `baseY`, roughened by a small periodic wobble.
std::vector<Peak> ScatterPeaks(Rng& rng, double width, int count, double minHeight, double maxHeight,
                               double minSlope, double maxSlope);
Ridge MountainRidge(const std::vector<Peak>& peaks, double width, double baseY, double roughness, Rng& rng);
// Gently rolling ground: a sum of sines with whole periods across the width.
Ridge HillRidge(Rng& rng, double width, double baseY, double amplitude, int waves);

// The closed path under a ridge down to bottomY.
void RidgePath(cairo_t* cr, const Ridge& ridge, double width, double bottomY);
void FillRidge(cairo_t* cr, const Ridge& ridge, double width, double bottomY, const Rgba& colour);
void FillRidgeGradient(cairo_t* cr, const Ridge& ridge, double width, double topY, double bottomY,
                       const Rgba& top, const Rgba& bottom);

// Snow caps: inside the ridge's shape, everything above a jagged snow line.
void SnowCaps(cairo_t* cr, const Ridge& ridge, double width, double bottomY, double snowLineY, double jag,
              const Rgba& snow, Rng& rng);
// A darker shade on the right-hand flank of each peak, clipped to the ridge.
void ShadeFlanks(cairo_t* cr, const Ridge& ridge, const std::vector<Peak>& peaks, double width, double baseY,
                 double bottomY, const Rgba& shade);

// Calls draw(x) at x and at x +/- width when an object of half-width `reach` crosses an edge.
void DrawWrapped(double x, double reach, double width, const std::function<void(double)>& draw);

// A layered pine: a trunk and `tiers` stacked triangles, base at (x, groundY), `height` tall.
void Pine(cairo_t* cr, double x, double groundY, double height, const Rgba& body, const Rgba& snow,
          int tiers);

}  // namespace artgen
