// How a rider sheet cell maps onto the rider in the game. The rider is drawn as a 10 x 10 world-unit
// quad centred on the rider object's origin, showing one 184-pixel cell, facing right (+x). Its
// ground contact point "MidPoint" sits at local (0, -4.3), and the ground line lies the collision
// buffer (0.7) above that point, at local y = -3.6. Every grounded pose therefore puts the bottom of
// the board, skis, sled or wheels on that line at the cell's horizontal centre: 14 % of the cell
// above its bottom edge. These are the only copies of these numbers in the art generator.
#pragma once

#include "SheetLayout.h"

namespace artgen::rider {

constexpr double kQuadUnits = 10.0;                                       // world units per cell side
constexpr double kPixelsPerUnit = kCellPixels / kQuadUnits;               // 18.4
constexpr double kMidPointLocalY = -4.3;                                  // the contact point
constexpr double kCollisionBuffer = 0.7;                                  // ground line above the point
constexpr double kGroundLineLocalY = kMidPointLocalY + kCollisionBuffer;  // -3.6

// Pixel position (from the cell's top-left) of a local rider position in world units.
constexpr double PixelX(double localX) {
    return kCellPixels / 2.0 + localX * kPixelsPerUnit;
}
constexpr double PixelY(double localY) {
    return kCellPixels / 2.0 - localY * kPixelsPerUnit;
}

// The ground line, in pixels from the cell top: 184 * 0.86 = 158.24.
constexpr double kContactY = PixelY(kGroundLineLocalY);
// The pixel row the lowest opaque pixel of a grounded pose falls in.
constexpr int kContactRow = static_cast<int>(kContactY);
constexpr int kCentreColumn = kCellPixels / 2;

static_assert(kContactRow == 158);

}  // namespace artgen::rider
