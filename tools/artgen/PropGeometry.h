// How the pickup and hazard pictures sit in their textures, for whoever sizes their quads. Single
// pictures are 256 x 256 and centred on the object's origin unless noted; the two animated sheets
// follow the frame arithmetic of their components: frame f shows the cell in column f mod across,
// row f div across from the top, with texture offset (cellW * column / S, (S - cellH * (row + 1)) / S)
// and scale (cellW / S, cellH / S), S being the sheet's side in pixels.
#pragma once

namespace artgen::props {

constexpr int kPicturePixels = 256;

// Round things (token, star, boulder, wheel, saw blade) fill their square up to this fraction of
// its side, so a quad of side D / kRoundFill shows an object of diameter D.
constexpr double kRoundFill = 0.92;

// The police car is drawn for a 20 x 20 world-unit quad centred on the car's origin, facing +x;
// its wheel arches sit at the car's wheel offsets (x -6.3 and +7.2, y -2.1), where the two wheel
// objects are placed.
constexpr double kCarQuadUnits = 20.0;
constexpr double kCarWheelLeftX = -6.3, kCarWheelRightX = 7.2, kCarWheelY = -2.1;
constexpr double kCarWheelRadiusUnits = 1.9;

// The flaming barrel stands on the bottom edge of its picture (drawn for a 10 x 10 quad centred
// on the object, whose origin the level puts on the top edge of its cell, 5 units above the ground line).
constexpr double kBarrelQuadUnits = 10.0;

// The whale spout sheet: 512 x 512, cells 128 x 128, four across, frames 0-9 (9 is the calm sea
// between puffs, 0-7 a spout rising to its full height; 8 is not used and repeats 7).
constexpr int kSpoutSheet = 512, kSpoutCell = 128, kSpoutAcross = 4, kSpoutFrames = 10;

// The cliff hanger sheet: cells of 256 x 110, two across, frames 0-3 (hanging, cracking,
// breaking away, falling). Two 256-pixel cells across need a 512-pixel sheet, so the sheet is
// 512 x 512 and reads correctly with S = 512.
constexpr int kHangerSheet = 512, kHangerCellW = 256, kHangerCellH = 110, kHangerAcross = 2,
              kHangerFrames = 4;

}  // namespace artgen::props
