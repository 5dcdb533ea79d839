// Checkpoints, the finish, crashes, game over, the continue and the resume, through the real play
// scene run headless on small levels. Expected values are worked out by hand from the rules (the
// arithmetic is in the comments).
//
// Geometry used throughout: flat ground along row 1 (ground line y = -10); the rider's mid point
// rides 0.7 below it, and the mid point's cell is (int((x + 5) / 10), -int((y - 5) / 10)). The
// rider starts at x = 32 and rolls at about 12 units a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "game/ads/AdsManager.h"
#include "persistence/PersistenceTestSupport.h"
#include "play/FinishTestSupport.h"

namespace {

using namespace finishtest;

// A finish cell in the ground at column 8, with five tokens in the row above columns 4-8.
std::string FinishLevel() {
    LevelBuilder b(40, 4);
    b.Row(1, 0, 39, 1).Put(8, 1, GlobalSettings::finishTileID);
    for (int c = 4; c <= 8; ++c)
        b.Put(c, 0, GlobalSettings::collectTokenID);
    return b.Text();
}

TEST(Finish, TheCaptionComesAtOnceAndTheMenuTwoSecondsAfterTheVictoryAndEverythingIsStored) {
    PlayHarness h({FinishLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    // As if tricks had earned it on the way: above the 4300 target of level 1-1.
    GlobalSettings::levelSelectCurrentScore = 5000;

    // The finish fires while rolling with the mid point past column 8 (x >= 85).
    ASSERT_TRUE(RunUntil(h, [&] { return sc.finish.lastFrameBeforeFinish; }));
    EXPECT_GE(MidCell(sc).x, 9);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    EXPECT_TRUE(sc.flow.finishNextFrame);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING) << "the first call only marks the finish";
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 5);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);

    h.Frames(1);  // the frame loop completes it
    EXPECT_FALSE(sc.flow.finishNextFrame);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    EXPECT_EQ(sc.currentTrick, sc.TRICK_VICTORY);
    // Heard: the take-off sound for the victory and one achievement chime; the rolling loop stops.
    EXPECT_TRUE(sc.sounds.soundOllieHit->isPlaying());
    EXPECT_TRUE(sc.sounds.soundAchievement->isPlaying());
    EXPECT_FALSE(sc.sounds.soundRolling->isPlaying());
    EXPECT_EQ(sc.hud.levelInfoText->text, "LEVEL 1-1 COMPLETE!");
    EXPECT_EQ(sc.hud.levelInfoSmallerText->text,
              "HIGH SCORE ACHIEVEMENT!\nALL TOKENS ACHIEVEMENT!\nNO SLAMS ACHIEVEMENT!\n");
    EXPECT_TRUE(IsShown(sc.hud.GUI_levelInfo));
    EXPECT_TRUE(IsShown(sc.hud.GUI_levelInfoSmaller));
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    // The panel shows this run and the best before it.
    EXPECT_EQ(sc.menuPanel.popupTextScore->textLabel()->text, "5000");
    EXPECT_EQ(sc.menuPanel.popupTextHighScore->textLabel()->text, "0");

    // Best score, all three achievements (1 + 2 + 4), the level's own score.
    EXPECT_EQ(GlobalSettings::levelScores[0][0], 5000);
    EXPECT_EQ(GlobalSettings::achievementValues[0][0], 7);
    EXPECT_EQ(GlobalSettings::lastLevelOnlyScore, 5000);
    EXPECT_EQ(GlobalSettings::lastPlayAchievementCount, 3);
    EXPECT_TRUE(GlobalSettings::lastPlayGotScoreAchievement);
    EXPECT_TRUE(GlobalSettings::lastPlayGotTokensAchievement);
    EXPECT_TRUE(GlobalSettings::lastPlayGotLivesAchievement);
    // The run: a life more, the tokens banked, no restart point; on to level 1-2.
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedTotal, 5);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentCheckpointXPos, 0);
    EXPECT_EQ(GlobalSettings::numberOfLevelsCompleted[0], 1);
    EXPECT_EQ(GlobalSettings::numberOfLevelsUnlocked[0], 2);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 2);
    EXPECT_FALSE(sc.finish.nextBackToMenu);
    EXPECT_FALSE(sc.finish.showCredits);

    // All of it is in the store.
    engine::PreferencesStore& store = Store();
    EXPECT_EQ(store.GetString("SCORES_1").rfind("5000_0_", 0), 0u) << store.GetString("SCORES_1");
    EXPECT_EQ(store.GetString("ACHIEVEMENTS_1").rfind("7_0_", 0), 0u) << store.GetString("ACHIEVEMENTS_1");
    EXPECT_EQ(store.GetInt("LEVELS_COMPLETED_1"), 1);
    EXPECT_EQ(store.GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_CURRENT_LEVEL"), 2);
    EXPECT_EQ(store.GetInt("LEVEL_SELECT_TOKENS_TOTAL"), 5);
    EXPECT_EQ(store.GetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X"), 0);
    GlobalSettings::levelScores[0][0] = 0;
    GlobalSettings::achievementValues[0][0] = 0;
    GlobalSettings::LoadLevelScores();
    GlobalSettings::LoadAchievements();
    EXPECT_EQ(GlobalSettings::levelScores[0][0], 5000) << "stored with a matching hash";
    EXPECT_EQ(GlobalSettings::achievementValues[0][0], 7);

    // The victory animation: the snowboard's 13 frames, one step every other frame (0.03 s apart
    // at 60 frames a second), about 26 frames. The rider stands still meanwhile.
    const engine::Vector3 at = sc.theSkater->position();
    int victoryFrames = 0;
    while (sc.currentFrame < static_cast<int>(sc.animation.victoryFrames.size()) && victoryFrames < 100) {
        h.Frames(1);
        ++victoryFrames;
    }
    EXPECT_EQ(sc.animation.victoryFrames.size(), 13u);
    EXPECT_NEAR(victoryFrames, 26, 2);
    EXPECT_EQ(sc.theSkater->position(), at);
    // Then 2 s (120 frames) before the level-complete menu.
    h.Frames(118);
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    h.Frames(4);
    EXPECT_TRUE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_ENDGAME_WIN);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6) << "recorded once";
}

TEST(Finish, AchievementsAlreadyHeldAreShownButNotNewAndAMissedTargetEarnsNoScoreAchievement) {
    PlayHarness h({FinishLevel()});
    SkaterControl& sc = h.play();
    GlobalSettings::achievementValues[0][0] = GlobalSettings::ACHIEVE_TYPE_LIVES;
    GlobalSettings::levelScores[0][0] = 9000;
    GlobalSettings::SaveAchievements();
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_TRUE(sc.menu.alreadyHadLives);
    // 4299 is one short of the target; the level score is the run score less the level's start
    // score (0 here).
    GlobalSettings::levelSelectCurrentScore = 4299;
    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentGameState == sc.GAME_STATE_LEVEL_FINISHED; }));
    EXPECT_EQ(sc.hud.levelInfoSmallerText->text, "ALL TOKENS ACHIEVEMENT!\nNO SLAMS ACHIEVEMENT!\n");
    EXPECT_FALSE(sc.finish.achievedScore);
    EXPECT_EQ(GlobalSettings::achievementValues[0][0], 5);
    EXPECT_EQ(GlobalSettings::lastPlayAchievementCount, 2);
    EXPECT_TRUE(GlobalSettings::lastPlayGotTokensAchievement);
    EXPECT_FALSE(GlobalSettings::lastPlayGotLivesAchievement) << "the level had it before";
    EXPECT_EQ(GlobalSettings::levelScores[0][0], 9000) << "a lower run keeps the best";
}

TEST(Finish, EverythingItRecordsReachesTheStoreInOneFlush) {
    PlayHarness h({FinishLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    // From here on the store notes its writes and flushes.
    auto recording = std::make_unique<persistence_test::RecordingStore>();
    persistence_test::RecordingStore& store = *recording;
    h.context().SetPreferences(std::move(recording));
    ASSERT_TRUE(RunUntil(h, [&] { return sc.finish.lastFrameBeforeFinish; }));
    store.events.clear();

    h.Frames(1);  // the frame that records the finish
    ASSERT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    const auto saves = std::count(store.events.begin(), store.events.end(), "save");
    EXPECT_EQ(saves, 1) << "a kill between two flushes would leave half a finish";
    ASSERT_FALSE(store.events.empty());
    EXPECT_EQ(store.events.back(), "save") << "every write of the finish comes before the flush";
    for (const char* key :
         {"set SCORES_1", "set ACHIEVEMENTS_1", "set LEVELS_COMPLETED_1", "set LEVELS_UNLOCKED_1",
          "set LEVEL_SELECT_TOKENS_TOTAL", "set MENU_PANEL_NUMBER", "set LEVEL_SELECT_LEVEL_START_SCORE"})
        EXPECT_NE(std::find(store.events.begin(), store.events.end(), key), store.events.end()) << key;
}

TEST(Finish, StoredValuesAtTheEndsOfTheIntRangeMakeNoNonsenseOfIt) {
    constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
    PlayHarness h({FinishLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    // As an edited store gives them: counters at the top, a start score at the bottom.
    GlobalSettings::levelSelectTokensCollectedTotal = kTop;
    GlobalSettings::levelSelectNumberOfLives = kTop;
    GlobalSettings::levelSelectLevelStartScore = kBottom;
    GlobalSettings::levelSelectCurrentScore = 100;
    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentGameState == sc.GAME_STATE_LEVEL_FINISHED; }));
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedTotal, kTop);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, kTop);
    EXPECT_EQ(GlobalSettings::lastLevelOnlyScore, 100) << "the start score counts as 0";
    EXPECT_EQ(GlobalSettings::levelScores[0][0], 100);
    EXPECT_FALSE(sc.finish.achievedScore) << "100 is far from the 4300 target";
}

TEST(Finish, TheFinishCellCountsOnlyBehindTheRiderAndWithinFourRows) {
    // Finish cell at (8, 5). Each case puts the mid point at the centre of a cell, (10c, -10r).
    PlayHarness h({LevelBuilder(40, 12).Row(1, 0, 39, 1).Put(8, 5, GlobalSettings::finishTileID).Text()});
    SkaterControl& sc = h.play();
    h.Frames(1);
    struct Case {
        int column, row;
        bool reached;
    } cases[] = {
        {8, 5, false},  // on the finish cell itself: not yet past it
        {9, 5, true},   // the next column
        {30, 5, true},  // anywhere further on
        {9, 2, true},   // three rows above
        {9, 1, false},  // four rows above: |1 - 5| is not below 4
        {9, 8, true},   // three rows below
        {9, 9, false},  // four rows below
        {7, 5, false},  // before it
    };
    for (const Case& c : cases) {
        PlaceMidPoint(sc, 10.0 * c.column, -10.0 * c.row);
        ASSERT_EQ(MidCell(sc), glm::ivec2(c.column, c.row));
        EXPECT_EQ(sc.CheckReachedFinish(), c.reached) << c.column << "," << c.row;
    }
}

TEST(Checkpoint, ItFiresInItsColumnOrTheNextAndUpToFourRowsAboveAndOnlyOnce) {
    // Checkpoint at (6, 5): restart point (60, 5 - 50 - 0.7) = (60, -45.7).
    PlayHarness h({LevelBuilder(40, 12).Row(1, 0, 39, 1).Text()});
    SkaterControl& sc = h.play();
    h.Frames(1);
    struct Case {
        int column, row;
        bool fires;
    } cases[] = {
        {6, 5, true},  {7, 5, true},  {8, 5, false}, {5, 5, false}, {6, 1, true},  // four rows above
        {6, 0, false},                                                             // five rows above
        {7, 2, true},  {6, 6, false},                                              // below it
    };
    for (const Case& c : cases) {
        sc.levelSetupScript->checkPoints = {glm::vec2(6, 5)};
        sc.finish.passedFirstCheckpoint = false;
        GlobalSettings::levelSelectCurrentCheckpointXPos = 1;
        GlobalSettings::levelSelectCurrentCheckpointYPos = 1;
        PlaceMidPoint(sc, 10.0 * c.column, -10.0 * c.row);
        sc.StopSound(sc.sounds.soundCheckPoint);
        EXPECT_EQ(sc.CheckReachedCheckpoint(), c.fires) << c.column << "," << c.row;
        EXPECT_EQ(sc.finish.passedFirstCheckpoint, c.fires);
        EXPECT_EQ(sc.sounds.soundCheckPoint->isPlaying(), c.fires) << "the checkpoint's chime";
        EXPECT_EQ(sc.levelSetupScript->checkPoints.empty(), c.fires) << "a checkpoint fires once";
        if (c.fires) {
            EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointXPos, 60);
            EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointYPos, -45.7f);
            EXPECT_FALSE(sc.CheckReachedCheckpoint());
        } else {
            EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointXPos, 1);
        }
    }
}

// Checkpoint at column 6; a token before it (column 4), a star and a token after it (columns 9
// and 11) and a solid block at column 14 to crash into.
std::string CrashLevel() {
    return LevelBuilder(40, 4)
        .Row(1, 0, 39, 1)
        .Put(6, 1, GlobalSettings::checkpointTileID1)
        .Put(4, 0, GlobalSettings::collectTokenID)
        .Put(9, 0, GlobalSettings::starTokenID)
        .Put(11, 0, GlobalSettings::collectTokenID)
        .Put(14, 1, 15)
        .Text();
}

TEST(Checkpoint, ACrashAfterItRestartsThereWithScoreAndTokensAsTheyWereAndALifeLess) {
    PlayHarness h({CrashLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointXPos, 32)
        << "the start is the first restart point";
    GlobalSettings::levelSelectCurrentScore = 1000;

    ASSERT_TRUE(RunUntil(h, [&] { return sc.finish.passedFirstCheckpoint; }));
    // Reached with the mid point at x >= 55 (column 6); restart point (60, 5 - 10 - 0.7).
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointXPos, 60);
    EXPECT_FLOAT_EQ(GlobalSettings::levelSelectCurrentCheckpointYPos, -5.7f);
    EXPECT_TRUE(sc.levelSetupScript->checkPoints.empty());
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 1);
    EXPECT_EQ(Store().GetInt("LEVEL_SELECT_CURRENT_SCORE"), 1000);
    EXPECT_EQ(Store().GetInt("LEVEL_SELECT_TOKENS_LEVEL"), 1);
    EXPECT_FLOAT_EQ(Store().GetFloat("LEVEL_SELECT_CURRENT_CHECKPOINT_X"), 60);

    // On past the star and the second token into the block.
    ASSERT_TRUE(RunUntil(h, [&] { return sc.pickups.hiddenTokens.size() == 3; }));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 1200);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 2);
    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }));
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 4);
    EXPECT_FALSE(sc.finish.achievedLives) << "a crash after a checkpoint loses the no-slams achievement";
    // Back to what the checkpoint saved: 1000 points and one token.
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 1000);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 1);
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "1/5");
    EXPECT_EQ(sc.hud.livesTextMesh->text, "4");

    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentGameState == sc.GAME_STATE_READY; }, 130));
    EXPECT_NEAR(sc.theSkater->position().x, 60, 1e-4);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -10.7, 1e-4);
    EXPECT_FALSE(sc.menu.showEndgameMenu);

    // The star and the token after the checkpoint are there to be taken again.
    ASSERT_TRUE(h.RunUntilPlaying());
    ASSERT_TRUE(RunUntil(h, [&] { return GlobalSettings::levelSelectTokensCollectedLevel == 2; }));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 1200);
}

TEST(Checkpoint, CrashesBeforeTheFirstCheckpointKeepTheNoSlamsAchievement) {
    PlayHarness h({CrashLevel()});
    SkaterControl& sc = h.play();
    for (int crash = 0; crash < 2; ++crash) {
        ASSERT_TRUE(StartRolling(h));
        sc.OnSlamStart();
        ASSERT_TRUE(RunUntil(
            h, [&] { return sc.currentGameState == sc.GAME_STATE_READY; }, 130));
    }
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 3);
    EXPECT_TRUE(sc.finish.achievedLives);
    EXPECT_NEAR(sc.theSkater->position().x, 32, 1e-4) << "restarted at the level's start";
}

TEST(GameOver, TheMenuOpensWithTheSlamRecoveryAndTheRewardedContinueGivesFiveLives) {
    PlayHarness h({CrashLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    GlobalSettings::levelSelectNumberOfLives = 1;
    GlobalSettings::SaveLevelSelectUserLives();

    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }));
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 0);
    // Still slamming: no menu yet, for the 2 s of the crash.
    h.Frames(110);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_SLAMMING);
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.menu.showEndgameMenu; }, 20));
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_ENDGAME_LOSE);
    // The recovery ran first: the rider stands at the restart point in the ready state.
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_NONE);
    EXPECT_NEAR(sc.theSkater->position().x, 60, 1e-4);
    // Frozen under the menu.
    const float ready = sc.flow.readyTimer;
    h.Frames(120);
    EXPECT_EQ(sc.flow.readyTimer, ready);
    EXPECT_TRUE(sc.menu.showEndgameMenu);

    // The continue: a rewarded video watched to the end.
    GlobalSettings::levelSelectCurrentScore = 300;
    GlobalSettings::levelSelectTokensCollectedLevel = 2;
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->onRewardedVideoAdRewardedEvent.Has(&sc));
    ads->onRewardedVideoAdRewardedEvent.Raise();
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(sc.hud.livesTextMesh->text, "5");
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "0/5");
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_NONE);
    EXPECT_EQ(Store().GetInt("LEVEL_SELECT_NUMBER_OF_LIVES"), 5);
    EXPECT_EQ(Store().GetInt("LEVEL_SELECT_CURRENT_SCORE"), 0);
    // Play goes on from the checkpoint.
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_NEAR(sc.theSkater->position().x, 60, 1e-4);
}

TEST(GameOver, TheControllerLeavesTheRewardedEventWhenItsSceneEnds) {
    PlayHarness h({CrashLevel()});
    SkaterControl* sc = &h.play();
    h.Frames(1);
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->onRewardedVideoAdRewardedEvent.Has(sc));
    h.context().scenes.LoadScene(GlobalSettings::SCENE_MENU_A);
    h.Frames(2);
    ASSERT_EQ(h.game().play(), nullptr);
    ASSERT_EQ(AdsManager::Instance(), ads) << "the advert manager outlives the scene";
    EXPECT_FALSE(ads->onRewardedVideoAdRewardedEvent.Has(sc));
    GlobalSettings::levelSelectNumberOfLives = 0;
    ads->onRewardedVideoAdRewardedEvent.Raise();  // reaches no controller that is gone
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 0);
}

TEST(Resume, AStoredCheckpointAtSceneStartPutsTheRiderThereAndRemovesItAndEveryEarlierOne) {
    // Checkpoints at columns 4, 10 and 20; the run was left after the one at column 10 with two
    // tokens. (The menus reset the run on every road into play; this is a run left and entered
    // without them.)
    PlayHarness h({LevelBuilder(40, 4)
                       .Row(1, 0, 39, 1)
                       .Put(4, 1, GlobalSettings::checkpointTileID1)
                       .Put(10, 1, GlobalSettings::checkpointTileID1)
                       .Put(20, 1, GlobalSettings::checkpointTileID1)
                       .Text()});
    GlobalSettings::levelSelectCurrentCheckpointXPos = 100;
    GlobalSettings::levelSelectCurrentCheckpointYPos = -5.7f;
    GlobalSettings::levelSelectTokensCollectedLevel = 2;
    GlobalSettings::levelSelectCurrentScore = 800;
    GlobalSettings::SaveLevelSelectScore();
    GlobalSettings::SaveLevelSelectUserData();

    SkaterControl& sc = h.play();
    h.Frames(1);
    EXPECT_FALSE(sc.flow.resumingGame);
    EXPECT_NEAR(sc.theSkater->position().x, 100, 1e-4);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -10.7, 1e-4) << "snapped onto the ground";
    ASSERT_EQ(sc.levelSetupScript->checkPoints.size(), 1u);
    EXPECT_EQ(sc.levelSetupScript->checkPoints[0], glm::vec2(20, 1));
    // A fresh attempt all the same: score 0 and five lives; the tokens of the run are shown.
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "2/5");
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
}

TEST(Resume, AStoredCheckpointOffTheLevelIsNoCheckpoint) {
    // The level is 40 x 4 cells: x from -5 to 395, y from 5 down to -35.
    const struct {
        float x, y;
    } cases[] = {{1e30f, -5.7f}, {396, -5.7f}, {-6, -5.7f}, {100, 6}, {100, -36}, {100, -1e30f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        PlayHarness h({LevelBuilder(40, 4)
                           .Row(1, 0, 39, 1)
                           .Put(4, 1, GlobalSettings::checkpointTileID1)
                           .Put(20, 1, GlobalSettings::checkpointTileID1)
                           .Text()});
        GlobalSettings::levelSelectCurrentCheckpointXPos = c.x;
        GlobalSettings::levelSelectCurrentCheckpointYPos = c.y;
        GlobalSettings::SaveLevelSelectScore();
        SkaterControl& sc = h.play();
        h.Frames(1);
        // The standing start, which is also the restart point; every checkpoint is still ahead.
        EXPECT_NEAR(sc.theSkater->position().x, 32, 1e-4);
        EXPECT_NEAR(GlobalSettings::levelSelectCurrentCheckpointXPos, 32, 1e-4);
        EXPECT_EQ(sc.levelSetupScript->checkPoints.size(), 2u);
        EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    }
}

TEST(Finish, PastTheRightEndOfTheGridCountsAsTheFinish) {
    PlayHarness h({LevelBuilder(16, 4).Row(1, 0, 15, 1).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    ASSERT_TRUE(RunUntil(h, [&] { return sc.finish.lastFrameBeforeFinish; }));
    EXPECT_GE(MidCell(sc).x, 16);
    h.Frames(1);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 2);
}

TEST(Finish, ItIsRecordedOnceWhenTheRightEndAndTheFinishCellBothAskInOneFrame) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(8, 1, GlobalSettings::finishTileID).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    // Both tests ask within one frame: the first call marks the finish, the second must not
    // complete it on the spot (the frame loop completes it at the start of the next frame).
    sc.OnReachedFinish();
    sc.OnReachedFinish();
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_PLAYING);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5);
    h.Frames(1);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    h.Frames(10);
    sc.OnReachedFinish();
    h.Frames(1);
    // One life more, one level on, one level unlocked.
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 2);
    EXPECT_EQ(GlobalSettings::numberOfLevelsUnlocked[0], 2);
}

TEST(Finish, APauseBetweenReachingAndCompletingItStillRecordsItOnceAndTheMenuFollowsTheResume) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(8, 1, GlobalSettings::finishTileID).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    ASSERT_TRUE(RunUntil(h, [&] { return sc.finish.lastFrameBeforeFinish; }));
    h.game().ApplicationPause(true);
    EXPECT_TRUE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_PAUSE);
    h.Frames(1);
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_LEVEL_FINISHED);
    h.Frames(200);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_PAUSE) << "frozen under the pause menu";
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6);
    h.context().input.KeyDown("escape");
    h.Frames(1);
    h.context().input.KeyUp("escape");
    EXPECT_FALSE(sc.menu.showEndgameMenu);
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.menu.showEndgameMenu; }, 200));
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_ENDGAME_WIN);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 2);
}

TEST(OutOfBounds, ARiderFallingBelowTheBottomRowCrashesAndComesBackAtTheRestartPoint) {
    // The ground ends at column 9; below it there is nothing for four rows.
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 9, 1).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }, 1200));
    EXPECT_GE(MidCell(sc).y, 4) << "it crashes once below the last row";
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 4);
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentGameState == sc.GAME_STATE_READY; }, 130));
    EXPECT_NEAR(sc.theSkater->position().x, 32, 1e-4);
    EXPECT_NEAR(sc.motion.collisionPoint->position().y, -10.7, 1e-4);
}

TEST(OutOfBounds, TheLastLifeLostBelowTheGridEndsInTheGameOverMenu) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 9, 1).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    GlobalSettings::levelSelectNumberOfLives = 1;
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.menu.showEndgameMenu; }, 1500));
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_ENDGAME_LOSE);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 0);
}

}  // namespace
