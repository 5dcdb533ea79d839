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
// objects are placed. The road runs 2.5 below the origin (the car's ground probe sits 3.2 below
// it, 0.7 under the road), so a wheel of radius 1.25 presses 0.85 into the snow on the road.
constexpr double kCarQuadUnits = 20.0;
constexpr double kCarWheelLeftX = -6.3, kCarWheelRightX = 7.2, kCarWheelY = -2.1;
constexpr double kCarWheelRadiusUnits = 1.25;

// The flaming barrel sheet: 256 x 256, cells 83 x 110, two across, frames 0-3 (the same drum with
// its flames in four flickers). A cell is drawn for a quad of 7.55 x 10 world units (11 pixels a
// unit) centred on the object, whose origin the level puts on the top edge of its cell: the drum
// stands on the cell's bottom edge, the ground line. It is as wide and as high as the crash zone of
// its cell (5 units across the cell's middle, 2.5 above the ground), so clearing the drum clears
// the crash.
constexpr int kBarrelSheet = 256, kBarrelCellW = 83, kBarrelCellH = 110, kBarrelAcross = 2, kBarrelFrames = 4;
constexpr double kBarrelPixelsPerUnit = 11.0;
// The barrel's origin lies w/2.1 into its cell, 0.24 units left of the cell's middle.
constexpr double kBarrelDrumShift = 0.24;

// The whale jump is drawn for a 14 x 14 quad centred on the whale: the body about 12 units long and
// 7 high (3.6 below the centre, 3.4 above), so at the top of its bob the rider passes under it.
constexpr double kWhaleQuadUnits = 14.0;

// The whale spout sheet: 512 x 512, cells 128 x 128, four across, frames 0-9 (9 is the calm water
// between puffs, 0-7 a spout rising to its full height; 8 is not used and repeats 7). Each cell is
// drawn for the game's 8 x 12 quad, whose bottom edge is the top of the whale's cell under the ice:
// the blowhole's channel rises from there through the ice to the water in the breathing hole, 3.7
// up (just under the ground line), and the spout rises from that water.
constexpr int kSpoutSheet = 512, kSpoutCell = 128, kSpoutAcross = 4, kSpoutFrames = 10;
constexpr double kSpoutQuadW = 8, kSpoutQuadH = 12, kSpoutHoleWater = 3.7;

// The cliff hanger sheet: cells of 256 x 110, two across, frames 0-3 (hanging, cracking,
// breaking away, falling). Two 256-pixel cells across need a 512-pixel sheet, so the sheet is
// 512 x 512 and reads correctly with S = 512.
constexpr int kHangerSheet = 512, kHangerCellW = 256, kHangerCellH = 110, kHangerAcross = 2,
              kHangerFrames = 4;

}  // namespace artgen::props
