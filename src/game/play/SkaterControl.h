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

namespace engine {
class SceneObject;
class Camera;
struct TextLabel;
}  // namespace engine

class LevelSetup;
class Tile;

class SkaterControl : public engine::Component {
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

    // The level could not be loaded: the scene shows the message and never enters play.
    bool levelLoadFailed = false;
    std::string levelLoadError;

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
    float lastJumpTime = 0, lastFallTime = 0;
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
    const int TRICK_NONE = 0;
    const int TRICK_PUSH_OFF = 1;
    const int TRICK_PUSH = 2;
    const int TRICK_LAND_SOFT = 3;
    const int TRICK_LAND_HARD = 4;
    const int TRICK_VICTORY = -999;
    const int TRICK_RACE_LOST = -998;
    static constexpr int numberOfTricks = 79;
    int currentTrick = 0;
    int currentFrame = 0;
    int rollingFrame = 0, standingStillFrame = 0, pushOffStartFrame = 0;
    engine::MaterialPtr skaterFrames;
    engine::MaterialPtr ghostSkaterFrames;
    static constexpr float frameFraction = 0.08984375f;
    bool DoTrick(int trickID);
    bool IsTricking() const;
    bool IsGrindTrick(int trickID) const;
    bool IsDeepGrindTrick(int trickID) const;
    int defaultGrindTrick = 0;
    int prevTrick = 0;
    bool showingPushTrickTip = false;
    void UpdateSkaterFrames();
    void SetSkaterFrame(int newFrame);
    void SetUpRide();

    // ===================================================================== Controls
    bool pushButtonDown = false, trickButtonDown = false, startedSwipe = false;
    void UpdateControls();
    void ResetJoystick();
    void ResetAutoModeButtons();
    void ResetManualModeButtons();
    void CheckCachedButtonMoves();

    // ===================================================================== Combo and trick display
    std::vector<int> comboList;
    bool vehicleBonus = false;  // the rider ground on a vehicle in this combo
    void EndTrickCombo();
    void CancelCombo();
    void UpdateTrickDisplay();
    void UpdateScrollingTrickText();
    void FlushDisplayTricks();
    void UpdateCurrentScore();

    // ===================================================================== Lives, checkpoints, finish
    void UpdateCheckOutOfBounds();
    bool CheckReachedFinish();
    void OnReachedFinish();
    void UpdateFinish();
    void CheckReachedCheckpoint();
    void SetSkaterPositionAtLastCheckpoint();
    void SubtractLife();
    void DeleteAllPriorCheckpointsInclusive();

    // ===================================================================== Pickups and hazards
    void UpdateMovingObjects();
    void UpdateDetectToken();
    void UpdateDetectBoost();
    void UpdateDetectStar();
    void OnBoostStart();
    void ResetTokens();
    void ResetMovingItems();

    // ===================================================================== HUD and menus
    const int MENU_NONE = 0;
    const int MENU_LEVEL_COMPLETE = 1;
    const int MENU_GAME_OVER = 2;
    const int MENU_PAUSE = 3;
    const int MENU_RACE_WON = 4;
    const int MENU_RACE_LOST = 5;
    const int MENU_INGAME = 6;
    const int MENU_ENDGAME_WIN = 7;
    const int MENU_ENDGAME_LOSE = 8;
    int currentMenuMode = 0;
    bool showEndgameMenu = false;
    bool showIngameMenu = false;
    bool wakingGameFromExit = false;
    bool allowedOneFrameToDrawEndgameMenu = false;
    float wakingGameTimer = 0, wakingGameDelay = 1.5f;
    int backToMenuPanel = 1;
    bool alreadyHadLives = false, alreadyHadScore = false, alreadyHadTokens = false;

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

    void ShowGUIPart(engine::SceneObject* targetTransform);
    void HideGUIPart(engine::SceneObject* targetTransform);
    void ShowEndgameMenu(int displayMenuMode);
    void HideEndgameMenu();
    void UpdateEndgameMenu();
    void CheckAndroidBackButton();
    void SetGuiLevelInfoText(const std::string& theText, const std::string& subText);
    void ShowLevelInfo();
    void HideLevelInfo();
    void RefreshTokenDisplay();
    void RefreshLivesDisplay();
    void ColourTextLabels();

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

    void SetTransformRelativeToCorner(GUICorner theCorner, float xPaddingScreenPixels, float yPaddingScreenPixels,
                                      engine::SceneObject* theTransform, const engine::Camera* theCamera);
    engine::SceneObject* CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y, float pos_z,
                                        float quadWidth, float quadHeight, const engine::MaterialPtr& objMaterial,
                                        const AtlasRect& atlasCoords, float textureWidth, float textureHeight);
    void CreateGeneratedSprites();
    void HideGeneratedSprites();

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
    void CheckForSoundDropouts();
    void UpdateRollSoundPitch();

    // ===================================================================== Trick tips
    void CheckForFallingTrickTips();
    void UpdateTrickTip();
};
