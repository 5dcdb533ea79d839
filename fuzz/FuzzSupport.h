// What the fuzz targets share: quiet logging (a target that logs every input runs at a crawl), and a
// check that stops the run, as a crash the fuzzer keeps, when a rule of the game does not hold.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
    engine::SetLogSink([](std::string_view) {});
}

inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

}  // namespace fuzz
