// The front end's picture table and screen layout, shared with the game's scenes (which show the
// pictures where the generator means them to go).
#pragma once

#include "game/scenes/FrontendPictures.h"

namespace artgen::frontend {

using frontendpictures::FindFrontendPicture;
using frontendpictures::FrontendPicture;
using frontendpictures::kFrontendPictures;
namespace layout = frontendpictures::layout;

}  // namespace artgen::frontend
