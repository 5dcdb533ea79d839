// Every sound the game plays: which scene field (sound source) plays which clip, at what base
// volume, and whether the clip loops. The clips are generated at build time (tools/sfxgen) into
// Sounds/<clip>.wav; the scenes load them by these names. The loudness balance lives in the clips
// themselves (each is rendered to a planned peak level), so most base volumes are 1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/Types.h"

struct SoundClipEntry {
    std::string_view field;  // the sound source field of the scene's controller
    std::string_view clip;   // loaded as Sounds/<clip>.wav
    float volume;            // the source's base volume (0..1)
    bool loop;
};

// The play controller's sources that every ride shares.
inline constexpr std::array<SoundClipEntry, 18> kSoundClips{{
    // Play: menus, events, pickups.
    {"soundMenuButtonHit", "menu_click", 1.0f, false},
    {"soundRailGrind", "grind_rail", 1.0f, true},
    {"soundRailHit", "rail_hit", 1.0f, false},
    {"soundLedgeGrind", "grind_ledge", 1.0f, true},
    {"soundSlam", "slam_cry", 1.0f, false},
    {"soundToken", "token_chime", 1.0f, false},
    {"soundStar", "star_chime", 1.0f, false},
    {"soundBoost", "boost_whoosh", 1.0f, false},
    {"soundExtraLife", "extra_life", 1.0f, false},
    {"soundCheckPoint", "checkpoint", 1.0f, false},
    {"soundAchievement", "achievement", 1.0f, false},
    {"soundCarHorn", "car_horn", 1.0f, false},
    // Play: hazards and moving objects.
    {"soundEngine", "engine_loop", 1.0f, true},
    {"soundBoulder", "boulder_roll", 1.0f, true},
    {"soundSaw", "saw_whine", 1.0f, true},
    // A spout blows once as the rider passes it: as a loop it would blow on at full volume for the
    // rest of the attempt, however far behind the spout was left.
    {"soundWhaleSpout", "whale_spout", 1.0f, false},
    {"soundSnowballExplode", "snowball_explode", 1.0f, false},
    {"soundCliffy", "ice_crack", 1.0f, false},
}};

// The per-ride take-off, landing and rolling sounds, copied into soundOllieHit, soundLand and
// soundRolling at scene start (RideSoundClipsFor picks them). The second snowboard rider uses the
// snowboard's; the BMX rolls on gravel.
inline constexpr std::array<SoundClipEntry, 15> kRideSoundClips{{
    {"sound_SNOW_OllieHit", "ollie_snow", 1.0f, false},
    {"sound_SNOW_Land", "land_snow", 1.0f, false},
    {"sound_SNOW_Rolling", "rolling_snow", 1.0f, true},
    {"sound_SKI_OllieHit", "ollie_ski", 1.0f, false},
    {"sound_SKI_Land", "land_ski", 1.0f, false},
    {"sound_SKI_Rolling", "rolling_ski", 1.0f, true},
    {"sound_SLED_OllieHit", "ollie_sled", 1.0f, false},
    {"sound_SLED_Land", "land_sled", 1.0f, false},
    {"sound_SLED_Rolling", "rolling_sled", 1.0f, true},
    {"sound_SNOWSKATE_OllieHit", "ollie_snowskate", 1.0f, false},
    {"sound_SNOWSKATE_Land", "land_snowskate", 1.0f, false},
    {"sound_SNOWSKATE_Rolling", "rolling_snow", 1.0f, true},
    {"sound_BMX_OllieHit", "ollie_bmx", 1.0f, false},
    {"sound_BMX_Land", "land_bmx", 1.0f, false},
    {"sound_BMX_Rolling", "rolling_gravel", 1.0f, true},
}};

// Sources outside play: the menus' button and switch sounds and the two menu tracks (the main
// menu's, and the level select's calmer one). The tracks are rendered loud and full; played at
// half volume they sit about as loud as a ride down a level, so going into play is no sudden drop.
inline constexpr std::array<SoundClipEntry, 4> kMenuSoundClips{{
    {"soundButtonPress", "menu_click", 1.0f, false},
    {"soundSwitch", "switch_toggle", 1.0f, false},
    {"soundMenuMusic", "menu_music", 0.5f, true},
    {"soundMenuMusicB", "menu_music_b", 0.5f, true},
}};

// The menus' table row of a sound source field, or nullptr when the table has none.
constexpr const SoundClipEntry* MenuSoundClipFor(std::string_view field) {
    for (const SoundClipEntry& e : kMenuSoundClips)
        if (e.field == field) return &e;
    return nullptr;
}

// Rolling on the city's streets (location 4), whatever the ride.
inline constexpr std::string_view kCityRollingClip = "rolling_tarmac";
inline constexpr int kCityLocation = 4;

struct RideSoundClips {
    std::string_view ollie, land, rolling;
};

// The ride's row of kRideSoundClips: the snowboard's also serves the second snowboard rider.
constexpr std::size_t RideSoundRow(VehicleType ride) {
    switch (ride) {
        case VehicleType::SKI:
            return 1;
        case VehicleType::DISH:
            return 2;
        case VehicleType::SNOWSKATE:
            return 3;
        case VehicleType::BMX:
            return 4;
        case VehicleType::SNOWBOARD:
        case VehicleType::DAZEZEDI:
            break;
    }
    return 0;
}

// The take-off, landing and rolling sources of a ride in a location, as the play scene builds them:
// the ride's row of kRideSoundClips, rolling on the city's streets in location 4.
constexpr std::array<SoundClipEntry, 3> RideSoundEntriesFor(VehicleType ride, int location) {
    const std::size_t row = RideSoundRow(ride);
    std::array<SoundClipEntry, 3> e{kRideSoundClips[3 * row], kRideSoundClips[3 * row + 1],
                                    kRideSoundClips[3 * row + 2]};
    if (location == kCityLocation) e[2].clip = kCityRollingClip;
    return e;
}

// The take-off, landing and rolling clips of a ride in a location.
constexpr RideSoundClips RideSoundClipsFor(VehicleType ride, int location) {
    const std::array<SoundClipEntry, 3> e = RideSoundEntriesFor(ride, location);
    return {e[0].clip, e[1].clip, e[2].clip};
}
