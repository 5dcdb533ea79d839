// The front end's picture families, one per screen group; FrontendJobs() (Textures.h) joins them.
#pragma once

#include <vector>

#include "Textures.h"

namespace artgen::frontend {

std::vector<TextureJob> MainMenuJobs();     // title, strip, settings, rides, waiting
std::vector<TextureJob> LevelSelectJobs();  // titles, buttons, highlight, page buttons, badge icons
std::vector<TextureJob> CreditsJobs();      // the credits background and the promotion panel

}  // namespace artgen::frontend
