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
    // The scene's saves below reach the store as one.
    const GlobalSettings::SaveGroup together;
    // 1-2
    GlobalSettings::DisableMainMenuFirstPlay();
    GlobalSettings::initNumberOfLives = 5;
    MenuMusic::DestroyMenuMusic();

    // 3. Camera size and parallax range by screen class.
    ApplyScreenClass();
    ingameMenuOrthoSize = 28;

    // 4-6
    CreateGeneratedSprites();
    backToMenuPanel = GlobalSettings::levelSelectCurrentLocationNumber;
    GlobalSettings::SaveMenuCurrentPanel(backToMenuPanel);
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
    CopySkateParameters();

    // 12
    if (endgameMenuParent) {
        endgameMenuParentStartPosition = endgameMenuParent->localPosition();
        engine::Vector3 p = endgameMenuParent->localPosition();
        p.x = -99999;
        endgameMenuParent->SetLocalPosition(p);
    }
    if (inGameGuiParent) inGameGuiParentStartPosition = inGameGuiParent->localPosition();

    // 13
    ColourTextLabels();
    if (tricksTextMesh) tricksTextMesh->text.clear();
    RefreshTokenDisplay();

    // 14
    if (theSkater) {
        rearCollisionPoint = theSkater->Find("LeftPoint");
        headCollisionPoint = theSkater->Find("HeadPoint");
        collisionPoint = theSkater->Find("MidPoint");
    }

    // 15
    GlobalSettings::lastLevelOnlyScore = 0;
    GlobalSettings::lastPlayGotScoreAchievement = false;
    GlobalSettings::lastPlayGotLivesAchievement = false;
    GlobalSettings::lastPlayGotTokensAchievement = false;
    currentMenuMode = MENU_NONE;
    ResumeSounds();

    // 16
    GlobalSettings::LoadLevelSelectUserData();
    GlobalSettings::LoadCustomGrind();
    GlobalSettings::LoadMultiTrickTip();
    GlobalSettings::LoadPushTrickTip();

    // 17-18
    BuildRideTricks();
    ShowControlOverlays();
    if (loadingIcon) HideGUIPart(loadingIcon);
    RefreshTokenDisplay();

    // 19-20. The standing start, or the resume at a stored checkpoint.
    if (GlobalSettings::levelSelectCurrentCheckpointXPos != 0) {
        SetSkaterPositionAtLastCheckpoint();
        resumingGame = true;
    } else {
        PlaceAtStandingStart();
    }

    // 21. The token label shows the real count (a resumed run keeps its tokens).
    RefreshTokenDisplay();
    UpdateCurrentScore();
    BuildTrickNamesAndFrames();

    // 23
    moveVector = {0, 0, 0};
    if (mainCamera) cameraStartPos = mainCamera->position();

    // 24-25
    tiles.FillBaseMappings(tileMappings);
    SetUpRide();

    // 26-28
    SetStandingPose();
    RefreshLives();
    if (GUI_tricks3DText) trickTextStartPosition = GUI_tricks3DText->localPosition();
    GlobalSettings::SaveLevelSelectUserData();
    const int loc = GlobalSettings::levelSelectCurrentLocationNumber;
    const int lev = GlobalSettings::levelSelectCurrentLevelNumber;
    alreadyHadLives = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_LIVES);
    alreadyHadScore = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_SCORE);
    alreadyHadTokens = GlobalSettings::HasAchievement(loc, lev, GlobalSettings::ACHIEVE_TYPE_TOKENS);
}

void SkaterControl::PlaceAtStandingStart() {
    if (!theSkater) return;
    const engine::Vector3 p = theSkater->position();
    theSkater->SetPosition({32, -7.2 - Tile::collisionBuffer, p.z});
    // A crash before the first checkpoint restarts here.
    GlobalSettings::levelSelectCurrentCheckpointXPos = static_cast<float>(theSkater->position().x);
    GlobalSettings::levelSelectCurrentCheckpointYPos = static_cast<float>(theSkater->position().y);
}

void SkaterControl::FirstRun() {
    locationNumberForObjects = GlobalSettings::levelSelectCurrentLocationNumber;
    locationNumberAtStart = GlobalSettings::levelSelectCurrentLocationNumber;
    levelNumberAtStart = GlobalSettings::levelSelectCurrentLevelNumber;

    firstRun = false;
    if (!levelSetupScript || !levelSetupScript->LoadMap()) {
        OnLevelLoadFailed(levelSetupScript ? levelSetupScript->loadError : "no level loader in the scene");
        return;
    }
    // The level actually loaded (a level 0 became level 1, numbers out of range were forced in).
    locationNumberForObjects = locationNumberAtStart = levelSetupScript->loadedLocation;
    levelNumberAtStart = levelSetupScript->loadedLevel;
    tileWidth = levelSetupScript->tileWidth;
    tileHeight = levelSetupScript->tileHeight;

    // A stored restart point outside this level (an edited store, or one left by another level) is
    // no restart point: the play starts from the beginning.
    if (resumingGame &&
        !levelSetupScript->ContainsWorldPoint(GlobalSettings::levelSelectCurrentCheckpointXPos,
                                              GlobalSettings::levelSelectCurrentCheckpointYPos)) {
        engine::Log("The stored checkpoint (" +
                    std::to_string(GlobalSettings::levelSelectCurrentCheckpointXPos) + ", " +
                    std::to_string(GlobalSettings::levelSelectCurrentCheckpointYPos) +
                    ") is outside the level; starting from its beginning");
        resumingGame = false;
        PlaceAtStandingStart();
    }

    CameraFollow();
    UpdateMidgroundLayerPosition();
    if (resumingGame) {
        DeleteAllPriorCheckpointsInclusive();
        resumingGame = false;
    }
    OnStartReady();
    tiles.ApplyLocationVariants(locationNumberForObjects, tileMappings);
    ResetGame();
}

void SkaterControl::OnLevelLoadFailed(const std::string& error) {
    levelLoadFailed = true;
    levelLoadError = error;
    levelLoadFailedTimer = 0;
    // The level that was asked for, with its numbers brought into the game's range.
    if (levelSetupScript && levelSetupScript->loadedLocation > 0) {
        locationNumberAtStart = levelSetupScript->loadedLocation;
        levelNumberAtStart = levelSetupScript->loadedLevel;
    }
    engine::Log("Level " + std::to_string(locationNumberAtStart) + "-" + std::to_string(levelNumberAtStart) +
                " could not be loaded (" + error + "); back to the level select");
    SetGuiLevelInfoText("LEVEL NOT LOADED", error + "\nBACK TO THE LEVEL SELECT");
    ShowLevelInfo();
}

void SkaterControl::UpdateLevelLoadFailed() {
    if (levelLoadFailedTimer < 0) return;  // already on the way to the menus
    levelLoadFailedTimer += context().time.deltaTime();
    const engine::Input& input = context().input;
    const bool goPressed =
        input.GetMouseButtonDown(0) || input.GetKeyDown("return") || input.GetKeyDown("space");
    if (levelLoadFailedTimer <= levelLoadFailedDelay && !goPressed) return;
    levelLoadFailedTimer = -1;
    // The menus' choice goes back to the nearest level before this one that the game has, so they
    // do not lead straight back here.
    int level = levelNumberAtStart;
    while (level > 1 && levelSetupScript && !levelSetupScript->IsPlayable(locationNumberAtStart, level))
        --level;
    GlobalSettings::levelSelectCurrentLocationNumber = locationNumberAtStart;
    GlobalSettings::levelSelectCurrentLevelNumber = std::max(level, 1);
    GlobalSettings::SaveMenuCurrentPanel(locationNumberAtStart);
    GoToLevelSelect();
}

void SkaterControl::Update() {
    engine::Context& ctx = context();
    // The window may have changed size since the last frame.
    UpdateScreenLayout();
    // 1-3
    CheckAndroidBackButton();
    currentDelta = ctx.time.deltaTime();
    timeSinceCarHorn += currentDelta;
    UpdateScrollingTrickText();

    // 4. The game's own clamp of the frame time.
    if (currentDelta > 0.04f) currentDelta = 0.04f;
    if (finishNextFrame) {
        finishNextFrame = false;
        OnReachedFinish();
        return;
    }
    // 5
    if (showEndgameMenu) {
        UpdateEndgameMenu();
        return;
    }
    // 6
    if (firstRun) FirstRun();
    if (levelLoadFailed) {
        UpdateLevelLoadFailed();
        return;
    }

    // 7
    if (showTrickTip) ShowTrickTip();

    // 8
    if (currentGameState == GAME_STATE_LEVEL_FINISHED) {
        UpdateFinish();
        return;
    }
    if (currentGameState == GAME_STATE_TRICK_TIP) {
        trickTipTimer += ctx.time.deltaTime();
        if (trickTipTimer > trickTipDelay) UpdateTrickTip();
        return;
    }
    if (currentGameState == GAME_STATE_READY) {
        UpdateReady();
        return;
    }

    // 9
    if (!gameStarted) {
        DoTrick(TRICK_PUSH_OFF);
        gameStarted = true;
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
    if (currTile) UpdateRotation(currTile);
    if (theSkater) {
        prevSkaterPos = theSkater->position();
        prevSkaterPosSet = true;
    }

    // 12
    if (!currTile) {
        if (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING) {
            OnFallStart();
        } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
            const glm::dvec2 r = GetCurrentRotation();
            UpdateRotation(static_cast<float>(r.y), static_cast<int>(r.x));
            CheckForFallingTrickTips();
        } else if (currentMoveType == MOVE_SLAMMING) {
            UpdateRotation(0, 0);
        }
    } else if (!collisionLock && (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING)) {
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
    if (GlobalSettings::soundEnabled && currentGameState != GAME_STATE_LEVEL_FINISHED && !showEndgameMenu)
        CheckForSoundDropouts();
    CheckCachedButtonMoves();
    prevTile = currTile;
}

void SkaterControl::CameraFollow() {
    if (!mainCamera || !theSkater) return;
    const engine::Vector3 rider = theSkater->position();
    const engine::Vector3 cam = mainCamera->position();
    mainCamera->SetPosition({rider.x + mainCameraOffsetX, rider.y + mainCameraOffsetY, cam.z});
    if (!showEndgameMenu && inGameGuiParent) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
}

void SkaterControl::UpdateMidgroundLayerPosition() {
    if (!mainCamera || !midgroundLayer) return;
    const double spanX = static_cast<double>(tileWidth) * GlobalSettings::maxTilesWide;
    const double spanY = static_cast<double>(tileWidth) * GlobalSettings::maxTilesHigh;
    if (spanX <= 0 || spanY <= 0) return;  // no level: nothing to slide along
    mainCamStartX = static_cast<float>(cameraStartPos.x);
    mainCamStartY = static_cast<float>(cameraStartPos.y);
    mainCamEndX = static_cast<float>(mainCamStartX + spanX);
    mainCamEndY = static_cast<float>(mainCamStartY - spanY);
    const engine::Vector3 cam = mainCamera->position();
    mainCamFractionX = static_cast<float>((cam.x - mainCamStartX) / spanX);
    const float h = static_cast<float>((cam.y - mainCamStartY) / spanY);
    mainCamFractionY = -h;
    newLayerXPos = midLayerStartX + (midLayerEndX - midLayerStartX) * mainCamFractionX;
    newLayerYPos = midLayerStartY - (midLayerEndY - midLayerStartY) * h;
    midgroundLayer->SetPosition({cam.x + newLayerXPos, cam.y + newLayerYPos, midgroundLayer->position().z});
}

void SkaterControl::OnStartReady() {
    currentGameState = GAME_STATE_READY;
    SetGuiLevelInfoText(GlobalSettings::GetLocationText(), "LEVEL: " + std::to_string(locationNumberAtStart) +
                                                               "-" + std::to_string(levelNumberAtStart));
    ShowLevelInfo();
    readyTimer = 0;
}

void SkaterControl::UpdateReady() {
    readyTimer += currentDelta;
    if (readyTimer > readyDelay) {
        readyTimer = 0;
        currentGameState = GAME_STATE_PLAYING;
        HideLevelInfo();
    }
}

void SkaterControl::ResetGame() {
    OnStartReady();
    HideGUIPart(GUI_bailedTransform);
    ResetJoystick();
    if (theSkater) theSkater->SetRotation(engine::Quaternion(1, 0, 0, 0));
    if (mainCamera) mainCamera->SetPosition(cameraStartPos);
    if (mainCamera && inGameGuiParent) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
    collisionLock = boosting = lastJumpWasInertia = forwardBoost = preventJumpBoost = false;
    jumpTrickComboCount = 0;
    slamTimer = readyTimer = finishTimer = 0;
    moveVector.x = moveVector.y = 0;
    currentTrick = TRICK_NONE;
    ResetControlOverlays();
    pushButtonDown = trickButtonDown = false;
    currentMoveType = MOVE_NONE;
    StopAllSounds();
    FlushDisplayTricks();
    currentFrame = 0;
    if (tricksTextMesh) tricksTextMesh->text.clear();
    UpdateCurrentScore();
    comboList.clear();
    SetStandingPose();
    startedSwipe = false;
    gameStarted = false;
    SnapSkaterToCurrentGroundTile();
    UpdateMidgroundLayerPosition();
}

void SkaterControl::SetStandingPose() {
    currentFrame = 0;
    currentMoveType = MOVE_NONE;
    SetSkaterFrame(standingStillFrame);
    standingStill = true;
    currentTrick = TRICK_PUSH_OFF;
    UpdateSkaterFrames();
}

void SkaterControl::OnApplicationPause(bool /*paused*/) {
    // Pausing or resuming the application during play opens the pause menu, which then ignores taps
    // for a moment so the touch that brings the game back does not press a button.
    if (currentGameState != GAME_STATE_PLAYING) return;
    wakingGameTimer = 0;
    wakingGameFromExit = true;
    allowedOneFrameToDrawEndgameMenu = false;
    ShowEndgameMenu(MENU_PAUSE);
}
