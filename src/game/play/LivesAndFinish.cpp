// Lives, checkpoints, falling out of the level and the finish.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// The run score is a float holding a whole number; as an int it saturates instead of overflowing.
int WholeScore(double score) {
    if (!(score == score)) return 0;  // not a number
    return static_cast<int>(std::clamp(score, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string WholeNumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

}  // namespace

// --- Checkpoints

bool SkaterControl::CheckReachedCheckpoint() {
    if (!levelSetupScript) return false;
    const glm::dvec2 cell = GetCurrentTileIndex();
    const int a = static_cast<int>(cell.x), b = static_cast<int>(cell.y);
    auto& points = levelSetupScript->checkPoints;
    for (auto it = points.begin(); it != points.end(); ++it) {
        const int xp = static_cast<int>(it->x), yp = static_cast<int>(it->y);
        // The mid point in the checkpoint's column or the next one, in its row or up to four above.
        if (a < xp || a >= xp + 2 || b <= yp - 5 || b > yp) continue;
        // The restart point: the cell's centre x, 0.7 below its top edge.
        const glm::dvec2 restart = GetTilePositionFromXY(xp, yp);
        GlobalSettings::levelSelectCurrentCheckpointXPos = static_cast<float>(restart.x);
        GlobalSettings::levelSelectCurrentCheckpointYPos = static_cast<float>(restart.y);
        // Each checkpoint fires once.
        points.erase(it);
        OnReachedCheckpoint();
        return true;
    }
    return false;
}

void SkaterControl::OnReachedCheckpoint() {
    finish.passedFirstCheckpoint = true;
    PlayCheckPointSound();
    // The score, tokens and restart point saved here are what a later crash goes back to.
    GlobalSettings::SaveLevelSelectScore();
}

void SkaterControl::SetSkaterPositionAtLastCheckpoint() {
    if (!theSkater) return;
    const engine::Vector3 p = theSkater->position();
    theSkater->SetPosition({GlobalSettings::levelSelectCurrentCheckpointXPos,
                            GlobalSettings::levelSelectCurrentCheckpointYPos, p.z});
}

void SkaterControl::DeleteAllPriorCheckpointsInclusive() {
    if (!levelSetupScript) return;
    // The checkpoint resumed from and every one before it do not fire again.
    const float c = GlobalSettings::levelSelectCurrentCheckpointXPos / GlobalSettings::tileWidth;
    auto& points = levelSetupScript->checkPoints;
    points.erase(std::remove_if(points.begin(), points.end(), [c](const glm::vec2& p) { return p.x <= c; }),
                 points.end());
}

// --- Leaving the grid

void SkaterControl::UpdateCheckOutOfBounds() {
    if (!levelSetupScript) return;
    const glm::dvec2 cell = GetCurrentTileIndex();
    const int a = static_cast<int>(cell.x), b = static_cast<int>(cell.y);
    // Past the right end of the grid counts as reaching the finish.
    if (a >= levelSetupScript->tilesWide && currentMoveType != MOVE_SLAMMING) {
        OnReachedFinish();
        return;
    }
    // Below the bottom row there is nothing left to land on: a rider falling there would fall for
    // ever. It crashes instead, and the slam recovery puts it back at the restart point.
    if (b >= levelSetupScript->tilesHigh && currentMoveType == MOVE_FALLING && !finish.lastFrameBeforeFinish)
        OnSlamStart();
}

// --- The finish

bool SkaterControl::CheckReachedFinish() {
    if (!levelSetupScript) return false;
    const glm::dvec2 cell = GetCurrentTileIndex();
    const int a = static_cast<int>(cell.x), b = static_cast<int>(cell.y);
    for (const glm::vec2& p : levelSetupScript->finishPoints) {
        const int xp = static_cast<int>(p.x), yp = static_cast<int>(p.y);
        if (a > xp && std::abs(b - yp) < 4) return true;
    }
    return false;
}

void SkaterControl::OnReachedFinish() {
    // A finish is recorded once, however many of the tests ask for it (the right end and a finish
    // cell in the same frame, or a menu opened while it waits).
    if (finish.finishCompleted) return;
    // The first call only marks the finish; the frame loop completes it at the start of the next
    // frame. Asking again meanwhile changes nothing.
    if (!finish.lastFrameBeforeFinish || flow.finishNextFrame) {
        finish.lastFrameBeforeFinish = true;
        flow.finishNextFrame = true;
        return;
    }
    finish.finishCompleted = true;
    // Everything the finish records reaches the store as one save.
    const GlobalSettings::SaveGroup together;

    const int loc = levelValues.locationNumberAtStart, lvl = levelValues.levelNumberAtStart;
    const double runScore = GlobalSettings::levelSelectCurrentScore;

    // The panel's score texts: this run and the level's best so far.
    const int best = GlobalSettings::GetHighScoreForLocationAndLevel(loc, lvl);
    SetPopupScoreTexts(WholeNumberText(runScore), std::to_string(best));

    // The controls let go.
    if (GlobalSettings::levelSelectAutoMode) {
        ResetAutoModeButtons();
    } else {
        ResetManualModeButtons();
        ResetJoystick();
    }

    GlobalSettings::levelSelectLastTokenCount = GlobalSettings::levelSelectTokensCollectedLevel;
    if (runScore > best) GlobalSettings::SetHighScoreForLocationAndLevel(loc, lvl, WholeScore(runScore));

    // The score target counts this level's own points only.
    const int levelScore = GlobalSettings::LevelOnlyScore(WholeScore(runScore));
    if (levelScore >= GlobalSettings::GetLevelScoreToBeat(loc, lvl)) {
        GlobalSettings::AddLevelAchievement(loc, lvl, GlobalSettings::ACHIEVE_TYPE_SCORE);
        finish.achievedScore = true;
    }
    if (GlobalSettings::levelSelectLastTokenCount > 4) {
        GlobalSettings::AddLevelAchievement(loc, lvl, GlobalSettings::ACHIEVE_TYPE_TOKENS);
        finish.achievedTokens = true;
    }

    // The run goes on with a life more, the level's tokens banked and no restart point.
    GlobalSettings::levelSelectNumberOfLives =
        engine::SaturatingAdd(GlobalSettings::levelSelectNumberOfLives, 1);
    GlobalSettings::levelSelectTokensCollectedTotal = engine::SaturatingAdd(
        GlobalSettings::levelSelectTokensCollectedTotal, GlobalSettings::levelSelectTokensCollectedLevel);
    GlobalSettings::levelSelectTokensCollectedLevel = 0;
    GlobalSettings::levelSelectCurrentCheckpointXPos = 0;
    GlobalSettings::levelSelectCurrentCheckpointYPos = 0;
    GlobalSettings::SaveLevelSelectScore();

    if (finish.achievedLives)
        GlobalSettings::AddLevelAchievement(loc, lvl, GlobalSettings::ACHIEVE_TYPE_LIVES);

    StopAllSounds();
    PlayJumpSound();
    air.boosting = false;

    // The victory pose.
    currentGameState = GAME_STATE_LEVEL_FINISHED;
    if (currentTrick == TRICK_PUSH && controls.pushButtonCached) controls.justFinishedPushing = true;
    currentFrame = 0;
    currentTrick = TRICK_NONE;
    DoTrick(TRICK_VICTORY);

    const std::string caption = "LEVEL " + std::to_string(loc) + "-" + std::to_string(lvl) + " COMPLETE!";
    if (loc == GlobalSettings::numberOfLocations && lvl == GlobalSettings::numberOfLevelsPerLocation)
        finish.showCredits = true;

    // One line under the caption for each achievement of this finish, with the achievement sound
    // once; the ones the level did not have before are new for the menus.
    std::string lines;
    int count = 0;
    auto addLine = [&](bool achieved, bool alreadyHad, bool& gotFirstTime, const char* line) {
        if (!achieved) return;
        if (count == 0) PlayAchievementSound();
        lines += line;
        ++count;
        if (!alreadyHad) gotFirstTime = true;
    };
    addLine(finish.achievedScore, menu.alreadyHadScore, GlobalSettings::lastPlayGotScoreAchievement,
            "HIGH SCORE ACHIEVEMENT!\n");
    addLine(finish.achievedTokens, menu.alreadyHadTokens, GlobalSettings::lastPlayGotTokensAchievement,
            "ALL TOKENS ACHIEVEMENT!\n");
    addLine(finish.achievedLives, menu.alreadyHadLives, GlobalSettings::lastPlayGotLivesAchievement,
            "NO SLAMS ACHIEVEMENT!\n");
    SetGuiLevelInfoText(caption, lines);
    ShowLevelInfo();

    GlobalSettings::lastLevelOnlyScore = levelScore;
    // The run's recording ends here; a level score above the best run's keeps it as the new one.
    EndGhostRecording(true, levelScore);
    GlobalSettings::AddLevelScore(loc, lvl, levelScore);
    GlobalSettings::SaveAchievements();
    GlobalSettings::SaveLevelScores();
    GlobalSettings::lastPlayAchievementCount = count;

    MoveNextLevel();

    GlobalSettings::levelSelectTokensCollectedLevel = 0;
    GlobalSettings::SaveLevelSelectUserData();
    GlobalSettings::SaveMenuCurrentPanel(GlobalSettings::levelSelectCurrentLocationNumber);
    GlobalSettings::ResetLevelSelectLevelValues();
}

void SkaterControl::UpdateFinish() {
    // The ghost rides on to its own finish.
    UpdateGhostPlayback();
    // The victory animation plays to its end first.
    if (currentFrame < static_cast<int>(animation.victoryFrames.size())) {
        UpdateSkaterFrames();
        return;
    }
    // Then, once, the games-service call; the real time it takes counts towards the delay.
    if (!finish.finishAchievementsSynched) {
        finish.finishAchievementsSynched = true;
        const engine::Time& clock = context().time;
        const float before = clock.realtimeSinceStartup();
        GlobalSettings::SynchAchievements();
        flow.finishTimer += clock.realtimeSinceStartup() - before;
    }
    flow.finishTimer += currentDelta;
    if (flow.finishTimer > flow.finishDelay) {
        flow.finishTimer = 0;
        ShowEndgameMenu(MENU_LEVEL_COMPLETE);
    }
}

// --- The continue

void SkaterControl::OnRewardedContinueVideoFinish() {
    // A fresh set of lives, from nothing, at the checkpoint where the rider already stands; saved
    // as one.
    const GlobalSettings::SaveGroup together;
    GlobalSettings::levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    GlobalSettings::levelSelectCurrentScore = 0;
    GlobalSettings::levelSelectTokensCollectedLevel = 0;
    GlobalSettings::SaveLevelSelectUserLives();
    GlobalSettings::SaveLevelSelectScore();
    UpdateCurrentScore();
    RefreshLives();
    RefreshTokenDisplay();
    GlobalSettings::SaveLevelSelectUserData();
    HideEndgameMenu();
    if (inGameGuiParent && mainCamera) {
        const engine::Vector3 c = mainCamera->position();
        inGameGuiParent->SetPosition({c.x, c.y, inGameGuiParent->position().z});
    }
}

// --- Lives

void SkaterControl::SubtractLife() {
    // Crashing before the first checkpoint still leaves the no-slams achievement open.
    if (finish.passedFirstCheckpoint) finish.achievedLives = false;
    if (GlobalSettings::levelSelectNumberOfLives > 0) {
        GlobalSettings::levelSelectNumberOfLives -= 1;
        RefreshLives();
    }
}

void SkaterControl::AddLife() {
    GlobalSettings::levelSelectNumberOfLives =
        engine::SaturatingAdd(GlobalSettings::levelSelectNumberOfLives, 1);
    RefreshLives();
    PlayExtraLifeSound();
}

void SkaterControl::RefreshLives() {
    if (hud.livesTextMesh) hud.livesTextMesh->text = std::to_string(GlobalSettings::levelSelectNumberOfLives);
}
