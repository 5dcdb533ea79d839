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

void SkaterControl::Start() {
    // 1-2
    GlobalSettings::DisableMainMenuFirstPlay();
    GlobalSettings::initNumberOfLives = 5;
    MenuMusic::DestroyMenuMusic();

    // 3. Camera size and parallax range by screen class.
    ApplyScreenClass();
    cameraRig.ingameMenuOrthoSize = 28;

    // 4-6
    CreateGeneratedSprites();
    menu.backToMenuPanel = GlobalSettings::levelSelectCurrentLocationNumber;
    GlobalSettings::SaveMenuCurrentPanel(menu.backToMenuPanel);
    CreateTrickScores();

    // 7. A fresh attempt: score 0 and five lives, written with their hashes.
    GlobalSettings::levelSelectCurrentScore = 0;
    GlobalSettings::SaveLevelSelectScore();
    GlobalSettings::levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    GlobalSettings::SaveLevelSelectUserLives();

    // 8. The menu's button slots (the instant-replay button goes out of sight, as in step 1).
    SetUpEndgameMenu();
    if (trickTipBackground) {
        engine::Vector3 p = trickTipBackground->position();
        p.x = -999999;
        trickTipBackground->SetPosition(p);
    }
    // 9-11
    GlobalSettings::inGame = true;
    tuning = kSkateTuning;

    // 12
    if (endgameMenuParent) {
        cameraRig.endgameMenuParentStartPosition = endgameMenuParent->localPosition();
        engine::Vector3 p = endgameMenuParent->localPosition();
        p.x = -99999;
        endgameMenuParent->SetLocalPosition(p);
    }
    if (inGameGuiParent) cameraRig.inGameGuiParentStartPosition = inGameGuiParent->localPosition();

    // 13
    ColourTextLabels();
    if (hud.tricksTextMesh) hud.tricksTextMesh->text.clear();
    RefreshTokenDisplay();

    // 14
    if (theSkater) {
        motion.rearCollisionPoint = theSkater->Find("LeftPoint");
        motion.headCollisionPoint = theSkater->Find("HeadPoint");
        motion.collisionPoint = theSkater->Find("MidPoint");
    }

    // 15
    GlobalSettings::lastLevelOnlyScore = 0;
    GlobalSettings::lastPlayGotScoreAchievement = false;
    GlobalSettings::lastPlayGotLivesAchievement = false;
    GlobalSettings::lastPlayGotTokensAchievement = false;
    menu.currentMenuMode = MENU_NONE;
    ResumeSounds();

    // 16
    GlobalSettings::LoadLevelSelectUserData();
    GlobalSettings::LoadCustomGrind();
    GlobalSettings::LoadMultiTrickTip();
    GlobalSettings::LoadPushTrickTip();

    // 17-18
    BuildRideTricks();
    ShowControlOverlays();
    if (hud.loadingIcon) HideGUIPart(hud.loadingIcon);
    RefreshTokenDisplay();

    // 19. The standing start.
    if (theSkater) {
        const engine::Vector3 p = theSkater->position();
        theSkater->SetPosition({32, -7.2 - Tile::collisionBuffer, p.z});
    }

    // 20. Checkpoint resume.
    if (GlobalSettings::levelSelectCurrentCheckpointXPos != 0) {
        SetSkaterPositionAtLastCheckpoint();
        flow.resumingGame = true;
    } else if (theSkater) {
        GlobalSettings::levelSelectCurrentCheckpointXPos = static_cast<float>(theSkater->position().x);
        GlobalSettings::levelSelectCurrentCheckpointYPos = static_cast<float>(theSkater->position().y);
    }

    // 21. The token label shows the real count (a resumed run keeps its tokens).
    RefreshTokenDisplay();
    UpdateCurrentScore();

    // 23
    moveVector = {0, 0, 0};
    if (mainCamera) cameraRig.cameraStartPos = mainCamera->position();

    // 24-25
    ground.tiles.FillBaseMappings(ground.tileMappings);
    SetUpRide();

    // 26-28
    SetStandingPose();
    RefreshLives();
    if (hud.GUI_tricks3DText) hud.trickTextStartPosition = hud.GUI_tricks3DText->localPosition();
    GlobalSettings::SaveLevelSelectUserData();
    const int loc = GlobalSettings::levelSelectCurrentLocationNumber;
    const int lev = GlobalSettings::levelSelectCurrentLevelNumber;
    menu.alreadyHadLives = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_LIVES);
    menu.alreadyHadScore = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_SCORE);
    menu.alreadyHadTokens = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_TOKENS);
}

void SkaterControl::FirstRun() {
    levelValues.locationNumberForObjects = GlobalSettings::levelSelectCurrentLocationNumber;
    levelValues.locationNumberAtStart = GlobalSettings::levelSelectCurrentLocationNumber;
    levelValues.levelNumberAtStart = GlobalSettings::levelSelectCurrentLevelNumber;

    flow.firstRun = false;
    if (!levelSetupScript || !levelSetupScript->LoadMap()) {
        flow.levelLoadFailed = true;
        flow.levelLoadError = levelSetupScript ? levelSetupScript->loadError : "no level loader in the scene";
        SetGuiLevelInfoText("LEVEL NOT LOADED", flow.levelLoadError);
        ShowLevelInfo();
        return;
    }
    // The level actually loaded (a level 0 became level 1, numbers out of range were forced in).
    levelValues.locationNumberForObjects = levelValues.locationNumberAtStart =
        levelSetupScript->loadedLocation;
    levelValues.levelNumberAtStart = levelSetupScript->loadedLevel;
    levelValues.tileWidth = levelSetupScript->tileWidth;
    levelValues.tileHeight = levelSetupScript->tileHeight;

    CameraFollow();
    UpdateMidgroundLayerPosition();
    if (flow.resumingGame) {
        DeleteAllPriorCheckpointsInclusive();
        flow.resumingGame = false;
    }
    OnStartReady();
    ground.tiles.ApplyLocationVariants(levelValues.locationNumberForObjects, ground.tileMappings);
    ResetGame();
}

void SkaterControl::Update() {
    engine::Context& ctx = context();
    // The window may have changed size since the last frame.
    UpdateScreenLayout();
    // 1-3
    CheckAndroidBackButton();
    currentDelta = ctx.time.deltaTime();
    flow.timeSinceCarHorn += currentDelta;
    UpdateScrollingTrickText();

    // 4. The game's own clamp of the frame time.
    if (currentDelta > 0.04f) currentDelta = 0.04f;
    if (flow.finishNextFrame) {
        flow.finishNextFrame = false;
        OnReachedFinish();
        return;
    }
    // 5
    if (menu.showEndgameMenu) {
        UpdateEndgameMenu();
        return;
    }
    // 6
    if (flow.firstRun) FirstRun();
    if (flow.levelLoadFailed) return;

    // 7
    if (flow.showTrickTip) ShowTrickTip();

    // 8
    if (currentGameState == GAME_STATE_LEVEL_FINISHED) {
        UpdateFinish();
        return;
    }
    if (currentGameState == GAME_STATE_TRICK_TIP) {
        flow.trickTipTimer += ctx.time.deltaTime();
        if (flow.trickTipTimer > flow.trickTipDelay) UpdateTrickTip();
        return;
    }
    if (currentGameState == GAME_STATE_READY) {
        UpdateReady();
        return;
    }

    // 9
    if (!flow.gameStarted) {
        DoTrick(TRICK_PUSH_OFF);
        flow.gameStarted = true;
    }

    // 10
    UpdateControls();
    UpdateMovement();
    UpdateMovingObjects();
    UpdateCheckOutOfBounds();
    FindCurrentTiles();
    UpdateDetectToken();
    UpdateDetectBoost();
    UpdateDetectStar();
    TestCollision();

    // 11. The start of the next frame's swept landing test: where the collision step left the rider.
    if (ground.currTile) UpdateRotation(ground.currTile);
    if (theSkater) {
        cameraRig.prevSkaterPos = theSkater->position();
        cameraRig.prevSkaterPosSet = true;
    }

    // 12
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

    // 13-14
    if (currentMoveType == MOVE_SLAMMING) UpdateSlam();
    UpdateSkaterFrames();
    UpdateTrickDisplay();
    UpdateFlip();

    // 15
    if (currentMoveType == MOVE_ROLLING && CheckReachedFinish() &&
        currentGameState != GAME_STATE_LEVEL_FINISHED) {
        OnReachedFinish();
        return;
    }
    // 16. While the rider is slamming the camera stays where it is.
    if (currentMoveType != MOVE_SLAMMING) {
        CheckReachedCheckpoint();
        if (currentMoveType != MOVE_SLAMMING) {
            CameraFollow();
            UpdateMidgroundLayerPosition();
        }
    }
    // 17-19
    if (GlobalSettings::soundEnabled && currentGameState != GAME_STATE_LEVEL_FINISHED &&
        !menu.showEndgameMenu)
        CheckForSoundDropouts();
    CheckCachedButtonMoves();
    ground.prevTile = ground.currTile;
}

void SkaterControl::CameraFollow() {
    if (!mainCamera || !theSkater) return;
    const engine::Vector3 rider = theSkater->position();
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
    SetGuiLevelInfoText(GlobalSettings::GetLocationText(),
                        "LEVEL: " + std::to_string(levelValues.locationNumberAtStart) + "-" +
                            std::to_string(levelValues.levelNumberAtStart));
    ShowLevelInfo();
    flow.readyTimer = 0;
}

void SkaterControl::UpdateReady() {
    flow.readyTimer += currentDelta;
    if (flow.readyTimer > flow.readyDelay) {
        flow.readyTimer = 0;
        currentGameState = GAME_STATE_PLAYING;
        HideLevelInfo();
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
