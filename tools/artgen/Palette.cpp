#include "Palette.h"

namespace artgen {

namespace {
const LocationPalette kPalettes[kLocationCount] = {
    // 1: snow by day — clear blue sky, white peaks, blue-white snow.
    {Hex(0x2f6fc4), Hex(0xd4ecff), Hex(0xb9cde6), Hex(0x8ea9cc), Hex(0x2f5a4a), Hex(0x1f3d33), Hex(0xeaf3fb),
     Hex(0xb7cde3), Hex(0x5f7f9f), Hex(0xffffff), Hex(0x1d2b3a)},
    // 2: the lumber yard — warm hazy afternoon, timber browns, trodden snow.
    {Hex(0xe79a4f), Hex(0xfde3b8), Hex(0xc99b74), Hex(0x9a6b48), Hex(0x5b3a24), Hex(0x3a2416), Hex(0xe9dccb),
     Hex(0xc4a886), Hex(0x7a5536), Hex(0xfaf4ea), Hex(0x2b1a10)},
    // 3: arctic ice — pale green-cyan sky, turquoise ice.
    {Hex(0x4fb3c9), Hex(0xe2fbf7), Hex(0xa3d5e2), Hex(0x74bfd3), Hex(0x2f7f96), Hex(0x1f5566), Hex(0xcdeff6),
     Hex(0x8fd0e1), Hex(0x3a8aa3), Hex(0xf4feff), Hex(0x123844)},
    // 4: night — deep navy to violet, moonlit blue snow, black pines with lit windows.
    {Hex(0x070b24), Hex(0x3a3470), Hex(0x2c2d5e), Hex(0x1e1f45), Hex(0x0d0f22), Hex(0xffd36b), Hex(0xa9b6d8),
     Hex(0x75829f), Hex(0x3c4566), Hex(0xdfe7ff), Hex(0x0c0f1e)},
};
}  // namespace

const LocationPalette& PaletteFor(int location) {
    if (location < 1 || location > kLocationCount) location = 1;
    return kPalettes[location - 1];
}

}  // namespace artgen
