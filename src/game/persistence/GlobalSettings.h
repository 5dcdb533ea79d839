// The game's shared record: the chosen ride, location and level, the values of the run, settings,
// progress, scene numbers and the per-level object lists. It lives for the whole run of the
// application, is never reset by a scene load, and is the only code that talks to the preferences
// store.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/PreferencesStore.h"
#include "game/Types.h"
#include "game/persistence/Ghost.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

class GlobalSettings {
public:
    GlobalSettings() = delete;

    // --- Run selection (stored)
    static VehicleType currentVehicleType;
    static bool levelSelectMode;
    static int levelSelectCurrentLocationNumber;
    static int levelSelectCurrentLevelNumber;
    static int resetStartLevel;
    static bool levelSelectAutoMode;
    static int menuCurrentPanelNumber;

    // --- Run values (stored, some with tamper hashes)
    static float levelSelectCurrentScore;
    static std::string levelSelectCurrentScoreHash;
    static int initNumberOfLives;
    static int levelSelectNumberOfLives;
    static std::string levelSelectNumberOfLivesHash;
    static float levelSelectCurrentCheckpointXPos;
    static float levelSelectCurrentCheckpointYPos;
    static int levelSelectTokensCollectedLevel;
    static int levelSelectTokensCollectedTotal;
    static int levelSelectLastTokenCount;
    static int levelSelectLevelStartScore;
    static int levelSelectLevelSlamCount;

    // --- Settings and counters (stored)
    static bool soundEnabled;
    static float soundVolume;
    static bool showControls;
    static int timesPlayed;
    static int askedForReviewCount;
    static bool reachedTourEnd;
    static bool pushTrickTip;
    static bool multiTrickTip;
    static bool customGrind;
    static std::string currentPlayerName;

    // --- Flags of this launch only
    static bool firstLoadApp;
    static bool screamEnabled;

    // --- Custom level: a level text played instead of the level resource
    static bool useCustomLevel;
    static std::string currentCustomLevel;

    // --- Progress, scores and achievements
    static constexpr int numberOfLocations = 4;
    static constexpr int numberOfLevelsPerLocation = 30;
    static int numberOfLevelsPerLevelSelectPage;
    static int currentPageNumber;
    static std::array<int, 4> numberOfLevelsUnlocked;
    static std::array<int, 4> numberOfLevelsCompleted;
    static std::array<std::array<int, 30>, 4> levelScores;
    static std::array<std::array<int, 30>, 4> achievementValues;
    static const std::array<std::array<int, 30>, 4> levelScoresToBeat;
    static int numberOfIngameAchievements;
    static constexpr int ACHIEVE_TYPE_NONE = 0;
    static constexpr int ACHIEVE_TYPE_TOKENS = 1;
    static constexpr int ACHIEVE_TYPE_SCORE = 2;
    static constexpr int ACHIEVE_TYPE_LIVES = 4;
    static constexpr int ACHIEVE_TYPE_SHROOM = 8;
    static int lastPlayAchievementCount;
    static bool lastPlayGotScoreAchievement;
    static bool lastPlayGotLivesAchievement;
    static bool lastPlayGotTokensAchievement;
    static int lastLevelOnlyScore;
    static int numberOfRaces;
    static int numberOfRacesUnlocked;
    static int numberOfRacesCompleted;
    static std::string levelScoresText, levelScoresHash, achievementText, achievementHash;

    // Games-service table. The game keeps it and its store record but never reports to a service.
    static constexpr int GC_ACHIEVE_TRAINING_WHEELS = 0;
    static constexpr int GC_ACHIEVE_FINISH_SLOPESTYLIN = 1;
    static constexpr int GC_ACHIEVE_PERFECT_SLOPESTYLIN = 2;
    static constexpr int GC_ACHIEVE_FINISH_LUMBERYARD = 3;
    static constexpr int GC_ACHIEVE_PERFECT_LUMBERYARD = 4;
    static constexpr int GC_ACHIEVE_FINISH_ARCTICATTACK = 5;
    static constexpr int GC_ACHIEVE_PERFECT_ARCTICATTACK = 6;
    static constexpr int GC_ACHIEVE_FINISH_NIGHTSLIDERS = 7;
    static constexpr int GC_ACHIEVE_PERFECT_NIGHTSLIDERS = 8;
    static constexpr int GC_ACHIEVE_FINISH_ALL = 9;
    static constexpr int GC_ACHIEVE_PERFECT_ALL = 10;
    static constexpr int GC_ACHIEVE_FINISH_ALL_PROPACK = 11;
    static constexpr int numberOfGCAchievements = 13;
    // One description per constant above; the thirteenth service entry has none.
    static constexpr std::array<const char*, 12> gcAchievementDescriptions = {
        "Training Wheels",       "Finish Slope Stylin'", "Perfect Slope Stylin'", "Finish Lumber Yard",
        "Perfect Lumber Yard",   "Finish Arctic Attack", "Perfect Arctic Attack", "Finished Night Sliders",
        "Perfect Night Sliders", "Finish All Levels",    "Perfect All Levels",    "Finish All Pro-Pack",
    };
    static constexpr std::array<const char*, numberOfGCAchievements> gcAchievementIdentifiers = {
        "TRAINING_WHEELS",       "FINISH_SLOPE_STYLIN",  "PERFECT_SLOPE_STYLIN",  "FINISH_LUMBER_YARD",
        "PERFECT_LUMBER_YARD",   "FINISH_ARCTIC_ATTACK", "PERFECT_ARCTIC_ATTACK", "FINISH_NIGHT_SLIDERS",
        "PERFECT_NIGHT_SLIDERS", "FINISH_ALL_LEVELS",    "PERFECT_ALL_LEVELS",    "FINISH_ALL_PRO_PACK",
        "PERFECT_ALL_PRO_PACK",
    };
    static constexpr const char* gcLeaderboardIdentifier = "TOTAL_SCORE";
    static std::array<int, numberOfGCAchievements> gcAchievements;

    // --- Ghost recording and playback (persistence/Ghost.cpp; the files are described in Ghost.h)
    static constexpr int maxGhostFrames = ghostfile::kMaxFrames;
    static bool recordingGhost;          // the recording step captures frames
    static bool playbackGhost;           // a ghost is being played back
    static bool hasGhostRecording;       // SaveGhost wrote a frame; LoadGhost found no ghost: false
    static int ghostFrameCount;          // frames captured into the record buffers
    static int playbackGhostFrameCount;  // playback position: the record the ghost is at
    static int ghostSkaterFrame;         // the rider's animation frame, stored on every change
    static float ghostNumberOfFrames;    // frames loaded
    static float ghostFinishTimeLoaded;  // time stamp of the last loaded frame
    // The eight buffers, 20000 entries each, made once with the program and never reallocated.
    static std::array<engine::Vector3, maxGhostFrames> recordGhostPositions;
    static std::array<engine::Quaternion, maxGhostFrames> recordGhostRotations;
    static std::array<float, maxGhostFrames> recordGhostTimeSlices;
    static std::array<int, maxGhostFrames> recordGhostFrameIndex;
    static std::array<engine::Vector3, maxGhostFrames> ghostPositions;
    static std::array<engine::Quaternion, maxGhostFrames> ghostRotations;
    static std::array<float, maxGhostFrames> ghostTimeSlices;
    static std::array<int, maxGhostFrames> ghostFrameIndex;
    // The ride whose sheet the loaded ghost is drawn with.
    static VehicleType playbackGhostRide;
    // The loaded ghost is the player's best run (not a shipped demo or a replayed file).
    static bool playbackGhostIsBest;
    // The switch (a desktop setting: settings.ini's "ghost", --ghost, the G key), kept here while the
    // game runs.
    static GhostMode ghostMode;
    // --replay: the ghost file to play as the only rider, read at start (empty: a normal play).
    static std::string replayGhostBytes;
    static bool replayingGhost;

    // Writes the record buffers to the recording file, then clears them (the level number is not
    // used). The file is replaced only once it is whole; a recording with nothing to write leaves
    // the old one alone. False, with the buffers kept, when it cannot be written.
    static bool SaveGhost(int ghostLevelNumber);
    // Fills the playback buffers with the level's ghost: the best run of the ride being played from
    // the data folder, else the level's shipped demo. False (empty buffers) when there is neither.
    // The recording in progress is left alone.
    static bool LoadGhost(int ghostLocationNumber, int ghostLevelNumber);
    // The shipped demo alone.
    static bool LoadDemoGhost(int ghostLocationNumber, int ghostLevelNumber);
    // Reads a ghost resource's bytes into the playback buffers; false when it is no ghost (shorter
    // than its frame count).
    static bool LoadGhostResource(const unsigned char* bytes, std::size_t size);
    static void FlushRecordedGhost();
    static void FlushGhost();
    static void ResetGhostRecordAndPlayback();
    // At a finish: the recording becomes the best run of the level and ride when there is none yet
    // or `levelScore` beats the best run's. True when it was written.
    static bool KeepBestGhost(int locationNumber, int levelNumber, VehicleType ride, int levelScore);
    // The level score of the best run kept for a level and ride, when there is one.
    static std::optional<int> BestGhostScore(int locationNumber, int levelNumber, VehicleType ride);
    // The shipped demo of a level: "RecordingsBIN/Record" + level in location 1,
    // "RecordingsBIN/Location" + location + "/Record" + level in the others.
    static std::string GhostResourceName(int locationNumber, int levelNumber);
    // "<data>/ghosts/<location>-<level>-<ride>.bytes", and the score file beside it.
    static std::filesystem::path BestGhostFile(int locationNumber, int levelNumber, VehicleType ride);
    static std::filesystem::path BestGhostScoreFile(int locationNumber, int levelNumber, VehicleType ride);
    // "<data>/recordfile.bytes".
    static std::filesystem::path GhostRecordingFile();
    // The record buffers as bytes: the frames up to the first whose x is exactly 0, with the frame
    // count in front for a resource.
    static std::string RecordedGhostBytes(bool withFrameCount);

    // --- Scene numbers and cross-scene flags
    static constexpr int SCENE_START = 0;
    static constexpr int SCENE_INGAME = 1;
    static constexpr int SCENE_ENDGAME = 2;
    static constexpr int SCENE_MENU_A = 3;
    static constexpr int SCENE_MENU_B = 4;
    static constexpr int SCENE_REDIRECT = 5;
    static bool inGame;
    static bool loadingMenuAFromB;
    // The music object the menu scenes share (none at first); it survives scene loads.
    static engine::SceneObject* soundMenuMusic;

    // --- Adverts
    static float lastAdLoadTime;
    static bool interstitialHasShownOnce;
    static bool showAdBannerFullScreen;

    // --- Level and terrain constants
    static float tileWidth, tileHeight, skaterWidth, skaterHeight;
    static int maxTilesWide, maxTilesHigh;
    static constexpr int checkpointTileID1 = 94;
    static constexpr int checkpointTileID2 = 97;
    static constexpr int finishTileID = 96;
    static constexpr int collectTokenID = 99;
    static constexpr int starTokenID = 100;
    static constexpr int arrowBoostID = 101;
    static constexpr int sawBladeID = 39;
    static constexpr int boulderTerrain1ID = 102;
    static constexpr int boulderTerrain1ReplacementID = 1;
    static constexpr int policeCarID = 119;
    static constexpr int flamingBarrelID = 110;
    static constexpr int cliffHangerTileID = 119;
    static constexpr int cliffHangerReplacementTileID = 50;
    static constexpr int whaleSpoutID = 56;
    static constexpr int whaleSpoutReplacementTileID = 56;
    static constexpr int whaleJumpID = 86;
    static constexpr int locationFourCheckpointID = 111;

    // Per-level object lists, filled by the level loader.
    static std::vector<engine::SceneObject*> boulderList;
    static std::vector<engine::Vector3> boulderStartPositions;
    static std::vector<engine::SceneObject*> sawList, flamingBarrelList, cliffHangerList, whaleSpoutList,
        whaleJumpList, shroomList, ghoulList;

    // --- Screen classes
    static constexpr int DEVICE_UNKNOWN = 0;
    static constexpr int DEVICE_NORMAL = 1;
    static constexpr int DEVICE_RETINA = 2;
    static constexpr int DEVICE_IPAD = 3;

    // --- Tamper hashes
    static std::string Md5Sum(const std::string& strToEncrypt);
    static std::string GetPhoneUniqueID();
    // The hash stored beside a protected value: Md5Sum(value text + salt + device id).
    static std::string HashOf(const std::string& valueText);
    // Whether `storedHash` is the hash of `valueText` (exact, case-sensitive comparison).
    static bool HashMatches(const std::string& valueText, const std::string& storedHash);
    // The text of a run score as it is hashed: at most 7 significant digits ("2500", "1.234568E+07").
    static std::string ScoreText(float score);

    // --- Settings store
    // The saves made while one of these lives (a finish, a slam, a reset ...) reach the store
    // together when the outermost one ends, and are flushed before its end returns: a game killed
    // in between finds all of them or none. Groups nest.
    class SaveGroup {
    public:
        SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;

    private:
        engine::PreferencesStore::Group group_;
    };

    static void LoadLevelSelectUserData();
    static void SaveLevelSelectUserData();
    static void SaveLevelSelectScore();
    static void SaveLevelSelectUserLives();
    static void InitLevelSelectUserValues();
    // The first-launch step, once per application launch (while firstLoadApp is set): the very
    // first launch of an install (timesPlayed 0) turns the empty store's zeros into the first-run
    // values; then the launch is counted and everything saved.
    static void RunFirstLaunchStep();
    static void ResetLevelSelectGame();
    static void ResetLevelSelectLevelValues();
    static void AddLevelSelectSlamCount();
    static void SaveMenuCurrentPanel(int panelNumber);
    static void SaveSoundSettings();
    static void SaveTimesPlayed();
    static void SaveAskedForReviewCount();
    static void SavePushTrickTip();
    static void SaveMultiTrickTip();
    static void SaveCustomGrind();
    static void LoadPushTrickTip();
    static void LoadMultiTrickTip();
    static void LoadCustomGrind();
    static bool MainMenuIsFirstPlay();
    static void DisableMainMenuFirstPlay();
    static void ResetUserData();
    // One more launch of the game counted in `timesPlayed` (in memory; held at the int's top).
    static void CountTimesPlayed();
    // The points a finish scores for the level alone: the run score less the stored start score,
    // which counts only when it lies between 0 and the run score (an edited store gives 0).
    static int LevelOnlyScore(int runScore);

    // --- Progress
    // Location and level arguments count from 1. A number outside the grids never reads or writes
    // outside them: reads give a neutral value, writes are dropped with a log line.

    // Unlock and completion counters; both only grow, and are written at once.
    static void SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock);
    static void SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted);
    static bool IsLocationFinished(int locationNumber);

    // Best scores, in memory; SaveLevelScores writes them.
    static int GetHighScoreForLocationAndLevel(int locationNum, int levelNum);
    static void SetHighScoreForLocationAndLevel(int locationNum, int levelNum, int scoreVal);
    static void AddLevelScore(int locationNumber, int levelNumber, int scoreValue);
    static void SaveLevelScores();
    static void LoadLevelScores();

    // Achievement bits, in memory; SaveAchievements writes them.
    static void AddLevelAchievement(int locationNumber, int levelNumber, int achievementType);
    static bool HasAchievement(int locationNumber, int levelNumber, int achievementType);
    static void SaveAchievements();
    static void LoadAchievements();

    // The level score a finish must reach for the score achievement; a level outside the grid has a
    // target no score reaches.
    static int GetLevelScoreToBeat(int locationNumber, int levelNumber);

    // Totals and percentages for the menus.
    static int GetTotalScore();
    static int GetLocationTotalScore(int locationNumber);
    static int GetTotalNumberOfAchievementsForLocation(int locationNumber);
    static int GetTotalAchievementsPercentageForLocation(int locationNumber);
    static int GetTotalNumberOfAchievements();

    static std::string GetLocationText();
    static void SetReachedTourEnd();
    // True the first time only (per install); the call itself records that the credits were shown.
    static bool DisplayCreditsOnFinish();
    static bool DisplayRaceCreditsOnFinish();

    // Race counters: the game never records a race, so these stay at their loaded values.
    static void SaveNumberOfRacesUnlocked(int raceUnlocked);
    static void SaveNumberOfRacesCompleted(int raceCompleted);
    static bool IsRacesFinished();

    // Games-service flags and their store record "GCA"; nothing in the game calls these.
    static void AddGCAchievement(int index);
    static void SaveGCAchievements();
    static void LoadGCAchievements();
    static void DeleteGCAvhievements();
    static void SynchAchievements();

    // --- Screen classes of the current screen, and corner anchoring (both in layout/ScreenLayout.h).
    // The anchoring's paddings are world units of the camera, not screen pixels.
    static float GetMaxScreenDimension();
    static float GetAspectRatio();
    static bool IsWideScreenAspect();
    static bool IsUltraWideScreenAspect();
    static bool IsIpadAspect();                    // a tablet-shaped screen, whatever the device
    // Whether the network can be reached, which the level select's review prompt asks: this build
    // answers no, so the prompt's counter never moves.
    static bool IsNetworkReachable() { return false; }
    static bool IsRetinaAspect() { return true; }  // every desktop screen counts as high-density
    static bool IsNonRetinaDevice() { return false; }
    static int GetDeviceScreenWidth();
    static void SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels,
                                             float yPaddingScreenPixels, engine::SceneObject* theTransform,
                                             const engine::Camera* theCamera);

    // Restores every field to its start-up value (tests, and a fresh launch within one process).
    static void ResetToDefaults();

private:
    static engine::PreferencesStore& Store();
    // The ghost group's start-up values (buffers, counters, switch).
    static void ResetGhostSettings();
    // The one writer of the lives: the value with its hash.
    static void WriteLives(engine::PreferencesStore& store);
};
