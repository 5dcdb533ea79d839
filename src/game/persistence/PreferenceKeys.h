// Every key of the preferences store, in one table: the saves write and the loads read these names
// (each constant is named as its key, but for the three whose stored names are short codes). The
// per-location keys add the location's number to their prefix.
#pragma once

#include <string>

namespace prefkeys {

// --- The run and its settings.
inline constexpr const char* LEVEL_SELECT_CURRENT_LEVEL = "LEVEL_SELECT_CURRENT_LEVEL";
inline constexpr const char* LEVEL_SELECT_CURRENT_SCORE = "LEVEL_SELECT_CURRENT_SCORE";
inline constexpr const char* LEVEL_SELECT_CURRENT_SCORE_HASH = "LSCSCH";
inline constexpr const char* LEVEL_SELECT_NUMBER_OF_LIVES = "LEVEL_SELECT_NUMBER_OF_LIVES";
inline constexpr const char* LEVEL_SELECT_NUMBER_OF_LIVES_HASH = "LSNLVH";
inline constexpr const char* LEVEL_SELECT_CURRENT_CHECKPOINT_X = "LEVEL_SELECT_CURRENT_CHECKPOINT_X";
inline constexpr const char* LEVEL_SELECT_CURRENT_CHECKPOINT_Y = "LEVEL_SELECT_CURRENT_CHECKPOINT_Y";
inline constexpr const char* LEVEL_SELECT_TOKENS_TOTAL = "LEVEL_SELECT_TOKENS_TOTAL";
inline constexpr const char* LEVEL_SELECT_TOKENS_LEVEL = "LEVEL_SELECT_TOKENS_LEVEL";
inline constexpr const char* LEVEL_SELECT_LEVEL_START_SCORE = "LEVEL_SELECT_LEVEL_START_SCORE";
inline constexpr const char* LEVEL_SELECT_LEVEL_SLAM_COUNT = "LEVEL_SELECT_LEVEL_SLAM_COUNT";
inline constexpr const char* LEVEL_SELECT_AUTO_MODE = "LEVEL_SELECT_AUTO_MODE";
inline constexpr const char* SHOW_CONTROLS = "SHOW_CONTROLS";
inline constexpr const char* SOUND_ENABLED = "SOUND_ENABLED";
inline constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
inline constexpr const char* VEHICLE_TYPE = "VEHICLE_TYPE";
inline constexpr const char* PLAYER_NAME = "PLAYER_NAME";
inline constexpr const char* MENU_PANEL_NUMBER = "MENU_PANEL_NUMBER";

// --- Counters and first-time flags.
inline constexpr const char* TIMES_PLAYED2 = "TIMES_PLAYED2";
inline constexpr const char* ASK_REVIEW = "ASK_REVIEW";
inline constexpr const char* PUSH_TRICK_TIP = "PUSH_TRICK_TIP";
inline constexpr const char* MULTI_TRICK_TIP = "MULTI_TRICK_TIP";
inline constexpr const char* CUSTOM_GRIND = "CUSTOM_GRIND";
inline constexpr const char* MAIN_MENU_FIRST_PLAY = "MMIPFSess";  // set once the main menu has been left
inline constexpr const char* HALF_WAY = "HALF_WAY";               // the tour's first round is done
inline constexpr const char* SHOWN_CREDITS = "SHOWN_CREDITS";
inline constexpr const char* SHOWN_RACE_CREDITS = "SHOWN_RACE_CREDITS";
inline constexpr const char* NUMBER_OF_RACES_UNLOCKED = "NUMBER_OF_RACES_UNLOCKED";
inline constexpr const char* NUMBER_OF_RACES_COMPLETED = "NUMBER_OF_RACES_COMPLETED";
inline constexpr const char* GAMES_SERVICE_ACHIEVEMENTS = "GCA";

// --- Progress, one key per location (1-4).
inline std::string LevelsUnlocked(int location) {
    return "LEVELS_UNLOCKED_" + std::to_string(location);
}
inline std::string LevelsCompleted(int location) {
    return "LEVELS_COMPLETED_" + std::to_string(location);
}
inline std::string Scores(int location) {
    return "SCORES_" + std::to_string(location);
}
inline std::string Achievements(int location) {
    return "ACHIEVEMENTS_" + std::to_string(location);
}

}  // namespace prefkeys
