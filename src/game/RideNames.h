// The rides by the names the command line and the saved ghosts use for them ("snowboard" ... "bmx").
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/Types.h"

inline constexpr std::array<std::string_view, 6> kRideNames = {"snowboard", "sled",     "ski",
                                                               "snowskate", "dazezedi", "bmx"};

// "snowboard" for SNOWBOARD and so on; a value outside the six is the snowboard's.
inline std::string_view RideName(VehicleType ride) {
    const auto i = static_cast<std::size_t>(ride);
    return i < kRideNames.size() ? kRideNames[i] : kRideNames[0];
}

inline std::optional<VehicleType> RideNamed(std::string_view name) {
    for (std::size_t i = 0; i < kRideNames.size(); ++i)
        if (name == kRideNames[i]) return static_cast<VehicleType>(i);
    return std::nullopt;
}
