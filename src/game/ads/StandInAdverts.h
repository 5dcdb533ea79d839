// The adverts of a run of the game. The local stand-in's panels advertise the game itself, with
// the pictures of its own locations; with adverts off the no-adverts twin serves instead.
#pragma once

#include <memory>

#include "engine/services/AdvertService.h"
#include "engine/services/LocalAdvertService.h"

namespace engine {
class Context;
}

// The pictures and lines of the stand-in's panels.
engine::AdvertArt StandInAdvertArt();

// The service for a run: the stand-in with the game's own art, or the no-adverts twin.
std::unique_ptr<engine::AdvertService> MakeAdvertService(engine::Context& context, bool advertsOn);
