// The play scene's controller: the single owner of the run. It owns the rider, the camera, the
// in-game screen and the tile behaviour objects, and almost everything that happens in play is one
// of its operations. The class is declared here in one piece; each subsystem implements its
// operations in its own folder (physics/, tricks/, level/, ...) and keeps its state in a plain
// struct declared beside that code. This header is the table of contents: new state goes the same
// way, as a struct in its subsystem's folder and one member line below.
//
// The fixed values (game states, move types, trick ids, joystick directions, menu modes) are
// constants of the class, inherited from the subsystem headers that define them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Types.h"
#include "game/layout/HudSprites.h"
#include "game/level/HazardState.h"
#include "game/level/PlayLevelState.h"
#include "game/persistence/GhostState.h"
#include "game/physics/RiderMotion.h"
#include "game/play/FinishState.h"
#include "game/play/HudLabels.h"
#include "game/play/MenuPanel.h"
#include "game/play/PlayState.h"
#include "game/play/SoundSources.h"
#include "game/tricks/ComboState.h"
#include "game/tricks/ControlsState.h"
#include "game/tricks/TrickIds.h"
#include "game/tricks/TrickState.h"

namespace engine {
class SceneObject;
class Camera;
class SoundSource;
struct TextLabel;
}  // namespace engine

class KeyBindings;
class LevelSetup;
class Tile;

class SkaterControl : public engine::Component,
                      public GameStates,
                      public MoveTypes,
                      public TrickIds,
                      public JoyDirections,
                      public MenuModes {
public:
    SkaterControl();
    ~SkaterControl() override;

    // ===================================================================== The run (play/)
    // Scene references, set by the scene builder.
    engine::SceneObject* theSkater = nullptr;
    engine::SceneObject* theGhostSkater = nullptr;
    engine::SceneObject* mainCamera = nullptr;
    engine::Camera* mainCameraActualCamera = nullptr;
    LevelSetup* levelSetupScript = nullptr;
    engine::SceneObject* inGameGuiParent = nullptr;
    engine::SceneObject* endgameMenuParent = nullptr;
    engine::SceneObject* midgroundLayer = nullptr;
    engine::SceneObject* trickTipBackground = nullptr;

    // What every subsystem reads and changes: the game state, the rider's move type and velocity,
    // the trick it is doing and the frame of that trick, and this frame's clamped time step.
    int currentGameState = 0;
    int currentMoveType = 0;
    engine::Vector3 moveVector{0, 0, 0};
    int currentTrick = 0;
    int currentFrame = 0;
    float currentDelta = 0;

    PlayFlow flow;             // play/PlayState.h
    CameraRig cameraRig;       // play/PlayState.h
    LevelValues levelValues;   // play/PlayState.h
    GroundTiles ground;        // level/PlayLevelState.h
    RideTuning tuning;         // physics/RiderMotion.h
    RiderMotion motion;        // physics/RiderMotion.h
    AirState air;              // physics/RiderMotion.h
    RideTricks rideTricks;     // tricks/TrickState.h
    RiderAnimation animation;  // tricks/TrickState.h
    TrickTipState tips;        // tricks/TrickState.h
    ControlsState controls;    // tricks/ControlsState.h
    ComboState combo;          // tricks/ComboState.h
    FinishState finish;        // play/FinishState.h
    PickupState pickups;       // level/PlayLevelState.h
    HazardState hazards;       // level/HazardState.h
    MenuState menu;            // play/MenuPanel.h
    MenuPanel menuPanel;       // play/MenuPanel.h
    HudLabels hud;             // play/HudLabels.h
    HudSprites sprites;        // layout/HudSprites.h
    SoundSources sounds;       // play/SoundSources.h
    GhostState ghost;          // persistence/GhostState.h

    // ===================================================================== Set-up and frame loop
    void Start() override;   // scene start
    void Update() override;  // per-frame update
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;  // the play scene ends: a replay is over (persistence/GhostRider.cpp)

    void FirstRun();
    void OnStartReady();
    void UpdateReady();
    void ResetGame();
    void SetStandingPose();
    void CameraFollow();
    void UpdateMidgroundLayerPosition();

    void OnLevelLoadFailed(const std::string& error);
    void UpdateLevelLoadFailed();
    // The rider at the level's start, which is also the restart point until a checkpoint.
    void PlaceAtStandingStart();

    // ===================================================================== Tile model and lookups
    static constexpr int numberOfTiles = TileRegistry::numberOfTiles;
    static constexpr int POINT_MID = 0;
    static constexpr int POINT_REAR = 1;
    glm::dvec2 GetTileIndexByCoords(double xp, double yp) const;
    glm::dvec2 GetCurrentTileIndex(int pointID);
    glm::dvec2 GetCurrentTileIndex() { return GetCurrentTileIndex(POINT_MID); }
    Tile* GetTileAtIndex(int xPos, int yPos, bool checkSlams);
    void FindCurrentTiles();
    glm::dvec2 GetTilePositionFromXY(int xp, int yp) const;

    // ===================================================================== Movement (physics)
    void UpdateMovement();
    void OnPushStart();
    static std::string GetMoveTypeDesc(int moveType);

    // ===================================================================== Terrain contact
    void TestCollision();
    bool CheckForJumpTile();
    void SnapSkaterToCurrentGroundTile();
    void UpdateRotation(Tile* currentTile);
    void UpdateRotation(float rotationAmount, int tileID);
    glm::dvec2 GetCurrentRotation();

    // ===================================================================== Take-off, landing, slams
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
    // The catalogue itself is the constant trick table (tricks/TrickTable.h). Look-ups that are safe
    // for any id: an id outside the table (the finish poses) or a trick without a frame list has
    // combo frame 0, score 0, no name and an empty list.
    int TrickComboFramesOf(int trickID) const;
    int TrickScoreOf(int trickID) const;
    std::string_view TrickDescriptionOf(int trickID) const;
    FrameList TrickFramesOf(int trickID) const;

    // Scene-start steps, in the order the scene start calls them.
    void CreateTrickScores();  // every score 0
    void BuildRideTricks();    // pools, directions, defaults and scores of the ride
    void SetUpRide();          // grind depths, sheet, base frames and frame lists of the ride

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
    void UpdatePushOffTrick(FrameList trickFrames);
    void UpdatePushTrick(FrameList trickFrames);
    void UpdateLandTrick(FrameList trickFrames);
    void UpdateJumpTrick(FrameList trickFrames, int contactFrame);
    // One step of the land and jump players: the list's next frame, or the end of the trick.
    void ShowFrameOrFinish(FrameList trickFrames);
    void UpdateLinkTrick(FrameList trickFrames);
    bool AdvanceFrameTimer();
    void SetSkaterFrame(int newFrame);
    void TrickFinished();

    // ===================================================================== Controls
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
    bool ControlOverlaysShown() const;
    void ResetControlOverlays();

    // ===================================================================== Combo and trick display
    // The tricks done between leaving the ground and landing make one combo. It is scored when the
    // rider lands, and its list grows in the trick label near the top-left of the screen.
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
    // The star gauge (GUI_stars, built with the screen sprites) shows the run score against the
    // level's target in nine steps.
    static constexpr int numberOfStarSteps = 9;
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

    void SubtractLife();
    void AddLife();
    void RefreshLives();

    // ===================================================================== Pickups and hazards
    // The level's moving objects (level/Hazards.cpp). Once the level has loaded their components
    // are found; each playing frame wakes the ones the rider comes near, moves boulders and cars
    // along the ground, and crashes the rider on contact; after a crash all go back.
    void FindMovingObjects();
    void UpdateMovingObjects();
    void ResetMovingItems();
    // Whether another car stands close behind `theCar` (only ever in locations 2 and 3).
    bool CheckHitOtherCar(const engine::SceneObject* theCar) const;
    // Fills skaterCorners for probes spread q to each side of the rider.
    void FindPickupProbeCells(double q);
    void UpdateDetectToken();
    void UpdateDetectBoost();
    void UpdateDetectStar();
    void TriggerTokenHit(int mapX, int mapY);
    void OnBoostStart();
    void ResetTokens();
    void PlayPickupBurst(engine::SceneObject* emitter, const engine::Vector3& position);

    // ===================================================================== HUD (play/Hud.cpp)
    void ShowGUIPart(engine::SceneObject* targetTransform);
    void HideGUIPart(engine::SceneObject* targetTransform);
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

    // ===================================================================== In-game menu (play/Menus.cpp)
    // While the panel is up the frame loop runs only the menu.
    // Scene start: the button slots, and the pictures no menu shows put out of sight.
    void SetUpEndgameMenu();
    void ShowEndgameMenu(int displayMenuMode);
    void HideEndgameMenu();
    void UpdateEndgameMenu();
    void ResetEndgameButtonColors();
    void SetPopupTitleText(const std::string& theText);
    void SetPopupScoreTexts(const std::string& scoreText, const std::string& highScoreText);
    // The back key (Escape on the desktop) opens and closes the pause menu.
    void CheckAndroidBackButton();
    // A button is hit when the first collider on the main camera's ray through the screen point (the
    // primary pointer when no point is given) is the button or one of its children.
    bool CheckButtonHit(const engine::SceneObject* buttonCheck, engine::Vector2 touchPos) const;
    bool CheckButtonHit(const engine::SceneObject* buttonCheck) const;
    // An older in-game menu's operations: they change nothing on the screen.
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
    void ApplyScreenClass();  // camera size and parallax range of the current screen class
    // The trick label's letter size for the screen class, its outline, and a line spacing of
    // trickRowOffsetAmount, so each trick beyond the visible rows scrolls up exactly one line.
    void StyleTrickLabel();
    void PinGeneratedSprites();  // the corner anchoring of CreateGeneratedSprites
    void UpdateScreenLayout();   // each frame: redo both when the screen size has changed

    // ===================================================================== Sound (play/Sound.cpp)
    // Starts a source while sound is on, unless it is playing already (a playing sound is never
    // restarted). Stopping works whether sound is on or off. Both take a missing source calmly.
    void PlaySound(engine::SoundSource* target);
    void StopSound(engine::SoundSource* soundSource);
    static bool IsPlaying(const engine::SoundSource* source);
    // The loop of a moving object `distanceToObject` away: silent and stopped at
    // `sensitivityThreshold` or farther, louder the closer it is, up to the player's volume. A loop
    // that is not playing is started at the volume it last had, and tuned by the next call.
    void PlayDynamicSFX(engine::SoundSource* audioToPlay, float sensitivityThreshold, float distanceToObject);
    // The grind loop: the ledge sound on a ledge, and on rails too while useLedgeSoundOnRails.
    engine::SoundSource* GrindLoop();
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
    void PlayExtraLifeSound();
    void CheckForSoundDropouts();
    void UpdateRollSoundPitch();
    // The moving objects' sounds by name, each played through its source of `sounds` by the rules
    // above. A loop through PlayDynamicSFX fades out over `sensitivityThreshold` world units of
    // distance to its object.
    void PlayDynamicSFX(MovingObjectSound audioToPlay, float sensitivityThreshold, float distanceToObject);
    void PlayMovingObjectSound(MovingObjectSound sound);
    void StopMovingObjectSound(MovingObjectSound sound);
    bool IsMovingObjectSoundPlaying(MovingObjectSound sound) const;

    // ===================================================================== Ghost
    // (persistence/GhostRider.cpp) Every playing frame, once the rider has moved: the recording step, then
    // the ghost's.
    void UpdateGhostRecord();
    void UpdateGhostPlayback();
    // Shows frame `newFrame` of the ghost's ride's sheet on the ghost rider (a frame outside the
    // sheet shows frame 0).
    void SetGhostSkaterFrame(int newFrame);
    // Scene start: empty buffers, the clocks at 0, the ghost out of sight.
    void SetUpGhost();
    // The ghost the switch asks for (none when it is off), or the --replay file, into the playback
    // buffers, drawn with its ride's sheet. Returns whether a ghost with frames is loaded.
    bool LoadGhostForPlay();
    // The first playing frame starts the recording.
    void StartGhostRecording();
    // The finish (with the level score it earned) or the game over ends the recording: a finish that
    // beats the best run keeps it, and the run is written to the recording file.
    void EndGhostRecording(bool finished, int levelScore);
    // The ghost goes back to the moment it was where the rider now stands (the start, or the
    // checkpoint the rider restarts at after a crash) and waits there until play goes on.
    void RestartGhostPlayback();
    // Puts the ghost where its clock says, between the two records around that time.
    void PlaceGhost();
    void HideGhost();
    // The G key (or its binding): best, demo, off, best ...; the choice is kept in settings.ini.
    void CheckGhostKey();
    void CycleGhostMode();
    void ShowGhostModeMessage(const std::string& text);
    void UpdateGhostModeMessage();
    // --replay: the ghost is the only rider and the camera follows it.
    void UpdateReplay();

    // ===================================================================== Trick tips
    void ShowTrickTip();
    void CheckForFallingTrickTips();
    void UpdateTrickTip();
    bool CanDoBigJumpTrick();

private:
    // The steps of the scene start, in the order Start calls them.
    void LeaveTheMenusBehind();    // the main menu's first play is over, its music stops
    void StartFreshAttempt();      // score 0 and five lives, saved
    void PutScreenRootsInPlace();  // the screen roots' start positions; the menu panel away
    void TakeRideSounds();         // the ride's take-off, landing and rolling sources
    void PrepareHudLabels();
    void FindCollisionPoints();
    void ForgetLastPlay();  // the results of the last play and the menu mode
    void LoadStoredPlayValues();
    void PlaceRiderAtStart();  // the standing start, or the stored checkpoint
    void NoteAchievementsAlreadyHeld();

    // The steps of a frame, in the order Update calls them.
    void TakeFrameTime();                // this frame's time step, clamped
    bool UpdateStateOtherThanPlaying();  // finished, trick tip or ready: true when it took the frame
    void MoveRiderAndWorld();            // controls, movement, objects, tiles, pickups, contact
    void TurnRiderAfterContact();        // rotation, and the fall when the ground is gone
    void FollowRiderUnlessSlamming();    // checkpoints and the camera

    // The passes of UpdateMovingObjects, in order. Each returns true when the rider was hit, which
    // ends the moving objects' frame.
    bool UpdateBouldersAndCars(const RiderPoints& rider, bool& boulderMoved, bool& carMoved);
    // A woken boulder or car rolls on along the ground; true when it moved this frame.
    bool MoveBoulder(engine::SceneObject* object, Boulder& boulder, const RiderPoints& rider);
    bool MoveCar(engine::SceneObject* object, Car& car, const RiderPoints& rider);
    void BreakBoulder(engine::SceneObject* object, Boulder& boulder);
    void TestCliffHangers(const RiderPoints& rider);
    void WakeWhaleSpouts(const RiderPoints& rider);
    bool UpdateWhaleJumps(const RiderPoints& rider);
    bool UpdateSaws(const RiderPoints& rider, float& nearestSaw);
    void UpdateMovingObjectSounds(bool boulderMoved, bool carMoved, float nearestSaw);
    // A hazard touched the rider: the crash, unless one is already under way.
    void OnHazardHit();

    // The steps of ShowEndgameMenu.
    void HideEveryMenuElement();
    void ShowMenuTitle(const std::string& title);
    void ShowHeldBadges();
    void ShowSoundSwitch();
    void ShowLevelCompleteElements();
    void ShowGameOverElements();
    void ShowPauseElements();
    void EnterMenuMode(int displayMenuMode);
    void PutMenuPanelAway();
};
