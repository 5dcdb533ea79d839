// The behaviour components of the objects the level spawns: the hazards (boulders, police cars,
// saw blades, whale jumps), the cliff hangers and whale spouts, and animated scenery.
#pragma once

#include "game/level/hazards/AnimatingObject.h"
#include "game/level/hazards/BackImageJitter.h"
#include "game/level/hazards/Boulder.h"
#include "game/level/hazards/Car.h"
#include "game/level/hazards/CliffHangerScript.h"
#include "game/level/hazards/SawScript.h"
#include "game/level/hazards/WhaleJumpScript.h"
#include "game/level/hazards/WhaleSpoutScript.h"
