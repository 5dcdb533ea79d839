/*
 * Splits the offset to each candidate into a part along the direction and a part across it, and
 * keeps the lowest weighted score in a single pass.
 */
#include "game/layout/FocusNavigation.h"

#include <cmath>

namespace focusnavigation {

namespace {

constexpr double kAcrossWeight = 3;
constexpr double kWidestAcross = 2.5;
constexpr double kTie = 1e-6;

}  // namespace

int NearestInDirection(engine::Vector2 from, engine::Vector2 direction,
                       const std::vector<engine::Vector2>& candidates) {
    // A zero vector cannot be normalized.
    if (direction.x == 0 && direction.y == 0) return -1;
    const engine::Vector2 d = glm::normalize(direction);
    int best = -1;
    double bestScore = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const engine::Vector2 v = candidates[i] - from;
        const double along = glm::dot(v, d);
        if (along <= 1e-6) continue;
        const double across = std::abs(v.x * d.y - v.y * d.x);
        if (across > kWidestAcross * along) continue;
        // Heading right, an offset of (4, 1) scores 4 + 3 x 1 = 7, while (2, 6) was dropped above
        // because 6 exceeds 2.5 x 2 = 5.
        const double score = along + kAcrossWeight * across;
        // Of two as near (to within rounding), the first in the list.
        if (best < 0 || score < bestScore - kTie) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

}  // namespace focusnavigation
