// The play scene's controller: the single owner of the run. It owns the rider, the camera, the
// in-game screen and the tile behaviour objects, and almost everything that happens in play is one
// of its operations. The class is declared here in one piece, grouped by subsystem; each subsystem
// implements its operations in its own folder (physics/, tricks/, level/, ...).
//
// Integer enumerations are fields with fixed values set by the constructor; code compares with the
// fields.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/Types.h"
#include "game/level/TileRegistry.h"
#include "game/tricks/FrameTables.h"

namespace engine {
class SceneObject;
class Camera;
struct TextLabel;
}  // namespace engine

class KeyBindings;
class LevelSetup;
class Tile;

class SkaterControl : public engine::Component, public RiderFrameTables {
public:
    SkaterControl();
    ~SkaterControl() override;

    // ===================================================================== Set-up and frame loop
    void Start() override;   // scene start
    void Update() override;  // per-frame update
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;

    void FirstRun();
    void OnStartReady();
    void UpdateReady();
    void ResetGame();
    void SetStandingPose();
    void CameraFollow();
    void UpdateMidgroundLayerPosition();

    const int GAME_STATE_READY = 2;
    const int GAME_STATE_PLAYING = 3;
    const int GAME_STATE_LEVEL_FINISHED = 4;
    const int GAME_STATE_GAME_OVER = 5;
    const int GAME_STATE_TRICK_TIP = 6;
    int currentGameState = 0;

    float currentDelta = 0;
    float readyTimer = 0, readyDelay = 1;
    float trickTipTimer = 0, trickTipDelay = 1.4f;
    float slamTimer = 0, slamDelay = 2;
    float finishTimer = 0, finishDelay = 2;
    float timeSinceCarHorn = 0;

    bool firstRun = true;
    bool gameStarted = false;
    bool resumingGame = false;
    bool standingStill = false;
    bool showTrickTip = false;
    bool finishNextFrame = false;

    // The level could not be loaded: the scene shows the message, never enters play, and goes back
    // to the level select after a moment (or at once on a tap or a key).
    bool levelLoadFailed = false;
    std::string levelLoadError;
    float levelLoadFailedTimer = 0, levelLoadFailedDelay = 4;
    void OnLevelLoadFailed(const std::string& error);
    void UpdateLevelLoadFailed();
    // The rider at the level's start, which is also the restart point until a checkpoint.
    void PlaceAtStandingStart();

    // Scene references (set by the scene builder).
    engine::SceneObject* theSkater = nullptr;
    engine::SceneObject* theGhostSkater = nullptr;
    engine::SceneObject* mainCamera = nullptr;
    engine::Camera* mainCameraActualCamera = nullptr;
    LevelSetup* levelSetupScript = nullptr;
    engine::SceneObject* inGameGuiParent = nullptr;
    engine::SceneObject* endgameMenuParent = nullptr;
    engine::SceneObject* midgroundLayer = nullptr;
    engine::SceneObject* trickTipBackground = nullptr;

    engine::Vector3 cameraStartPos{0, 0, 0};
    engine::Vector3 prevSkaterPos{0, 0, 0};
    bool prevSkaterPosSet = false;
    float mainCameraOffsetX = 10, mainCameraOffsetY = -5;
    engine::Vector3 endgameMenuParentStartPosition{0, 0, 0};
    engine::Vector3 inGameGuiParentStartPosition{0, 0, 0};

    float tileWidth = 10, tileHeight = 10;
    int locationNumberForObjects = 1;
    int levelNumberAtStart = -1, locationNumberAtStart = -1;

    float midLayerStartX = 24, midLayerEndX = -15, midLayerStartY = -11, midLayerEndY = 20;
    float mainCamStartX = 0, mainCamStartY = 0, mainCamEndX = 0, mainCamEndY = 0;
    float mainCamFractionX = 0, mainCamFractionY = 0, newLayerXPos = 0, newLayerYPos = 0;
    float ingameMenuOrthoSize = 28;
    bool isIpad = false, isRetina = false;

    // ===================================================================== Tile model and lookups
    static constexpr int numberOfTiles = TileRegistry::numberOfTiles;
    const int POINT_MID = 0;
    const int POINT_REAR = 1;
    TileRegistry tiles;
    TileRegistry::Mappings tileMappings{};
    Tile* currTile = nullptr;
    Tile* currRearTile = nullptr;
    Tile* prevTile = nullptr;
    glm::dvec2 tilePos{0, 0};
    glm::dvec2 tilePosRear{0, 0};
    float tileZPos = 0;
    engine::SceneObject* skaterMidPoint = nullptr;
    engine::SceneObject* skaterRearPoint = nullptr;

    glm::dvec2 GetTileIndexByCoords(double xp, double yp) const;
    glm::dvec2 GetCurrentTileIndex(int pointID);
    glm::dvec2 GetCurrentTileIndex() { return GetCurrentTileIndex(POINT_MID); }
    Tile* GetTileAtIndex(int xPos, int yPos, bool checkSlams);
    void FindCurrentTiles();
    glm::dvec2 GetTilePositionFromXY(int xp, int yp) const;

    // ===================================================================== Movement (physics)
    const int MOVE_NONE = 0;
    const int MOVE_FALLING = 1;
    const int MOVE_JUMPING = 2;
    const int MOVE_GRINDING = 3;
    const int MOVE_SLAMMING = 4;
    const int MOVE_ROLLING = 5;
    int currentMoveType = 0;
    engine::Vector3 moveVector{0, 0, 0};
    bool collisionLock = false;
    bool forwardBoost = false;
    float forwardBoostAmount = 0;
    float lastCollisionSlope = 0;

    // Working tuning values. The ones the skate set overwrites at scene start hold other constructor
    // values that play never uses.
    float gravityForce = 190;
    float upSlopeSpeedLoss = 20;
    float downSlopeSpeedGain = 60;
    float minimumSpeed = 10;
    float maximumSpeed = 70;
    float maxKickerBoostForce = 30;
    float pushBoostIncrease = 15;
    float backflipSpeed = 500;
    float singleBackflipSpeed = 600;
    float doubleBackflipSpeed = 1200;
    float popGrindForce = 60;
    float popNormalForce = 60;
    float popGrindForwardMomentumBoost = 5;
    float popGrindForwardMomentumBoostStartThreshold = 26;
    float fallingParabolicSlowdown = -0.3f;
    float frictionGrind = 2;
    float frictionRolling = 4;
    float frictionLandSoft = 2;
    float maxFallingSpeed = -100;
    float minGrindSpeed = 44;
    float forwardBoostApplySpeed = 55;
    float popBoostForce = 175;
    float popBoostMinXForce = 45;
    float slammingYSuck = -25;
    float softLandingThreshold = -69.9f;

    // The skate set, copied over the working values at scene start for every ride.
    float SKATE_upSlopeSpeedLoss = 10;
    float SKATE_downSlopeSpeedGain = 40;
    float SKATE_minimumSpeed = 12;
    float SKATE_maximumSpeed = 62;
    float SKATE_maxKickerBoostForce = 34;
    float SKATE_pushBoostIncrease = 19;
    float SKATE_backflipSpeed = 600;
    float SKATE_popGrindForce = 66;
    float SKATE_popNormalForce = 66;
    float SKATE_popGrindForwardMomentumBoost = 8;
    float SKATE_fallingParabolicSlowdown = -0.5f;
    float SKATE_frictionGrind = 0;  // never given a value of its own
    float SKATE_frictionRolling = 6;
    float SKATE_frictionLandSoft = 0;  // never given a value of its own

    void CopySkateParameters();
    void UpdateMovement();
    void OnPushStart();
    static std::string GetMoveTypeDesc(int moveType);

    // ===================================================================== Terrain contact
    engine::SceneObject* collisionPoint = nullptr;
    engine::SceneObject* headCollisionPoint = nullptr;
    engine::SceneObject* rearCollisionPoint = nullptr;
    engine::Vector3 currentSkaterPos{0, 0, 0};
    bool skipCollisionTest = false;
    bool trickBufferAllowed = true;
    float rotationTilesAway = 0;
    int tilesAheadToCheck = 3;
    int tilesBelowToCheck = 7;
    float slowRotationSlerpSpeed = 5;
    float rotationSlerpSpeed = 8;
    float fastRotationSlerpSpeed = 27;
    float grindRotationSlerpSpeed = 23;

    void TestCollision();
    bool CheckForJumpTile();
    void SnapSkaterToCurrentGroundTile();
    void UpdateRotation(Tile* currentTile);
    void UpdateRotation(float rotationAmount, int tileID);
    glm::dvec2 GetCurrentRotation();

    // ===================================================================== Take-off, landing, slams
    int jumpTrickComboCount = 0;
    bool lastJumpWasInertia = false;
    float lastInertiaJumpTime = 0;
    float lastJumpTime = -9999, lastFallTime = -9999;
    float inertiaTrickJumpBuffer = 0.15f;
    bool boosting = false;
    bool preventJumpBoost = false;
    bool isFlipping = false;
    bool forwardFlipping = false;
    float rotationAmount = 0;
    float startRotation = 0;
    int numberOfBackflipRotations = 1;
    std::array<Tile*, 24> rangeTiles{};
    std::array<Tile*, 11> closeRangeTiles{};
    // The car horn sounds at most this often when the rider lands on or grinds a vehicle.
    float carHornDelay = 5;

    void DropBoardAndTakeOff();
    void OnJumpStart(bool inertiaDrivenJump);
    void OnJumpStart() { OnJumpStart(false); }
    void OnFallStart();
    void OnFallLand();
    void OnGrindStart();
    void OnSlamStart();
    void UpdateSlam();
    void StartFlip(bool isForwardFlip);
    void UpdateFlip();
    bool IsInRangeOfGrindableTile();
    bool IsInCloseRangeOfGrindableTile();
    // Landing on or grinding a vehicle: its horn, at most every carHornDelay.
    void CheckVehicleContact(bool grinding);

    // ===================================================================== Tricks and animation
    // Everything the rider does is a trick in one id space: the push-off, a push, the two landings,
    // the finish poses and each ride's scoring tricks. Ids 0-78 index the per-trick tables; id 5 is
    // unused; the two finish poses are negative and never index a table.
    const int TRICK_NONE = 0;
    const int TRICK_PUSH_OFF = 1;
    const int TRICK_PUSH = 2;
    const int TRICK_LAND_SOFT = 3;
    const int TRICK_LAND_HARD = 4;
    const int TRICK_VICTORY = -999;
    const int TRICK_RACE_LOST = -998;

    const int TRICK_SNOWBOARD_OLLIE = 6;
    const int TRICK_SNOWBOARD_5050_GRIND = 7;
    const int TRICK_SNOWBOARD_TAIL_GRIND = 8;
    const int TRICK_SNOWBOARD_BOARDSLIDE = 9;
    const int TRICK_SNOWBOARD_NOSE_GRIND = 10;
    const int TRICK_SNOWBOARD_BACKLIP = 11;
    const int TRICK_SNOWBOARD_METHOD = 12;
    const int TRICK_SNOWBOARD_SLOB_GRAB = 13;
    const int TRICK_SNOWBOARD_TAIL_GRAB = 14;
    const int TRICK_SNOWBOARD_360_INDY = 15;
    const int TRICK_SNOWBOARD_BACK_FLIP = 16;
    const int TRICK_SNOWBOARD_FRONT_FLIP = 17;
    const int TRICK_SNOWBOARD_MISTY_FLIP = 18;
    const int TRICK_SNOWBOARD_720_FLIP = 19;

    const int TRICK_SLED_OLLIE = 20;
    const int TRICK_SLED_5050_GRIND = 21;
    const int TRICK_SLED_HANDSTAND_GRIND = 22;
    const int TRICK_SLED_NOSE_GRIND = 23;
    const int TRICK_SLED_RELAX_GRIND = 24;
    const int TRICK_SLED_TAIL_GRIND = 25;
    const int TRICK_SLED_INDY_GRAB = 26;
    const int TRICK_SLED_MULE_KICK = 27;
    const int TRICK_SLED_NO_HANDS = 28;
    const int TRICK_SLED_SHOW_OFF = 29;
    const int TRICK_SLED_GYMNASTY = 30;
    const int TRICK_SLED_BACK_FLIP = 31;
    const int TRICK_SLED_FRONT_FLIP = 32;
    const int TRICK_SLED_BULLET_AIR = 33;

    const int TRICK_SKI_OLLIE = 34;
    const int TRICK_SKI_5050_GRIND = 35;
    const int TRICK_SKI_KNEE_GRIND = 36;
    const int TRICK_SKI_RAIL_SLIDE = 37;
    const int TRICK_SKI_ONE_FOOT = 38;
    const int TRICK_SKI_CHINKO = 39;
    const int TRICK_SKI_TAIL_GRAB = 40;
    const int TRICK_SKI_IRON_CROSS = 41;
    const int TRICK_SKI_DAFFY = 42;
    const int TRICK_SKI_360_TAIL_GRAB = 43;
    const int TRICK_SKI_BACK_FLIP = 44;
    const int TRICK_SKI_DOUBLE_BACK_FLIP = 45;
    const int TRICK_SKI_FRONT_FLIP = 46;
    const int TRICK_SKI_BACK_SCRATCHER = 47;

    const int TRICK_SNOWSKATE_OLLIE = 48;
    const int TRICK_SNOWSKATE_5050_GRIND = 49;
    const int TRICK_SNOWSKATE_KROOKS = 50;
    const int TRICK_SNOWSKATE_BOARDSLIDE = 51;
    const int TRICK_SNOWSKATE_DARKSLIDE = 52;
    const int TRICK_SNOWSKATE_FIVE_O = 53;
    const int TRICK_SNOWSKATE_NOLLIE = 54;
    const int TRICK_SNOWSKATE_KICKFLIP = 55;
    const int TRICK_SNOWSKATE_NOLLIEFLIP = 56;
    const int TRICK_SNOWSKATE_POPSHUV = 57;
    const int TRICK_SNOWSKATE_NOLLIE_POPSHUV = 58;
    const int TRICK_SNOWSKATE_360_KICKFLIP = 59;
    const int TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP = 60;
    const int TRICK_SNOWSKATE_BACKFLIP = 61;
    const int TRICK_SNOWSKATE_BENIHANA = 62;
    const int TRICK_SNOWSKATE_NOLLIEHANA = 63;

    const int TRICK_BMX_PEDAL = 64;
    const int TRICK_BMX_BUNNY_HOP = 65;
    const int TRICK_BMX_BACKFLIP = 66;
    const int TRICK_BMX_FRONTFLIP = 67;
    const int TRICK_BMX_SUPERMAN = 68;
    const int TRICK_BMX_NOHANDS_FLIP = 69;
    const int TRICK_BMX_360_JUMP = 70;
    const int TRICK_BMX_BARSPIN = 71;
    const int TRICK_BMX_TAILWHIP = 72;
    const int TRICK_BMX_NOHANDS = 73;
    const int TRICK_BMX_PEG_GRIND = 74;
    const int TRICK_BMX_ICEPICK = 75;
    const int TRICK_BMX_TOOTHPICK = 76;
    const int TRICK_BMX_FEEBLE = 77;
    const int TRICK_BMX_SMITH = 78;

    static constexpr int numberOfTricks = 79;

    // Per-trick tables, indexed by trick id. Names, combo frames and frame lists are filled for every
    // ride; scores only for the current ride's twelve scoring tricks.
    std::array<int, numberOfTricks> trickScores{};
    std::array<std::string, numberOfTricks> trickDescriptions{};
    // From this frame index on, a running trick may be cut short by a grind.
    std::array<int, numberOfTricks> trickComboFrames{};
    std::array<FrameList, numberOfTricks> trickFrameIndexes{};
    // The current ride's tricks by joystick direction (entry JOY_CENTER stays 0); grinds sit only
    // on the four diagonals.
    std::array<int, 9> directionalJumpAndFlatTricks{};
    std::array<int, 9> directionalGrindTricks{};
    // The pools of the automatic controls.
    std::array<int, 4> randomFlatTricks{};
    std::array<int, 4> randomJumpTricks{};
    std::array<int, 4> randomGrindTricks{};
    int defaultJumpTrick = 0;
    int defaultGrindTrick = 0;
    int lastRandomTrick = -1;
    int lastRandomGrind = -1;

    // Lookups that are safe for any id: an id outside the tables (the finish poses) or a trick without
    // a frame list has combo frame 0, score 0, no name and an empty list.
    int TrickComboFramesOf(int trickID) const;
    int TrickScoreOf(int trickID) const;
    const std::string& TrickDescriptionOf(int trickID) const;
    const FrameList& TrickFramesOf(int trickID) const;

    // Scene-start steps, in the order the scene start calls them.
    void CreateTrickScores();         // every score 0
    void BuildRideTricks();           // pools, directions, defaults and scores of the ride
    void BuildTrickNamesAndFrames();  // names, combo frames and frame lists of every ride
    void SetUpRide();                 // grind depths, sheet, base frames and frame lists of the ride

    // Animation state. The frame player steps at most once per game frame, once frameDelay has
    // passed since the last step.
    int currentTrick = 0;
    int currentFrame = 0;
    float frameTimer = 0;
    float frameDelay = 0.03f;
    int framesAcross = 11;
    static constexpr float frameFraction = 0.08984375f;
    int rollingFrame = 0, standingStillFrame = 0, pushOffStartFrame = 0;
    // The frame index at which a jump-type trick leaves the ground.
    int contactFrameNumber = 0;
    engine::MaterialPtr skaterFrames;
    engine::MaterialPtr ghostSkaterFrames;
    int prevTrick = 0;
    bool showingPushTrickTip = false;

    // Asks for a trick; returns whether it was taken (a refused request simply does nothing).
    bool DoTrick(int trickType);
    void DoRandomTrick();
    void DoRandomGrind();
    bool IsTricking() const;
    bool IsGrindTrick(int trickID) const;
    bool IsJumpTrick(int trickID) const;
    bool IsFlatTrick(int trickID) const;
    bool IsNonScoringTrick(int trickType) const;
    bool IsDeepGrindTrick(int trickType) const;

    void UpdateSkaterFrames();
    void UpdatePushOffTrick(const FrameList& trickFrames);
    void UpdatePushTrick(const FrameList& trickFrames);
    void UpdateLandTrick(const FrameList& trickFrames);
    void UpdateJumpTrick(const FrameList& trickFrames, int contactFrame);
    // One step of the land and jump players: the list's next frame, or the end of the trick.
    void ShowFrameOrFinish(const FrameList& trickFrames);
    void UpdateLinkTrick(const FrameList& trickFrames);
    bool AdvanceFrameTimer();
    void SetSkaterFrame(int newFrame);
    void TrickFinished();

    // ===================================================================== Controls
    // Joystick directions, the indexes of the directional trick tables.
    const int JOY_CENTER = 0;
    const int JOY_NORTH = 1;
    const int JOY_NORTH_EAST = 2;
    const int JOY_EAST = 3;
    const int JOY_SOUTH_EAST = 4;
    const int JOY_SOUTH = 5;
    const int JOY_SOUTH_WEST = 6;
    const int JOY_WEST = 7;
    const int JOY_NORTH_WEST = 8;

    // The joystick picture of the manual scheme: the knob is pushed towards the direction shown and
    // goes back to rest after joystickDelay.
    int currentJoyPosition = 0;
    float joystickMoveDist = 2.5f;
    float joystickMoveDistHorizOffset = 0.5f;
    float diagonalRatio = 0.6f;
    float lowerHalfDiagonalRatio = 0.8f;
    bool movedJoy = false;
    float joystickTimer = 0, joystickDelay = 0.5f;

    // A touch that began in the swipe area and has not yet given a trick.
    bool startedSwipe = false;
    engine::Vector2 startSwipePos{0, 0};
    int swipeButtonTouchID = -1;
    float minSwipeDistance = 10;  // pixels
    double timeSinceSwipeStart = 0;
    double swipeTimeout = 1.0;

    // The push and trick buttons: a pressed picture shows for buttonDownDelay after a press.
    bool pushButtonDown = false, trickButtonDown = false;
    float pushButtonDownTimer = 0, trickButtonDownTimer = 0;
    float buttonDownDelay = 0.1f;
    int pushButtonTouchID = -1, trickButtonTouchID = -1;  // recorded by the automatic scheme only
    // A push asked for while a push was playing, and the frame in which that push ended.
    bool pushButtonCached = false;
    bool justFinishedPushing = false;
    // The development shortcuts of the editor; this game has none, so it stays false.
    bool keysEnabled = false;

    // For a moment after taking off or starting to fall an air trick is always allowed, once.
    float trickTimeBuffer = 0.1f;

    void UpdateControls();
    void UpdateJoystick();
    // The pressed push picture goes back to released once its time is up.
    void CountDownPushButton(float dt, bool show);
    void UpdateAutoModeButtons();
    void SetJoystickPosition(int newJoyPos);
    void ResetJoystick();
    void ResetAutoModeButtons();
    void ResetManualModeButtons();
    void CheckCachedButtonMoves();
    bool CanDoFirstLevelTrick();
    bool IsPushArea(engine::Vector2 pushPos) const;
    bool IsSwipeArea(engine::Vector2 swipeStartPos) const;
    // Screen rectangle: x, y of its bottom-left corner, width and height, in pixels.
    struct ScreenRect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    static bool IsThumbInsideBounds(engine::Vector2 touchPosition, const ScreenRect& analogBounds);
    static std::vector<engine::Vector2> ArrayListToVector2(const std::vector<engine::Vector2>& targetList);

    // The push asked for by a touch in the push area (both schemes). Returns whether the touch owns
    // the pressed push picture: true unless a push animation was already running.
    bool RequestPush();
    // The direction of a swipe from `start` to `current`: one of eight for an air or flat trick, one
    // of the four diagonals (by quadrant) for a grind.
    int GetSwipeDirection(engine::Vector2 start, engine::Vector2 current, bool airOrFlatTrick) const;
    // Scene start and each new attempt: the control pictures of the scheme in use.
    void ShowControlOverlays();
    void ResetControlOverlays();

    // ===================================================================== Combo and trick display
    // The tricks done between leaving the ground and landing make one combo. It is scored when the
    // rider lands, and its list grows in the trick label near the top-left of the screen.
    std::vector<int> currentComboList;  // trick ids of the running combo, in order
    // The key (ArrayListToString) of every combo landed in this attempt: landing the same combo
    // again earns less.
    std::vector<std::string> comboList;
    bool inTrickCombo = false;
    int currentScoringTrick = 0;  // the last trick added (TRICK_NONE when there is none)
    float currentComboScore = 0;
    // A grind asked for on the way down to a rail: it joins the combo once the rider grinds.
    int fillerTrickInWaiting = 0;
    float timeInAirSinceLastTrick = 0;  // seconds off the rails since the last hang-time bonus
    float bigGapHangTime = 1;           // this long in the air makes the next trick worth half again
    bool vehicleBonus = false;          // the rider ground on a vehicle in this combo
    bool comboBonus = false;            // the last landed combo was long enough for a multiplier
    int comboMultiplier = 0;            // that multiplier, truncated
    bool dudLanding = false;            // the combo ended in a sketchy landing
    float autoModeTrickScore = 100;     // every trick's score under the automatic controls
    float extraLifeScore = 30000;       // each multiple of this in the run score earns a life
    std::string tricksDisplayText;
    float trickDisplayTimer = 0, trickDisplayDelay = 1;  // a finished combo stays up this long
    float trickDisplayOffsetY = 0;                       // how far the trick label has scrolled up
    float trickRowOffsetAmount = 3.07f;                  // scroll per line beyond the visible ones
    float textRowsVisible = 2;
    bool boostingCombo = false;  // the combo began with a boost pickup: its jump shows as "BOOST"
    // Trick label colours while a combo runs, once it is landed and once it has failed: bright
    // letters in a dark outline, readable on every location's sky. The lives, score and token
    // labels use guiComboLandedColor, chosen by location at scene start.
    engine::Color guiTextColor{1, 1, 1, 1};
    engine::Color trickLandedColor{1, 0.82f, 0.2f, 1};
    engine::Color guiComboLandedColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color guiComboFailedColor{1, 0.3f, 0.3f, 1};
    engine::Color trickOutlineColor{0.06f, 0.08f, 0.14f, 1};
    // The star gauge (GUI_stars, built with the screen sprites) shows the run score against the
    // level's target in nine steps.
    static constexpr int numberOfStarSteps = 9;

    void StartTrickCombo();
    void AddTrickToCombo(int trickType);
    float CalculateTrickScore(int trickType);
    void EndTrickCombo();
    void AddCurrentComboScore();
    void CancelCombo();
    // Forgets the running combo: its tricks, score, bonuses and waiting grind.
    void ClearRunningCombo();
    void RefreshTrickDisplay();
    void FlushDisplayTricks();
    void UpdateTrickDisplay();
    void UpdateScrollingTrickText();
    void UpdateCurrentScore();
    void SetComboColoursForLocation(int locationNumber);
    // The combo's key: every id in decimal followed by "_" (ollie then 360 Indy: "6_15_").
    static std::string ArrayListToString(const std::vector<int>& list);
    // Which of the nine stars (1-9) a run score shows against a target. A target of 0 or less is
    // reached by any score.
    static int StarStepForScore(float score, int scoreToBeat);

    // ===================================================================== Lives, checkpoints, finish
    // Checkpoints. Reaching one makes it the restart point after a crash; the restart point lives in
    // GlobalSettings and the store, so it also survives leaving the level in the middle.
    bool CheckReachedCheckpoint();
    void OnReachedCheckpoint();
    void SetSkaterPositionAtLastCheckpoint();
    void DeleteAllPriorCheckpointsInclusive();

    // The finish: a finish cell behind the rider while it rolls, or the rider past the grid's right
    // end. It takes two calls of OnReachedFinish: the first marks it, the frame loop makes the
    // second at the start of the next frame, which records everything once.
    void UpdateCheckOutOfBounds();
    bool CheckReachedFinish();
    void OnReachedFinish();
    void UpdateFinish();
    // Where the tour goes after this level: the next level, another location or back to the menus.
    void MoveNextLevel();
    // The continue bought by a rewarded video after a game over.
    void OnRewardedContinueVideoFinish();

    // What this finish earned, and where its menu leads (set by the finish, read by the menus).
    bool achievedScore = false, achievedTokens = false;
    bool lastFrameBeforeFinish = false;      // the finish has been reached
    bool finishCompleted = false;            // and recorded
    bool finishAchievementsSynched = false;  // the games-service call after the victory
    bool showCredits = false;                // the last level of the last location was finished
    bool nextBackToMenu = false;             // the next play is chosen in the menus, not started directly

    // Lives. Crashes before the first checkpoint cost a life but not the no-slams achievement.
    bool passedFirstCheckpoint = false;
    bool achievedLives = true;  // the no-slams achievement is still possible in this play
    void SubtractLife();
    void AddLife();
    void RefreshLives();

    // ===================================================================== Pickups and hazards
    void UpdateMovingObjects();
    void ResetMovingItems();

    // Tokens, stars and boost arrows, found by probing the grid cells around the rider. A collected
    // token or star is hidden, not destroyed, and its cell holds its id minus 999 until a crash
    // puts it back.
    std::array<glm::dvec2, 8> skaterCorners{};  // the cells of the eight probe points
    std::vector<engine::SceneObject*> hiddenTokens;
    std::vector<glm::ivec2> hiddenTokenMapCoords;  // (column, row) of each hidden token, same order
    // Burst effects cloned where a token, a star or a boost is taken (none when not set).
    engine::SceneObject* tokenEmitter = nullptr;
    engine::SceneObject* starEmitter = nullptr;
    engine::SceneObject* boostEmitter = nullptr;
    // Token or star cells without an object (outside the drawn area) already reported in the log.
    std::vector<glm::ivec2> unfiledPickupCells;

    // Fills skaterCorners for probes spread q to each side of the rider.
    void FindPickupProbeCells(double q);
    void UpdateDetectToken();
    void UpdateDetectBoost();
    void UpdateDetectStar();
    void TriggerTokenHit(int mapX, int mapY);
    void OnBoostStart();
    void ResetTokens();
    void PlayPickupBurst(engine::SceneObject* emitter, const engine::Vector3& position);

    // ===================================================================== HUD and menus
    // The one menu panel of play serves as pause, level-complete and game-over menu. While it is up
    // the frame loop runs only the menu. Modes asked for and modes in force:
    const int MENU_NONE = 0;
    const int MENU_LEVEL_COMPLETE = 1;  // asked for at the finish; in force as MENU_ENDGAME_WIN
    const int MENU_GAME_OVER = 2;       // asked for at game over; in force as MENU_ENDGAME_LOSE
    const int MENU_PAUSE = 3;
    const int MENU_RACE_WON = 4;  // accepted, never asked for
    const int MENU_RACE_LOST = 5;
    const int MENU_INGAME = 6;  // not used
    const int MENU_ENDGAME_WIN = 7;
    const int MENU_ENDGAME_LOSE = 8;
    int currentMenuMode = 0;
    bool showEndgameMenu = false;
    bool showIngameMenu = false;  // an older menu's flag; nothing sets it
    // After the application comes back the pause menu ignores taps for wakingGameDelay.
    bool wakingGameFromExit = false;
    bool allowedOneFrameToDrawEndgameMenu = false;
    float wakingGameTimer = 0, wakingGameDelay = 1.5f;
    int backToMenuPanel = 1;
    bool alreadyHadLives = false, alreadyHadScore = false, alreadyHadTokens = false;

    // The panel's buttons, each with the item it asks for. A tapped button shows pressed for
    // menuPressedDelay, then its item acts.
    const int INGAME_MENU_ITEM_NONE = 0;
    const int INGAME_MENU_ITEM_REPLAY = 1;
    const int INGAME_MENU_ITEM_NEXT = 2;
    const int INGAME_MENU_ITEM_MAIN_MENU = 3;
    const int INGAME_MENU_ITEM_RESUME = 4;
    const int INGAME_MENU_ITEM_SOUND_ON = 5;   // shown while sound is on; a tap turns it off
    const int INGAME_MENU_ITEM_SOUND_OFF = 6;  // shown while sound is off; a tap turns it on
    const int INGAME_MENU_ITEM_TRY_AGAIN = 8;
    const int INGAME_MENU_ITEM_VIDEO_CONTINUE = 9;
    const int INGAME_MENU_ITEM_INSTANT_REPLAY = 1991;
    int menuItemPressed = 0;
    float menuPressedTimer = 0, menuPressedDelay = 0.25f;
    engine::Color buttonPressedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color resetButtonColor{1, 1, 1, 1};
    // The three places along the bottom of the panel (local positions): slot 1 is where the scene
    // puts the main-menu button, the others 14 and 28 units to its right.
    engine::Vector3 popupButton1Pos{0, 0, 0}, popupButton2Pos{0, 0, 0}, popupButton3Pos{0, 0, 0};
    // Keyboard and gamepad on the panel: one shown button has the focus, drawn as a glowing ring
    // around it. The direction keys move it to the nearest button that way, Tab (Shift+Tab) steps
    // through the buttons, the select keys press it as a tap would, and the pause key closes the
    // pause menu. A menu opens with the focus on its main action; a tap moves the focus too.
    const KeyBindings* keyBindings = nullptr;  // the player's keys, handed over by the desktop input
    engine::SceneObject* menuFocusButton = nullptr;
    engine::SceneObject* popupFocusRing = nullptr;     // sized for the bottom row's buttons
    engine::SceneObject* popupFocusRingBig = nullptr;  // sized for resume, continue and the video
    // New achievement badges on the level-complete menu appear one by one, revealDelay apart.
    float revealTimer = 0.2f, revealDelay = 1;
    bool shownLives = false, shownTokens = false, shownScore = false;

    engine::SceneObject* GUI_lives3DText = nullptr;
    engine::SceneObject* GUI_tokens3DText = nullptr;
    engine::SceneObject* GUI_score3DText = nullptr;
    engine::SceneObject* GUI_tricks3DText = nullptr;
    engine::SceneObject* GUI_levelInfo = nullptr;
    engine::SceneObject* GUI_levelInfoShadow = nullptr;
    engine::SceneObject* GUI_levelInfoSmaller = nullptr;
    engine::SceneObject* GUI_levelInfoSmallerShadow = nullptr;
    engine::SceneObject* GUI_bailedTransform = nullptr;
    engine::SceneObject* loadingIcon = nullptr;
    engine::TextLabel* livesTextMesh = nullptr;
    engine::TextLabel* tokensTextMesh = nullptr;
    engine::TextLabel* scoreTextMesh = nullptr;
    engine::TextLabel* tricksTextMesh = nullptr;
    engine::TextLabel* levelInfoText = nullptr;
    engine::TextLabel* levelInfoShadowText = nullptr;
    engine::TextLabel* levelInfoSmallerText = nullptr;
    engine::TextLabel* levelInfoSmallerShadowText = nullptr;
    engine::Vector3 trickTextStartPosition{0, 0, 0};

    // The panel's elements, children of endgameMenuParent (built with the scene).
    engine::SceneObject* popupTitle = nullptr;
    engine::SceneObject* popupTitleShadow = nullptr;
    engine::TextLabel* popupTitleMesh = nullptr;
    engine::TextLabel* popupTitleShadowMesh = nullptr;
    engine::SceneObject* popupButtonReplay = nullptr;
    engine::SceneObject* popupButtonNext = nullptr;
    engine::SceneObject* popupButtonMainMenu = nullptr;
    engine::SceneObject* popupButtonResume = nullptr;
    engine::SceneObject* popupButtonSoundOn = nullptr;
    engine::SceneObject* popupButtonSoundOff = nullptr;
    engine::SceneObject* popupButtonTryAgain = nullptr;  // no menu shows it
    engine::SceneObject* popupButtonVideoContinue = nullptr;
    engine::SceneObject* popupButtonInstantReplay = nullptr;  // hidden at scene start, never shown
    engine::SceneObject* popupButtonContinue = nullptr;       // no menu shows it
    // The run's score and the level's best, written by the finish (SetPopupScoreTexts).
    engine::SceneObject* popupTextScore = nullptr;
    engine::SceneObject* popupTextScoreShadow = nullptr;
    engine::SceneObject* popupTextHighScore = nullptr;
    engine::SceneObject* popupTextHighScoreShadow = nullptr;
    engine::TextLabel* popupTextScoreMesh = nullptr;
    engine::TextLabel* popupTextScoreShadowMesh = nullptr;
    engine::TextLabel* popupTextHighScoreMesh = nullptr;
    engine::TextLabel* popupTextHighScoreShadowMesh = nullptr;
    engine::SceneObject* popupLevelCompleteBackPanelLHS = nullptr;  // the scores
    engine::SceneObject* popupLevelCompleteBackPanelRHS = nullptr;  // the badges
    engine::SceneObject* popupLevelCompleteNoSlamsAchievement = nullptr;
    engine::SceneObject* popupLevelCompleteHighScoreAchievement = nullptr;
    engine::SceneObject* popupLevelCompleteAllTokensAchievement = nullptr;
    // Pictures of a race mode the game does not have; kept hidden.
    engine::SceneObject* popupRaceFlag1 = nullptr;
    engine::SceneObject* popupRaceFlag2 = nullptr;
    engine::SceneObject* popupRaceFlag3 = nullptr;
    engine::SceneObject* popupRaceBackPanelLHS = nullptr;
    engine::SceneObject* popupRaceBackPanelRHS = nullptr;

    void ShowGUIPart(engine::SceneObject* targetTransform);
    void HideGUIPart(engine::SceneObject* targetTransform);
    // Scene start: the button slots, and the pictures no menu shows put out of sight.
    void SetUpEndgameMenu();
    void ShowEndgameMenu(int displayMenuMode);
    void HideEndgameMenu();
    void UpdateEndgameMenu();
    void ResetEndgameButtonColors();
    void SetPopupTitleText(const std::string& theText);
    void SetPopupScoreTexts(const std::string& scoreText, const std::string& highScoreText);
    void CheckAndroidBackButton();
    // A button is hit when the first collider on the main camera's ray through the screen point (the
    // primary pointer when no point is given) is the button or one of its children.
    bool CheckButtonHit(const engine::SceneObject* buttonCheck, engine::Vector2 touchPos) const;
    bool CheckButtonHit(const engine::SceneObject* buttonCheck) const;
    // The centre message and the smaller line under it, each with its shadow.
    void SetGuiLevelInfoText(const std::string& theText, const std::string& subText);
    // Sets, or appends to, the centre message alone.
    void SetGuiLevelInfoText(const std::string& theText, bool append);
    // A literal sub-text ("") is a sub-text, not a yes to appending.
    void SetGuiLevelInfoText(const std::string& theText, const char* subText) {
        SetGuiLevelInfoText(theText, std::string(subText));
    }
    void SetGuiLevelInfoSubText(const std::string& subText, bool append);
    void ShowLevelInfo();
    void HideLevelInfo();
    void RefreshTokenDisplay();
    void ColourTextLabels();
    // Kept from an older menu: they do nothing visible.
    void HideIngameMenu();
    void UpdateIngameMenu();
    void ShowInGameMenuAd();

    // The menu's steps: the new badges one at a time, the taps, and the action of a pressed item.
    void UpdateAchievementReveals(float deltaTime);
    void CheckEndgameMenuTaps();
    // The panel's buttons with the item each asks for, in the order a tap tests them.
    struct EndgameButton {
        engine::SceneObject* button;
        int item;
    };
    std::array<EndgameButton, 9> EndgameMenuButtons() const;
    // Whether the menu in force takes taps and key presses at all.
    bool EndgameMenuTakesPresses() const;
    // A press of a button, by a tap or a key: it shows pressed, clicks, and its item waits its delay.
    void PressEndgameMenuButton(engine::SceneObject* button, int item);
    // The keys of the menu: moving the focus and pressing the focused button.
    void CheckEndgameMenuKeys();
    void FocusMenuButton(engine::SceneObject* button);
    void FocusMainAction(int displayMenuMode);
    // Moves the focus to the nearest shown button in `direction` (x right, y up); stays without one.
    void MoveMenuFocus(engine::Vector2 direction);
    // Tab order: the shown buttons top to bottom, left to right, wrapping round.
    void StepMenuFocus(int step);
    // Puts the ring around the focused button (or out of sight without a menu); a focused button
    // that went out of sight (the sound switch swaps its two) hands the focus to the nearest shown.
    void UpdateMenuFocusRing();
    // The player's keys, or the default ones when no desktop input has handed any over.
    const KeyBindings& Keys() const;
    // Returns whether the item started a scene load (its press then stays until the scene goes).
    // Runs a menu button's action; its saves reach the store as one.
    bool PerformMenuItem(int item);
    void GoToLevelSelect();
    void SetButtonColor(engine::SceneObject* button, const engine::Color& color);

    // ===================================================================== Screen layout
    using AtlasRect = std::array<float, 4>;  // left, top, right, bottom in atlas pixels (origin top-left)
    AtlasRect guiTokenCoords{2, 2, 68, 68};
    AtlasRect guiSkullCoords{71, 2, 128, 68};
    AtlasRect guiButtonPushUpCoords{1, 74, 146, 158};
    AtlasRect guiButtonPushDownCoords{147, 74, 292, 158};
    AtlasRect guiButtonTrickUpCoords{1, 164, 146, 248};
    AtlasRect guiButtonTrickDownCoords{147, 164, 292, 248};
    AtlasRect guiJoystickKnobCoords{418, 2, 509, 80};
    AtlasRect guiJoystickRingCoords{319, 90, 491, 237};
    AtlasRect guiScoreStarCoords{5, 253, 260, 508};
    AtlasRect guiPauseCoordsLight{402, 273, 497, 368};
    AtlasRect guiPauseCoordsDark{305, 273, 400, 368};
    AtlasRect guiBailedCoords{273, 402, 506, 507};
    AtlasRect guiRaceHourglass{133, 1, 175, 67};
    std::array<AtlasRect, 9> guiScoreStarCoordsSteps{{{5, 253, 90, 338},
                                                      {90, 253, 175, 338},
                                                      {175, 253, 260, 338},
                                                      {5, 338, 90, 423},
                                                      {90, 338, 175, 423},
                                                      {175, 338, 260, 423},
                                                      {5, 423, 90, 508},
                                                      {90, 423, 175, 508},
                                                      {175, 423, 260, 508}}};
    float centerX = -16.75f, centerY = -10.25f;
    engine::MaterialPtr inGameGuiAtlasMaterial;
    std::string fastShader = "Unlit/Transparent";

    engine::SceneObject* GUI_pauseTransform = nullptr;
    engine::SceneObject* GUI_skullTransform = nullptr;
    engine::SceneObject* GUI_tokenTransform = nullptr;
    engine::SceneObject* GUI_buttonPushUpTransform = nullptr;
    engine::SceneObject* GUI_buttonPushDownTransform = nullptr;
    engine::SceneObject* GUI_buttonTrickUpTransform = nullptr;
    engine::SceneObject* GUI_buttonTrickDownTransform = nullptr;
    engine::SceneObject* GUI_joystickRingTransform = nullptr;
    engine::SceneObject* GUI_joystickKnobTransform = nullptr;
    std::array<engine::SceneObject*, 9> GUI_stars{};
    engine::Vector3 joystickKnobCenter{0, 0, 0};

    void SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels,
                                      float yPaddingScreenPixels, engine::SceneObject* theTransform,
                                      const engine::Camera* theCamera);
    engine::SceneObject* CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y, float pos_z,
                                        float quadWidth, float quadHeight,
                                        const engine::MaterialPtr& objMaterial, const AtlasRect& atlasCoords,
                                        float textureWidth, float textureHeight);
    void CreateGeneratedSprites();
    void HideGeneratedSprites();

    // The window can change size and shape during play: the screen class (camera size, parallax
    // range) is chosen again and the elements are pinned to the corners of the new screen.
    int layoutScreenWidth = 0, layoutScreenHeight = 0;  // the screen the layout was made for
    void ApplyScreenClass();  // camera size and parallax range of the current screen class
    // The trick label's letter size for the screen class, its outline, and a line spacing of
    // trickRowOffsetAmount, so each trick beyond the visible rows scrolls up exactly one line.
    void StyleTrickLabel();
    void PinGeneratedSprites();  // the corner anchoring of CreateGeneratedSprites
    void UpdateScreenLayout();   // each frame: redo both when the screen size has changed

    // ===================================================================== Sound
    void StopAllSounds();
    void StopAllLoopingSounds();
    void ResumeSounds();
    void PlayCarHorn();
    void PlayLandSound();
    void PlayRollSound();
    void StopRollSound();
    void PlayJumpSound();
    void SetJumpSoundVolume(float volume);
    void PlayLedgeGrindSound();
    void PlaySlamSound();
    void PlayStarSound();
    void PlayMenuClick();
    void PlayAchievementSound();
    void StopAllMovingObjectSounds();
    void PlayCheckPointSound();
    void PlayTokenSound();
    void PlayBoostSound();
    void CheckForSoundDropouts();
    void UpdateRollSoundPitch();

    // ===================================================================== Trick tips
    bool showingMultiTrickTip = false;
    // The keyboard line written over the tip's picture, from the player's keys (a child of
    // trickTipBackground).
    engine::TextLabel* trickTipKeysText = nullptr;
    void ShowTrickTip();
    void CheckForFallingTrickTips();
    void UpdateTrickTip();
    bool CanDoBigJumpTrick();
};
