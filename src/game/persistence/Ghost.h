// The ghost rider's switch and the files of recorded runs.
//
// Every play is recorded, from its first playing frame to the finish or the game over. A finish
// that beats the best run of the level and ride kept in the data folder replaces it; the next play
// shows that run as a translucent second rider, or, with the switch on "demo" (or no best run yet),
// the level's shipped demo run. The switch is `ghost = best | demo | off` in settings.ini, the G key
// in play and --ghost on the command line.
//
// Files, all made of little-endian 32-bit floats:
//   a recording ("recordfile.bytes" in the data folder: the last finished or lost run): records of
//     five floats, 20 bytes each (x, y, the rider's angle in degrees from 0 up to 360, the running
//     time of the recording in seconds, the animation frame number), and nothing else;
//   a ghost resource (the best runs, "ghosts/<location>-<level>-<ride>.bytes" in the data folder,
//     and the shipped demos): the number of frames as a float, then that many records.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/Types.h"

enum class GhostMode { Best, Demo, Off };

// "best", "demo", "off" and back.
std::string_view GhostModeName(GhostMode mode);
std::optional<GhostMode> GhostModeNamed(std::string_view name);
// The switch's next position, as the G key turns it: best, demo, off, best ...
GhostMode NextGhostMode(GhostMode mode);

namespace ghostfile {

// The longest recording and the longest ghost.
constexpr int kMaxFrames = 20000;
constexpr std::size_t kRecordBytes = 20;
constexpr std::size_t kCountBytes = 4;
// The ride the demo runs are made with (the level proofs that earn all three achievements).
constexpr VehicleType kDemoRide = VehicleType::SNOWBOARD;

// Appends `value` as four little-endian bytes.
void AppendFloat(std::string& out, float value);
// The float at `p`, little-endian; a value that is not finite reads as 0.
float ReadFloat(const unsigned char* p);
// The frame count a resource of `size` bytes is read with: its first float truncated toward zero,
// held to 0 ... kMaxFrames and to the whole records the file holds; -1 when the file is shorter
// than the count itself (no ghost).
int FrameCountOf(const unsigned char* bytes, std::size_t size);
// A frame number read back from a float: truncated toward zero; one outside the int range is 0.
int FrameNumberOf(float value);

}  // namespace ghostfile
