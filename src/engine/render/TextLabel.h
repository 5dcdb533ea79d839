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

struct TextLabel {
    std::string text;
    double characterSize = 1.0;  // world height of one line
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color{1, 1, 1, 1};
    bool bold = true;
    bool enabled = true;
    // Longer lines break between words to fit this width (world units); 0 keeps every line whole.
    double wrapWidth = 0;
};

}  // namespace engine
