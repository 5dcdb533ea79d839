// The cell and rider sizes the tiles copy at construction, for test builds made before the shared
// record's own definitions are linked in. They are weak: the record's real definitions, once
// present, take their place.
#include "game/persistence/GlobalSettings.h"

__attribute__((weak)) float GlobalSettings::tileWidth = 10;
__attribute__((weak)) float GlobalSettings::tileHeight = 10;
__attribute__((weak)) float GlobalSettings::skaterWidth = 10;
__attribute__((weak)) float GlobalSettings::skaterHeight = 10;
