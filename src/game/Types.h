// Enumerations that cross classes.
#pragma once

// RideName and RideNamed cast these values to and from positions in kRideNames, so the two orders
// must agree.
enum class VehicleType { SNOWBOARD = 0, DISH = 1, SKI = 2, SNOWSKATE = 3, DAZEZEDI = 4, BMX = 5 };

enum class GUICorner {
    CORNER_TOP_LEFT = 0,
    CORNER_TOP_RIGHT = 1,
    CORNER_BOTTOM_LEFT = 2,
    CORNER_BOTTOM_RIGHT = 3
};
