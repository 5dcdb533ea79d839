// The terrain pictures' colours, one set per location (1 snow by day, 2 the lumber yard, 3 arctic
// ice, 4 night). Every part is drawn in flat colours from this table, so a picture can be read back
// by colour: the crash-zone colours appear nowhere else in a terrain atlas.
#pragma once

#include "Canvas.h"
#include "Palette.h"

namespace artgen {

struct TerrainColours {
    // Ground, from the surface line down: the outline, the lit surface (snow), then the body in
    // three layers, the last one also filling cells that lie under the ground.
    Rgba ink, surface, packed, body, deep;
    // Crash zones (rock, logs, ice, spikes): fill, shade, light and the dark edge.
    Rgba obstacle, obstacleShade, obstacleLight, obstacleEdge;
    // Rails: the bar's highlight, the bar, its shadow, and the posts.
    Rgba railLight, rail, railShade, post;
    // The kicker's lip marker.
    Rgba lip;
    // Scenery: leaves, wood, flags, a lit lamp.
    Rgba foliage, foliageShade, wood, woodShade, flag, flagAlt, lamp;
};

inline constexpr TerrainColours kTerrainColours[kLocationCount] = {
    // 1: snow by day; grey rock.
    {Hex(0x2a3f5a), Hex(0xffffff), Hex(0xe1edf8), Hex(0xc6d9ee), Hex(0xa8c0dc),  //
     Hex(0x8a7f75), Hex(0x665d55), Hex(0xb4a99c), Hex(0x35302b),                 //
     Hex(0xeef3f8), Hex(0x8e9cad), Hex(0x56626f), Hex(0x4a5562),                 //
     Hex(0xff7a1a),                                                              //
     Hex(0x2f6a4f), Hex(0x1f4a37), Hex(0x8a5a34), Hex(0x5e3b20), Hex(0xe0412f), Hex(0x2b59c3), Hex(0xffd36b)},
    // 2: the lumber yard: trodden snow over earth; stacked logs.
    {Hex(0x2b1a10), Hex(0xfaf4ea), Hex(0xe8d9c4), Hex(0xcbac86), Hex(0xa6835c),  //
     Hex(0xc27a3a), Hex(0x8c4f22), Hex(0xe6ae6c), Hex(0x4e2608),                 //
     Hex(0xeef1f3), Hex(0x8f98a2), Hex(0x555c66), Hex(0x4b525a),                 //
     Hex(0xffc928),                                                              //
     Hex(0x4f6b2f), Hex(0x34491d), Hex(0x9a6b48), Hex(0x5b3a24), Hex(0xd2452a), Hex(0x2f5fae), Hex(0xffe08a)},
    // 3: arctic ice: pale snow over turquoise ice; deep blue ice blocks.
    {Hex(0x123844), Hex(0xf4feff), Hex(0xd3f1f7), Hex(0xa9dfeb), Hex(0x7fc6d9),  //
     Hex(0x3b78be), Hex(0x275a96), Hex(0x8fc3f2), Hex(0x10335e),                 //
     Hex(0xf2fafc), Hex(0x8aa4b0), Hex(0x52707d), Hex(0x455e69),                 //
     Hex(0xff5a4f),                                                              //
     Hex(0x2d6b5e), Hex(0x1d4a41), Hex(0x8a6448), Hex(0x5a3e2a), Hex(0xe2463a), Hex(0x1f5fa8), Hex(0xfff0a8)},
    // 4: night: moonlit snow; red iron spikes.
    {Hex(0x0c0f1e), Hex(0xdfe7ff), Hex(0xbac6e7), Hex(0x909dc5), Hex(0x6c78a1),  //
     Hex(0x8a3345), Hex(0x5e2030), Hex(0xe07487), Hex(0x1c0a10),                 //
     Hex(0xe9edf7), Hex(0x9aa3b8), Hex(0x596176), Hex(0x79839a),                 //
     Hex(0xffd36b),                                                              //
     Hex(0x2c5249), Hex(0x1d3a33), Hex(0x6e4b34), Hex(0x45301f), Hex(0xd23f4f), Hex(0x3a64c8), Hex(0xffd36b)},
};

// The colours of location 1-4 (any other number gives location 1's).
inline const TerrainColours& TerrainColoursFor(int location) {
    if (location < 1 || location > kLocationCount) location = 1;
    return kTerrainColours[location - 1];
}

}  // namespace artgen
