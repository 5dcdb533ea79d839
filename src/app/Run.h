// The two ways to run the game: in a window, or headless with a fixed frame step.
#pragma once

#include "app/Options.h"

namespace app {

// Exit status: 0 when the run ended normally, 1 when the game could not start (no display, ...),
// 2 when the input was refused (a bad level file, a bad input timeline, a level that fails to load).
int RunWindowed(const Options& options);
int RunHeadless(const Options& options);

}  // namespace app
