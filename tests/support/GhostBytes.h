// Ghost files written by hand for the tests: little-endian floats, and a straight run along flat
// ground.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace ghostbytes {

inline std::string Floats(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>(bits >> (8 * i)));
    }
    return out;
}

// A ghost resource of `frames` records 0.05 s apart from t = 0.02, riding x = 32 + 10 t (plus
// `offsetX`) along the ground of row 1, showing frame i mod 121 at record i.
inline std::string StraightGhost(int frames = 400, float offsetX = 0) {
    std::string out = Floats({static_cast<float>(frames)});
    for (int i = 0; i < frames; ++i) {
        const float t = 0.02f + 0.05f * static_cast<float>(i);
        out += Floats({32 + 10 * t + offsetX, -6.4f, 0, t, static_cast<float>(i % 121)});
    }
    return out;
}

}  // namespace ghostbytes
