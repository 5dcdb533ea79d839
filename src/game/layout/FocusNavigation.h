// Moving a keyboard focus between the buttons of a screen: from the focused button, the direction
// keys pick the nearest button that lies that way. The in-game menus and the front end's menus
// share this, so the focus moves the same way on every screen.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace focusnavigation {

// The index of the candidate nearest to `from` in `direction` (x right, y up), or -1 when none lies
// that way. A candidate off to the side counts three times its sideways distance, and one more
// than two and a half times further to the side than ahead is not that way at all; candidates at
// `from` itself or behind it are never chosen. Of two as near, the first in the list wins.
int NearestInDirection(engine::Vector2 from, engine::Vector2 direction,
                       const std::vector<engine::Vector2>& candidates);

}  // namespace focusnavigation
