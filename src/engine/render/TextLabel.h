// A line (or lines) of text drawn in the world, like a sign: its height in world units is
// characterSize per line; the anchor says which point of the text block sits on the object's origin.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextAlignment { Left, Center, Right };

// An outline around the letters and a shadow under them, so text stays readable over any picture.
// Widths and offsets are fractions of the line height; 0 leaves the effect out.
struct TextEffect {
    Color outlineColor{0, 0, 0, 1};
    double outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0.6f};
    double shadowOffset = 0;  // down and to the right
    bool operator==(const TextEffect&) const = default;
};

struct TextLabel {
    std::string text;
    double characterSize = 1.0;  // world height of the letters of one line
    double lineSpacing = 1.0;    // distance from one line to the next, in line heights
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color{1, 1, 1, 1};
    bool bold = true;
    TextEffect effect;
    bool enabled = true;
    // Longer lines break between words to fit this width (world units); 0 keeps every line whole.
    double wrapWidth = 0;
};

}  // namespace engine
