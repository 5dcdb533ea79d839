// The ghost rider in the real play scene: what the recording takes and when, how a loaded ghost is
// played back (by its time stamps, behind the rider, from the checkpoint after a crash), its frames
// on its ride's sheet, and the switch. Ghosts are written by hand where the test needs one: a
// straight run along flat ground, x = 32 + 10 t (support/GhostBytes.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "game/RideNames.h"
#include "game/ads/AdsManager.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/DesktopSettings.h"
#include "persistence/PersistenceTestSupport.h"
#include "play/FinishTestSupport.h"
#include "support/GhostBytes.h"
#include "support/TempDir.h"

namespace {

using namespace finishtest;
namespace fs = std::filesystem;
using persistence_test::ReadFile;
using persistence_test::WriteFile;

constexpr double kDt = 1.0 / 60;

using ghostbytes::StraightGhost;

// Flat ground along row 1, long enough for a ghost to ride.
std::string FlatLevel() {
    return LevelBuilder(60, 4).Row(1, 0, 59, 1).Text();
}

// A checkpoint at column 6 and a block at column 14 to crash into.
std::string CrashLevel() {
    return LevelBuilder(40, 4)
        .Row(1, 0, 39, 1)
        .Put(6, 1, GlobalSettings::checkpointTileID1)
        .Put(14, 1, 15)
        .Text();
}

PlaySetup AsLevel(const std::string& text, VehicleType ride = VehicleType::SNOWBOARD) {
    PlaySetup s{text};
    s.asTheLevelResource = true;
    s.ride = ride;
    return s;
}

fs::path Data(PlayHarness& h) {
    return h.dir().path() / "data";
}

// The best run of level 1-1 for the ride, put in place before the first frame loads it.
void GiveBestRun(PlayHarness& h, const std::string& ghost, VehicleType ride = VehicleType::SNOWBOARD) {
    WriteFile(Data(h) / "ghosts" / ("1-1-" + std::string(RideName(ride)) + ".bytes"), ghost);
}

// The sheet cell a material shows, from its texture offset.
int ShownCell(const engine::Material& m) {
    const double f = RiderAnimation::frameFraction;
    const int column = static_cast<int>(std::lround(m.textureOffset.x / f));
    const int row = static_cast<int>(std::lround((1 - f - m.textureOffset.y) / f));
    return row * 11 + column;
}

bool GhostShown(const SkaterControl& sc) {
    return outofsight::IsInSight(sc.theGhostSkater);
}

TEST(GhostRecording, RunsFromTheFirstPlayingFrameThroughEveryCrashToTheGameOver) {
    PlayHarness h({CrashLevel()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    // The frame that ended the ready state played nothing yet.
    EXPECT_EQ(GlobalSettings::ghostFrameCount, 0);
    EXPECT_TRUE(GlobalSettings::recordingGhost);
    GlobalSettings::levelSelectNumberOfLives = 2;

    // Every playing frame: the rider as it stands after the frame, the running time, the frame shown.
    int frames = 0, crashes = 0, readyFrames = 0;
    bool wasSlamming = false;
    while (!sc.menu.showEndgameMenu && frames < 2000) {
        const int before = GlobalSettings::ghostFrameCount;
        const bool playing = sc.currentGameState == sc.GAME_STATE_PLAYING;
        h.Frames(1);
        ++frames;
        if (sc.menu.showEndgameMenu) break;  // the game over: the last crash's recovery is not recorded
        if (!playing) {
            ++readyFrames;
            EXPECT_EQ(GlobalSettings::ghostFrameCount, before) << "nothing is recorded while the rider waits";
            continue;
        }
        ASSERT_EQ(GlobalSettings::ghostFrameCount, before + 1) << "frame " << frames;
        const auto k = static_cast<std::size_t>(before);
        EXPECT_EQ(GlobalSettings::recordGhostFrameIndex[k], ShownCell(*sc.animation.skaterFrames));
        if (sc.currentGameState == sc.GAME_STATE_PLAYING) {
            EXPECT_EQ(GlobalSettings::recordGhostPositions[k], sc.theSkater->position());
            EXPECT_EQ(GlobalSettings::recordGhostRotations[k], sc.theSkater->rotation());
        }
        EXPECT_NEAR(GlobalSettings::recordGhostTimeSlices[k], (before + 1) * kDt, 1e-3);  // a float sum
        const bool slamming = sc.currentMoveType == sc.MOVE_SLAMMING;
        if (slamming && !wasSlamming) ++crashes;
        wasSlamming = slamming;
    }
    EXPECT_EQ(crashes, 2);
    EXPECT_GT(readyFrames, 55) << "the ready state after the first crash";
    ASSERT_TRUE(sc.menu.showEndgameMenu);
    EXPECT_EQ(sc.menu.currentMenuMode, sc.MENU_ENDGAME_LOSE);

    // The game over ends it and writes it whole.
    EXPECT_FALSE(GlobalSettings::recordingGhost);
    const int recorded = GlobalSettings::ghostFrameCount;
    EXPECT_EQ(fs::file_size(GlobalSettings::GhostRecordingFile()), 20u * static_cast<unsigned>(recorded));
    EXPECT_TRUE(GlobalSettings::hasGhostRecording);
    // A continue plays on without recording.
    AdsManager::Instance()->onRewardedVideoAdRewardedEvent.Raise();
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(30);
    EXPECT_EQ(GlobalSettings::ghostFrameCount, recorded);
    EXPECT_FALSE(GlobalSettings::recordingGhost);
}

TEST(GhostRecording, TheFinishEndsItAndKeepsTheRunAsTheLevelsBestUnlessTheLevelIsAFile) {
    const std::string level =
        LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(8, 1, GlobalSettings::finishTileID).Text();
    for (const bool asLevel : {true, false}) {
        SCOPED_TRACE(asLevel ? "level 1-1" : "a level file");
        PlayHarness h(asLevel ? AsLevel(level) : PlaySetup{level});
        SkaterControl& sc = h.play();
        ASSERT_TRUE(h.RunUntilPlaying());
        GlobalSettings::levelSelectCurrentScore = 700;
        ASSERT_TRUE(RunUntil(h, [&] { return sc.currentGameState == sc.GAME_STATE_LEVEL_FINISHED; }));
        const int recorded = GlobalSettings::ghostFrameCount;
        h.Frames(60);
        EXPECT_EQ(GlobalSettings::ghostFrameCount, recorded) << "the victory pose is not recorded";
        EXPECT_EQ(fs::file_size(GlobalSettings::GhostRecordingFile()), 20u * static_cast<unsigned>(recorded));
        const fs::path best = GlobalSettings::BestGhostFile(1, 1, VehicleType::SNOWBOARD);
        EXPECT_EQ(fs::exists(best), asLevel) << "a level file is not level 1-1: its run is not 1-1's best";
        if (asLevel) {
            EXPECT_EQ(fs::file_size(best), 4u + 20u * static_cast<unsigned>(recorded));
            EXPECT_EQ(GlobalSettings::BestGhostScore(1, 1, VehicleType::SNOWBOARD), 700);
        }
    }
}

TEST(GhostRecording, StopsSilentlyAtTwentyThousandFrames) {
    PlayHarness h({FlatLevel()});
    ASSERT_TRUE(h.RunUntilPlaying());
    GlobalSettings::ghostFrameCount = GlobalSettings::maxGhostFrames - 2;
    h.Frames(5);
    EXPECT_EQ(GlobalSettings::ghostFrameCount, GlobalSettings::maxGhostFrames);
    EXPECT_NE(GlobalSettings::recordGhostPositions[GlobalSettings::maxGhostFrames - 1].x, 0);
    EXPECT_TRUE(GlobalSettings::recordingGhost);
}

TEST(GhostPlayback, FollowsTheTimeStampsTheSameAtEveryFrameRate) {
    for (const double dt : {1.0 / 60, 1.0 / 30, 1.0 / 144}) {
        SCOPED_TRACE(dt);
        PlayHarness h(AsLevel(FlatLevel()));
        GiveBestRun(h, StraightGhost());
        SkaterControl& sc = h.play();
        ASSERT_TRUE(h.RunUntilPlaying(200, dt));
        EXPECT_TRUE(GlobalSettings::playbackGhost);
        EXPECT_TRUE(GlobalSettings::playbackGhostIsBest);
        // At the start it waits at its first record.
        EXPECT_NEAR(sc.theGhostSkater->position().x, 32.2, 1e-4);
        // 1.5 s of play: between the records of 1.47 s and 1.52 s, at x = 32 + 10 x 1.5.
        h.Frames(static_cast<int>(std::lround(1.5 / dt)), dt);
        ASSERT_TRUE(GhostShown(sc));
        EXPECT_NEAR(sc.theGhostSkater->position().x, 47, 1e-3);
        EXPECT_NEAR(sc.theGhostSkater->position().y, -6.4, 1e-4);
        EXPECT_EQ(GlobalSettings::playbackGhostFrameCount, 29);
        EXPECT_EQ(ShownCell(*sc.ghost.ghostSkaterFrames), 29);
        // Translucent, just behind the rider.
        EXPECT_LT(sc.ghost.ghostSkaterFrames->color.a, 1);
        EXPECT_GT(sc.theGhostSkater->position().z, sc.theSkater->position().z);
        EXPECT_LT(sc.theGhostSkater->position().z, sc.theSkater->position().z + 0.1);
    }
}

TEST(GhostPlayback, AfterItsLastRecordTheGhostIsGone) {
    PlayHarness h(AsLevel(FlatLevel()));
    GiveBestRun(h, StraightGhost(20));  // the last record at 0.97 s
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(57);
    EXPECT_TRUE(GhostShown(sc));
    h.Frames(3);
    EXPECT_FALSE(GhostShown(sc));
}

TEST(GhostPlayback, RestartsWithTheRiderAfterACrashFromTheMomentItWasAtTheCheckpoint) {
    PlayHarness h(AsLevel(CrashLevel()));
    GiveBestRun(h, StraightGhost());
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }));
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentGameState == sc.GAME_STATE_READY; }, 130));
    ASSERT_NEAR(sc.theSkater->position().x, 60, 1e-4);
    // Its first record at or past the checkpoint (x = 59.7 at 2.77 s), standing there while the
    // rider waits.
    EXPECT_EQ(GlobalSettings::playbackGhostFrameCount, 55);
    EXPECT_NEAR(sc.theGhostSkater->position().x, 59.7, 1e-3);
    h.Frames(30);
    EXPECT_NEAR(sc.theGhostSkater->position().x, 59.7, 1e-3);
    // Play goes on and so does the ghost: one second on from the checkpoint.
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(60);
    EXPECT_NEAR(sc.theGhostSkater->position().x, 32 + 10 * (2.75 + 1.0), 1e-3);
}

TEST(GhostPlayback, ItNeverTouchesThePlay) {
    // Tokens, a star and a block to crash into along the line both riders take.
    const std::string level = LevelBuilder(60, 4)
                                  .Row(1, 0, 59, 1)
                                  .Put(8, 0, GlobalSettings::collectTokenID)
                                  .Put(10, 0, GlobalSettings::starTokenID)
                                  .Put(12, 0, GlobalSettings::collectTokenID)
                                  .Put(16, 1, 15)
                                  .Text();
    struct Frame {
        double x, y;
        int move;
        float score;
        int tokens, lives;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> runs[2];
    double ghostFarthest = 0;
    for (const bool withGhost : {false, true}) {
        PlayHarness h(AsLevel(level));
        // The ghost rides 30 units ahead, over every pickup and through the block.
        if (withGhost) GiveBestRun(h, StraightGhost(400, 30));
        SkaterControl& sc = h.play();
        for (int i = 0; i < 900; ++i) {
            h.Frames(1);
            const engine::Vector3 p = sc.theSkater->position();
            runs[withGhost].push_back({p.x, p.y, sc.currentMoveType, GlobalSettings::levelSelectCurrentScore,
                                       GlobalSettings::levelSelectTokensCollectedLevel,
                                       GlobalSettings::levelSelectNumberOfLives});
            if (GhostShown(sc)) ghostFarthest = std::max(ghostFarthest, sc.theGhostSkater->position().x);
        }
        EXPECT_EQ(GlobalSettings::playbackGhost, withGhost);
    }
    EXPECT_GT(ghostFarthest, 180) << "the ghost went past the pickups and the block";
    EXPECT_LT(runs[0].back().lives, 5) << "the rider crashed into the block";
    EXPECT_TRUE(std::any_of(runs[0].begin(), runs[0].end(), [](const Frame& f) { return f.tokens == 2; }))
        << "the rider took both tokens before the crash";
    EXPECT_TRUE(runs[0] == runs[1]) << "the same play, frame by frame, with the ghost and without it";
}

TEST(GhostFrames, ShowTheirCellOfTheGhostsRideSheetAndFrameZeroForAnyOther) {
    PlayHarness h(AsLevel(FlatLevel(), VehicleType::BMX));
    GiveBestRun(h, StraightGhost(), VehicleType::BMX);
    SkaterControl& sc = h.play();
    h.Frames(1);
    ASSERT_TRUE(sc.ghost.ghostSkaterFrames->mainTexture);
    EXPECT_EQ(sc.ghost.ghostSkaterFrames->mainTexture->name, "BMXFrames_HD");
    const double f = RiderAnimation::frameFraction;
    struct Case {
        int frame;
        double u, v;
    } cases[] = {
        {0, 0, 1 - f},   {11, 0, 1 - 2 * f}, {24, 2 * f, 1 - 3 * f}, {120, 10 * f, 1 - 11 * f},
        {121, 0, 1 - f}, {-1, 0, 1 - f},     {100000, 0, 1 - f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        sc.SetGhostSkaterFrame(c.frame);
        EXPECT_NEAR(sc.ghost.ghostSkaterFrames->textureOffset.x, c.u, 1e-9);
        EXPECT_NEAR(sc.ghost.ghostSkaterFrames->textureOffset.y, c.v, 1e-9);
        EXPECT_NEAR(sc.ghost.ghostSkaterFrames->textureScale.x, f, 1e-9);
    }
}

TEST(GhostSwitch, TheKeyTurnsItFromTheBestRunToTheDemoToOffAndTheSettingsFileKeepsIt) {
    PlayHarness h(AsLevel(FlatLevel()));
    GiveBestRun(h, StraightGhost(400, 5));
    WriteFile(h.dir().path() / "assets/RecordingsBIN/Record1.bytes", StraightGhost(400, 10));
    SkaterControl& sc = h.play();
    // The player's own key for it.
    KeyBindings keys = KeyBindings::Defaults();
    keys.SetKeys(DesktopAction::Ghost, {"h"});
    h.game().desktopInput().SetBindings(keys);
    ASSERT_TRUE(h.RunUntilPlaying());
    h.Frames(30);
    EXPECT_NEAR(sc.theGhostSkater->position().x, 32 + 10 * 0.5 + 5, 1e-3) << "the best run first";

    struct Step {
        GhostMode mode;
        bool shown;
        double offset;
        const char* message;
        const char* stored;
    } steps[] = {
        {GhostMode::Demo, true, 10, "GHOST: DEMO RUN", "demo"},
        {GhostMode::Off, false, 0, "GHOST: OFF", "off"},
        {GhostMode::Best, true, 5, "GHOST: YOUR BEST RUN", "best"},
    };
    double played = 0.5;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        h.context().input.KeyDown("g");  // not the ghost key any more
        h.Frames(1);
        h.context().input.KeyUp("g");
        h.context().input.KeyDown("h");
        h.Frames(1);
        h.context().input.KeyUp("h");
        played += 2 * kDt;
        EXPECT_EQ(GlobalSettings::ghostMode, s.mode);
        EXPECT_EQ(GhostShown(sc), s.shown);
        if (s.shown) {
            EXPECT_NEAR(sc.theGhostSkater->position().x, 32 + 10 * played + s.offset, 1e-3);
        }
        EXPECT_EQ(sc.ghost.ghostModeTextMesh->text, s.message);
        EXPECT_TRUE(outofsight::IsInSight(sc.ghost.GUI_ghostModeText));
        DesktopSettings file(DesktopSettings::FileIn(Data(h)));
        file.Load();
        EXPECT_EQ(file.Get(DesktopSettings::kGhost), s.stored);
    }
    // The message goes after a moment.
    h.Frames(150);
    EXPECT_FALSE(outofsight::IsInSight(sc.ghost.GUI_ghostModeText));

    // Without a best run the best-run setting shows the demo, and says so.
    fs::remove(GlobalSettings::BestGhostFile(1, 1, VehicleType::SNOWBOARD));
    for (int press = 0; press < 3; ++press) {
        h.context().input.KeyDown("h");
        h.Frames(1);
        h.context().input.KeyUp("h");
        h.Frames(1);
    }
    EXPECT_EQ(GlobalSettings::ghostMode, GhostMode::Best);
    EXPECT_EQ(sc.ghost.ghostModeTextMesh->text, "GHOST: DEMO RUN (NO BEST RUN YET)");
    EXPECT_TRUE(GhostShown(sc));
}

TEST(GhostReplayScene, TheGhostIsTheOnlyRiderTheCameraFollowsItAndRetryIsAPlayAgain) {
    TempDir files;
    PlaySetup setup = AsLevel(FlatLevel());
    setup.replayFile = files.Write("run.bytes", StraightGhost()).string();
    PlayHarness h(setup);
    SkaterControl* sc = &h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    EXPECT_FALSE(sc->theSkater->meshRenderer()->enabled);
    EXPECT_EQ(sc->ghost.ghostSkaterFrames->color.a, 1) << "drawn whole";
    EXPECT_FALSE(outofsight::IsInSight(sc->sprites.GUI_buttonPushUpTransform));
    EXPECT_EQ(sc->hud.levelInfoSmallerText->text, "REPLAY OF LEVEL 1-1");
    h.Frames(60);
    EXPECT_NEAR(sc->theGhostSkater->position().x, 42, 1e-3);
    EXPECT_NEAR(sc->mainCamera->position().x, 52, 1e-3) << "the camera rides with the ghost";
    EXPECT_NEAR(sc->theSkater->position().x, 32, 1e-9) << "the rider stays where it stood";
    EXPECT_EQ(GlobalSettings::ghostFrameCount, 0) << "a replay is not recorded";

    // Retry from the menu: the level again, played.
    sc->PerformMenuItem(sc->INGAME_MENU_ITEM_REPLAY);
    ASSERT_TRUE(h.RunUntilPlaying(400));
    sc = &h.play();
    EXPECT_FALSE(GlobalSettings::replayingGhost);
    EXPECT_TRUE(sc->theSkater->meshRenderer()->enabled);
    h.Frames(10);
    EXPECT_EQ(GlobalSettings::ghostFrameCount, 10);
}

}  // namespace
