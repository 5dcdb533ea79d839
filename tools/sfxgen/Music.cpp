#include "Clips.h"

namespace sfx {

std::vector<ClipJob> MusicJobs() {
    return {};
}

}  // namespace sfx
