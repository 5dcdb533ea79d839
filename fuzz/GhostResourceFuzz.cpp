// The ghost resource reader: any bytes load or are refused as no ghost, and what is loaded is held
// to the file and the buffers, with every value a plain number.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/persistence/GlobalSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool loaded = GlobalSettings::LoadGhostResource(data, size);
    fuzz::Require(loaded == (size >= 4), "a file of at least the count's four bytes is a ghost");
    const float n = GlobalSettings::ghostNumberOfFrames;
    fuzz::Require(n >= 0 && n <= GlobalSettings::maxGhostFrames, "the frame count within the buffers");
    fuzz::Require(!loaded || n <= static_cast<float>((size - 4) / 20), "no more frames than the file holds");
    const int frames = static_cast<int>(n);
    for (int i = 0; i < frames; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const engine::Vector3& p = GlobalSettings::ghostPositions[k];
        const engine::Quaternion& q = GlobalSettings::ghostRotations[k];
        fuzz::Require(std::isfinite(p.x) && std::isfinite(p.y) && p.z == -1.01, "a plain position");
        fuzz::Require(std::isfinite(q.w) && std::isfinite(q.z), "a plain rotation");
        fuzz::Require(std::isfinite(GlobalSettings::ghostTimeSlices[k]), "a plain time");
    }
    if (frames < GlobalSettings::maxGhostFrames)
        fuzz::Require(GlobalSettings::ghostPositions[static_cast<std::size_t>(frames)].x == 0,
                      "nothing loaded past the count");
    return 0;
}
