// Scene start, the first frame, the frame loop and the game states of the play scene.
#include "game/play/SkaterControl.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/frontend/MenuMusic.h"
#include "game/layout/OutOfSight.h"
#include "game/level/LevelSetup.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"

SkaterControl::SkaterControl() = default;
SkaterControl::~SkaterControl() = default;

// The continue after a game over arrives as the advert component's event that a rewarded video was
// watched to the end; the controller listens while it is enabled.
void SkaterControl::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->onRewardedVideoAdRewardedEvent.Add(this, [this] { OnRewardedContinueVideoFinish(); });
}

void SkaterControl::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->onRewardedVideoAdRewardedEvent.Remove(this);
}

namespace {
// Where the rider stands before its first push-off (its mid point is snapped to the ground at the
// first frame); the collision buffer is taken off the height.
constexpr double kStartX = 32, kStartY = -7.2;
// The orthographic size of the camera while a menu is up.
constexpr float kMenuOrthoSize = 28;
// The longest time step a frame may advance the run by, however long the frame took.
constexpr float kMaxFrameTime = 0.04f;
}  // namespace

void SkaterControl::Start() {
    // The scene's saves below reach the store as one.
    const GlobalSettings::SaveGroup together;
    LeaveTheMenusBehind();
    ApplyScreenClass();
    cameraRig.ingameMenuOrthoSize = kMenuOrthoSize;
    CreateGeneratedSprites();
    menu.backToMenuPanel = GlobalSettings::levelSelectCurrentLocationNumber;
    GlobalSettings::SaveMenuCurrentPanel(menu.backToMenuPanel);
    CreateTrickScores();
    StartFreshAttempt();
    // The menu's button slots, and the trick tip panel out of sight until a tip shows.
    SetUpEndgameMenu();
    HideGUIPart(trickTipBackground);
    GlobalSettings::inGame = true;
    TakeRideSounds();
    tuning = kSkateTuning;
    PutScreenRootsInPlace();
    PrepareHudLabels();
    FindCollisionPoints();
    ForgetLastPlay();
    LoadStoredPlayValues();
    BuildRideTricks();
    ShowControlOverlays();
    HideGUIPart(hud.loadingIcon);
    RefreshTokenDisplay();
    PlaceRiderAtStart();
    // The token label shows the real count (a resumed run keeps its tokens).
    RefreshTokenDisplay();
    UpdateCurrentScore();
    moveVector = {0, 0, 0};
    if (mainCamera) cameraRig.cameraStartPos = mainCamera->position();
    ground.tiles.FillBaseMappings(ground.tileMappings);
    SetUpRide();
    SetUpGhost();
    SetStandingPose();
    RefreshLives();
    if (hud.GUI_tricks3DText) hud.trickTextStartPosition = hud.GUI_tricks3DText->localPosition();
    GlobalSettings::SaveLevelSelectUserData();
    NoteAchievementsAlreadyHeld();
}

void SkaterControl::LeaveTheMenusBehind() {
    GlobalSettings::DisableMainMenuFirstPlay();
    GlobalSettings::initNumberOfLives = 5;
    MenuMusic::DestroyMenuMusic();
}

void SkaterControl::StartFreshAttempt() {
    // Score 0 and five lives, written with their hashes.
    GlobalSettings::levelSelectCurrentScore = 0;
    GlobalSettings::SaveLevelSelectScore();
    GlobalSettings::levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    GlobalSettings::SaveLevelSelectUserLives();
}

void SkaterControl::PutScreenRootsInPlace() {
    // Where the screen and the menu panel were built; the panel waits out of sight.
    if (endgameMenuParent) cameraRig.endgameMenuParentStartPosition = endgameMenuParent->localPosition();
    PutMenuPanelAway();
    if (inGameGuiParent) cameraRig.inGameGuiParentStartPosition = inGameGuiParent->localPosition();
}

void SkaterControl::PrepareHudLabels() {
    ColourTextLabels();
    if (hud.tricksTextMesh) hud.tricksTextMesh->text.clear();
    RefreshTokenDisplay();
}

void SkaterControl::FindCollisionPoints() {
    if (!theSkater) return;
    motion.rearCollisionPoint = theSkater->Find("LeftPoint");
    motion.headCollisionPoint = theSkater->Find("HeadPoint");
    motion.collisionPoint = theSkater->Find("MidPoint");
}

void SkaterControl::ForgetLastPlay() {
    GlobalSettings::lastLevelOnlyScore = 0;
    GlobalSettings::lastPlayGotScoreAchievement = false;
    GlobalSettings::lastPlayGotLivesAchievement = false;
    GlobalSettings::lastPlayGotTokensAchievement = false;
    menu.currentMenuMode = MENU_NONE;
    ResumeSounds();
}

void SkaterControl::LoadStoredPlayValues() {
    GlobalSettings::LoadLevelSelectUserData();
    GlobalSettings::LoadCustomGrind();
    GlobalSettings::LoadMultiTrickTip();
    GlobalSettings::LoadPushTrickTip();
}

void SkaterControl::PlaceRiderAtStart() {
    // The standing start, or the checkpoint a run left in the middle was at.
    if (theSkater) {
        const engine::Vector3 p = theSkater->position();
        theSkater->SetPosition({kStartX, kStartY - Tile::collisionBuffer, p.z});
    }
    if (GlobalSettings::levelSelectCurrentCheckpointXPos != 0) {
        SetSkaterPositionAtLastCheckpoint();
        flow.resumingGame = true;
    } else {
        PlaceAtStandingStart();
    }
}

void SkaterControl::NoteAchievementsAlreadyHeld() {
    const int loc = GlobalSettings::levelSelectCurrentLocationNumber;
    const int lev = GlobalSettings::levelSelectCurrentLevelNumber;
    menu.alreadyHadLives = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_LIVES);
    menu.alreadyHadScore = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_SCORE);
    menu.alreadyHadTokens = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_TOKENS);
}

void SkaterControl::PlaceAtStandingStart() {
    if (!theSkater) return;
    const engine::Vector3 p = theSkater->position();
    theSkater->SetPosition({kStartX, kStartY - Tile::collisionBuffer, p.z});
    // A crash before the first checkpoint restarts here.
    GlobalSettings::levelSelectCurrentCheckpointXPos = static_cast<float>(theSkater->position().x);
    GlobalSettings::levelSelectCurrentCheckpointYPos = static_cast<float>(theSkater->position().y);
}

void SkaterControl::FirstRun() {
    levelValues.locationNumberForObjects = GlobalSettings::levelSelectCurrentLocationNumber;
    levelValues.locationNumberAtStart = GlobalSettings::levelSelectCurrentLocationNumber;
    levelValues.levelNumberAtStart = GlobalSettings::levelSelectCurrentLevelNumber;

    flow.firstRun = false;
    if (!levelSetupScript || !levelSetupScript->LoadMap()) {
        OnLevelLoadFailed(levelSetupScript ? levelSetupScript->loadError : "no level loader in the scene");
        return;
    }
    // The level actually loaded (a level 0 became level 1, numbers out of range were forced in).
    levelValues.locationNumberForObjects = levelValues.locationNumberAtStart =
        levelSetupScript->loadedLocation;
    levelValues.levelNumberAtStart = levelSetupScript->loadedLevel;
    levelValues.tileWidth = levelSetupScript->tileWidth;
    levelValues.tileHeight = levelSetupScript->tileHeight;
    FindMovingObjects();

    // A stored restart point outside this level (an edited store, or one left by another level) is
    // no restart point: the play starts from the beginning.
    if (flow.resumingGame &&
        !levelSetupScript->ContainsWorldPoint(GlobalSettings::levelSelectCurrentCheckpointXPos,
                                              GlobalSettings::levelSelectCurrentCheckpointYPos)) {
        engine::Log("The stored checkpoint (" +
                    std::to_string(GlobalSettings::levelSelectCurrentCheckpointXPos) + ", " +
                    std::to_string(GlobalSettings::levelSelectCurrentCheckpointYPos) +
                    ") is outside the level; starting from its beginning");
        flow.resumingGame = false;
        PlaceAtStandingStart();
    }

    CameraFollow();
    UpdateMidgroundLayerPosition();
    if (flow.resumingGame) {
        DeleteAllPriorCheckpointsInclusive();
        flow.resumingGame = false;
    }
    OnStartReady();
    ground.tiles.ApplyLocationVariants(levelValues.locationNumberForObjects, ground.tileMappings);
    LoadGhostForPlay();
    ResetGame();
}

void SkaterControl::OnLevelLoadFailed(const std::string& error) {
    flow.levelLoadFailed = true;
    flow.levelLoadError = error;
    flow.levelLoadFailedTimer = 0;
    // The level that was asked for, with its numbers brought into the game's range.
    if (levelSetupScript && levelSetupScript->loadedLocation > 0) {
        levelValues.locationNumberAtStart = levelSetupScript->loadedLocation;
        levelValues.levelNumberAtStart = levelSetupScript->loadedLevel;
    }
    engine::Log("Level " + std::to_string(levelValues.locationNumberAtStart) + "-" +
                std::to_string(levelValues.levelNumberAtStart) + " could not be loaded (" + error +
                "); back to the level select");
    SetGuiLevelInfoText("LEVEL NOT LOADED", error + "\nBACK TO THE LEVEL SELECT");
    ShowLevelInfo();
}

void SkaterControl::UpdateLevelLoadFailed() {
    if (flow.levelLoadFailedTimer < 0) return;  // already on the way to the menus
    flow.levelLoadFailedTimer += context().time.deltaTime();
    const engine::Input& input = context().input;
    const bool goPressed =
        input.GetMouseButtonDown(0) || input.GetKeyDown("return") || input.GetKeyDown("space");
    if (flow.levelLoadFailedTimer <= flow.levelLoadFailedDelay && !goPressed) return;
    flow.levelLoadFailedTimer = -1;
    // The menus' choice goes back to the nearest level before this one that the game has, so they
    // do not lead straight back here.
    int level = levelValues.levelNumberAtStart;
    while (level > 1 && levelSetupScript &&
           !levelSetupScript->IsPlayable(levelValues.locationNumberAtStart, level))
        --level;
    GlobalSettings::levelSelectCurrentLocationNumber = levelValues.locationNumberAtStart;
    GlobalSettings::levelSelectCurrentLevelNumber = std::max(level, 1);
    GlobalSettings::SaveMenuCurrentPanel(levelValues.locationNumberAtStart);
    GoToLevelSelect();
}

void SkaterControl::Update() {
    // The window may have changed size since the last frame.
    UpdateScreenLayout();
    CheckAndroidBackButton();
    TakeFrameTime();
    // The moving objects stand still while play does, under a menu or a trick tip.
    hazards.clock.frozen = menu.showEndgameMenu || currentGameState == GAME_STATE_TRICK_TIP;
    if (flow.finishNextFrame) {
        flow.finishNextFrame = false;
        OnReachedFinish();
        return;
    }
    // An open menu takes the whole frame.
    if (menu.showEndgameMenu) {
        UpdateEndgameMenu();
        return;
    }
    if (flow.firstRun) FirstRun();
    if (flow.levelLoadFailed) {
        UpdateLevelLoadFailed();
        return;
    }
    UpdateGhostModeMessage();
    CheckGhostKey();
    if (flow.showTrickTip) ShowTrickTip();
    if (UpdateStateOtherThanPlaying()) return;
    if (GlobalSettings::replayingGhost) {
        UpdateReplay();
        return;
    }

    if (!flow.gameStarted) {
        DoTrick(TRICK_PUSH_OFF);
        flow.gameStarted = true;
    }
    MoveRiderAndWorld();
    TurnRiderAfterContact();
    if (currentMoveType == MOVE_SLAMMING) UpdateSlam();
    UpdateSkaterFrames();
    UpdateTrickDisplay();
    UpdateFlip();
    // The rider has moved, turned and shown its frame: the recording takes it, the ghost moves on.
    UpdateGhostRecord();
    UpdateGhostPlayback();
    if (currentMoveType == MOVE_ROLLING && CheckReachedFinish() &&
        currentGameState != GAME_STATE_LEVEL_FINISHED) {
        OnReachedFinish();
        return;
    }
    FollowRiderUnlessSlamming();
    if (GlobalSettings::soundEnabled && currentGameState != GAME_STATE_LEVEL_FINISHED &&
        !menu.showEndgameMenu)
        CheckForSoundDropouts();
    CheckCachedButtonMoves();
    ground.prevTile = ground.currTile;
}

void SkaterControl::TakeFrameTime() {
    currentDelta = context().time.deltaTime();
    flow.timeSinceCarHorn += currentDelta;
    UpdateScrollingTrickText();
    // The game's own clamp of the frame time, after the car horn and the trick label have had the
    // whole of it.
    if (currentDelta > kMaxFrameTime) currentDelta = kMaxFrameTime;
}

bool SkaterControl::UpdateStateOtherThanPlaying() {
    if (currentGameState == GAME_STATE_LEVEL_FINISHED) {
        UpdateFinish();
        return true;
    }
    if (currentGameState == GAME_STATE_TRICK_TIP) {
        // The tip's timer counts the whole frame time, unclamped.
        flow.trickTipTimer += context().time.deltaTime();
        if (flow.trickTipTimer > flow.trickTipDelay) UpdateTrickTip();
        return true;
    }
    if (currentGameState == GAME_STATE_READY) {
        UpdateReady();
        return true;
    }
    return false;
}

void SkaterControl::MoveRiderAndWorld() {
    UpdateControls();
    UpdateMovement();
    UpdateMovingObjects();
    UpdateCheckOutOfBounds();
    FindCurrentTiles();
    UpdateDetectToken();
    UpdateDetectBoost();
    UpdateDetectStar();
    TestCollision();
}

void SkaterControl::TurnRiderAfterContact() {
    if (ground.currTile) UpdateRotation(ground.currTile);
    // The start of the next frame's swept landing test: where the collision step left the rider.
    if (theSkater) {
        cameraRig.prevSkaterPos = theSkater->position();
        cameraRig.prevSkaterPosSet = true;
    }
    // Over no tile: a rider on the ground or a rail starts to fall, one in the air turns towards the
    // ground ahead, a crashed one tumbles. Over a tile but no longer touching it, it falls too.
    if (!ground.currTile) {
        if (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING) {
            OnFallStart();
        } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
            const glm::dvec2 r = GetCurrentRotation();
            UpdateRotation(static_cast<float>(r.y), static_cast<int>(r.x));
            CheckForFallingTrickTips();
        } else if (currentMoveType == MOVE_SLAMMING) {
            UpdateRotation(0, 0);
        }
    } else if (!motion.collisionLock &&
               (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING)) {
        OnFallStart();
    }
}

void SkaterControl::FollowRiderUnlessSlamming() {
    // While the rider is slamming the camera stays where it is.
    if (currentMoveType == MOVE_SLAMMING) return;
    CheckReachedCheckpoint();
    if (currentMoveType == MOVE_SLAMMING) return;
    CameraFollow();
    UpdateMidgroundLayerPosition();
}

void SkaterControl::CameraFollow() {
    // In a replay the ghost is the rider the camera follows, while it shows.
    const engine::SceneObject* followed =
        GlobalSettings::replayingGhost && outofsight::IsInSight(theGhostSkater) ? theGhostSkater : theSkater;
    if (!mainCamera || !followed) return;
    const engine::Vector3 rider = followed->position();
    const engine::Vector3 cam = mainCamera->position();
    mainCamera->SetPosition(
        {rider.x + cameraRig.mainCameraOffsetX, rider.y + cameraRig.mainCameraOffsetY, cam.z});
    if (!menu.showEndgameMenu && inGameGuiParent) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
}

void SkaterControl::UpdateMidgroundLayerPosition() {
    if (!mainCamera || !midgroundLayer) return;
    const double spanX = static_cast<double>(levelValues.tileWidth) * GlobalSettings::maxTilesWide;
    const double spanY = static_cast<double>(levelValues.tileWidth) * GlobalSettings::maxTilesHigh;
    if (spanX <= 0 || spanY <= 0) return;  // no level: nothing to slide along
    cameraRig.mainCamStartX = static_cast<float>(cameraRig.cameraStartPos.x);
    cameraRig.mainCamStartY = static_cast<float>(cameraRig.cameraStartPos.y);
    cameraRig.mainCamEndX = static_cast<float>(cameraRig.mainCamStartX + spanX);
    cameraRig.mainCamEndY = static_cast<float>(cameraRig.mainCamStartY - spanY);
    const engine::Vector3 cam = mainCamera->position();
    cameraRig.mainCamFractionX = static_cast<float>((cam.x - cameraRig.mainCamStartX) / spanX);
    const float h = static_cast<float>((cam.y - cameraRig.mainCamStartY) / spanY);
    cameraRig.mainCamFractionY = -h;
    cameraRig.newLayerXPos = cameraRig.midLayerStartX +
                             (cameraRig.midLayerEndX - cameraRig.midLayerStartX) * cameraRig.mainCamFractionX;
    cameraRig.newLayerYPos =
        cameraRig.midLayerStartY - (cameraRig.midLayerEndY - cameraRig.midLayerStartY) * h;
    midgroundLayer->SetPosition(
        {cam.x + cameraRig.newLayerXPos, cam.y + cameraRig.newLayerYPos, midgroundLayer->position().z});
}

void SkaterControl::OnStartReady() {
    currentGameState = GAME_STATE_READY;
    const std::string level = std::to_string(levelValues.locationNumberAtStart) + "-" +
                              std::to_string(levelValues.levelNumberAtStart);
    SetGuiLevelInfoText(GlobalSettings::GetLocationText(),
                        GlobalSettings::replayingGhost ? "REPLAY OF LEVEL " + level : "LEVEL: " + level);
    ShowLevelInfo();
    flow.readyTimer = 0;
}

void SkaterControl::UpdateReady() {
    flow.readyTimer += currentDelta;
    if (flow.readyTimer > flow.readyDelay) {
        flow.readyTimer = 0;
        currentGameState = GAME_STATE_PLAYING;
        HideLevelInfo();
        StartGhostRecording();
    }
}

void SkaterControl::ResetGame() {
    OnStartReady();
    HideGUIPart(sprites.GUI_bailedTransform);
    ResetJoystick();
    if (theSkater) theSkater->SetRotation(engine::Quaternion(1, 0, 0, 0));
    if (mainCamera) mainCamera->SetPosition(cameraRig.cameraStartPos);
    if (mainCamera && inGameGuiParent) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
    motion.collisionLock = air.boosting = air.lastJumpWasInertia = motion.forwardBoost =
        air.preventJumpBoost = false;
    air.jumpTrickComboCount = 0;
    flow.slamTimer = flow.readyTimer = flow.finishTimer = 0;
    moveVector.x = moveVector.y = 0;
    currentTrick = TRICK_NONE;
    ResetControlOverlays();
    controls.pushButtonDown = controls.trickButtonDown = false;
    currentMoveType = MOVE_NONE;
    StopAllSounds();
    FlushDisplayTricks();
    currentFrame = 0;
    if (hud.tricksTextMesh) hud.tricksTextMesh->text.clear();
    UpdateCurrentScore();
    combo.comboList.clear();
    SetStandingPose();
    controls.startedSwipe = false;
    flow.gameStarted = false;
    SnapSkaterToCurrentGroundTile();
    UpdateMidgroundLayerPosition();
    RestartGhostPlayback();
}

void SkaterControl::SetStandingPose() {
    currentFrame = 0;
    currentMoveType = MOVE_NONE;
    SetSkaterFrame(animation.standingStillFrame);
    flow.standingStill = true;
    currentTrick = TRICK_PUSH_OFF;
    UpdateSkaterFrames();
}

void SkaterControl::OnApplicationPause(bool /*paused*/) {
    // Pausing or resuming the application during play opens the pause menu, which then ignores taps
    // for a moment so the touch that brings the game back does not press a button.
    if (currentGameState != GAME_STATE_PLAYING) return;
    menu.wakingGameTimer = 0;
    menu.wakingGameFromExit = true;
    menu.allowedOneFrameToDrawEndgameMenu = false;
    ShowEndgameMenu(MENU_PAUSE);
}
