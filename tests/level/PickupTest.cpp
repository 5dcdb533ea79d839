// Tokens, stars and boost arrows through the real play scene run headless, and the pickups' spin
// and burst. Expected values are worked out by hand from the pickup rules.
//
// Geometry: flat ground along row 1. A rider rolling on it has its centre at y = -6.4, so every
// probe point (y + 5 and y + 5 +/- 10/3) falls in row 0, the row above the ground; the probes reach
// 10/3 to each side of the rider's x for tokens and stars, 10/6 for boosts. A token or star of
// cell (c, r) stands at (10c, -10r - 5).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/level/PickupEffects.h"
#include "play/FinishTestSupport.h"

namespace {

using namespace finishtest;

constexpr int kToken = GlobalSettings::collectTokenID;
constexpr int kStar = GlobalSettings::starTokenID;
constexpr int kBoost = GlobalSettings::arrowBoostID;

int Cell(SkaterControl& sc, int column, int row) {
    return sc.levelSetupScript->levelMap.At(row, column);
}

engine::SceneObject* Pickup(SkaterControl& sc, int column, int row) {
    auto& hash = sc.levelSetupScript->tokenHash;
    auto it = hash.find(LevelSetup::TokenKey(column, row));
    return it == hash.end() ? nullptr : it->second;
}

TEST(Pickups, ATokenUnderEveryProbeAtOnceIsCountedOnceAndHidden) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kToken).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    engine::SceneObject* token = Pickup(sc, 10, 0);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->position(), engine::Vector3(100, -5, 0));
    // Centred on column 10: x - 10/3, x and x + 10/3 all lie in it.
    PlaceMidPoint(sc, 100, -10.7);
    h.Frames(1);
    for (const glm::dvec2& probe : sc.pickups.skaterCorners)
        EXPECT_EQ(probe, glm::dvec2(10, 0));
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 1);
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "1/5");
    EXPECT_EQ(Cell(sc, 10, 0), kToken - 999);
    EXPECT_EQ(sc.pickups.hiddenTokens.size(), 1u);
    EXPECT_EQ(token->position(), engine::Vector3(100, -5, -9999999))
        << "moved out of sight, behind the camera";
    h.Frames(30);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 1);
}

TEST(Pickups, TheCounterStopsAtFiveAndOnlyCountsInALevelSelectRun) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kToken).Put(20, 0, kToken).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    GlobalSettings::levelSelectTokensCollectedLevel = 5;
    PlaceMidPoint(sc, 100, -10.7);
    h.Frames(1);
    EXPECT_EQ(Cell(sc, 10, 0), kToken - 999) << "the sixth token is still taken";
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 5);
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "5/5");

    GlobalSettings::levelSelectTokensCollectedLevel = 2;
    GlobalSettings::levelSelectMode = false;
    PlaceMidPoint(sc, 200, -10.7);
    h.Frames(1);
    GlobalSettings::levelSelectMode = true;
    EXPECT_EQ(Cell(sc, 20, 0), kToken - 999);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 2);
}

TEST(Pickups, AStarIsWorth200AndAfterASlamEverythingIsBackToBeTakenAgain) {
    // Two tokens and a star, then a solid block to crash into. No checkpoint: the crash goes back
    // to the values saved at the start (score 0, no tokens).
    PlayHarness h({LevelBuilder(40, 4)
                       .Row(1, 0, 39, 1)
                       .Put(5, 0, kToken)
                       .Put(6, 0, kToken)
                       .Put(7, 0, kStar)
                       .Put(12, 1, 15)
                       .Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());
    engine::SceneObject* star = Pickup(sc, 7, 0);
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(RunUntil(h, [&] { return sc.pickups.hiddenTokens.size() == 3; }));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 200);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 2);
    EXPECT_EQ(Cell(sc, 7, 0), kStar - 999);

    ASSERT_TRUE(RunUntil(h, [&] { return sc.currentMoveType == sc.MOVE_SLAMMING; }));
    EXPECT_EQ(Cell(sc, 5, 0), kToken);
    EXPECT_EQ(Cell(sc, 6, 0), kToken);
    EXPECT_EQ(Cell(sc, 7, 0), kStar);
    EXPECT_EQ(star->position(), engine::Vector3(70, -5, 0));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(sc.hud.tokensTextMesh->text, "0/5");
    // Putting back twice changes nothing more.
    sc.ResetTokens();
    EXPECT_EQ(Cell(sc, 7, 0), kStar);
    EXPECT_EQ(star->position(), engine::Vector3(70, -5, 0));

    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentGameState == sc.GAME_STATE_READY; }, 130));
    ASSERT_TRUE(StartRolling(h));
    ASSERT_TRUE(RunUntil(h, [&] { return Cell(sc, 7, 0) == kStar - 999; }));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 200);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 2);
    EXPECT_EQ(sc.pickups.hiddenTokens.size(), 6u) << "the lists only grow";
}

TEST(Pickups, ASlammingRiderCollectsNothing) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kToken).Put(11, 0, kStar).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    sc.OnSlamStart();
    PlaceMidPoint(sc, 105, -10.7);
    h.Frames(1);
    EXPECT_EQ(Cell(sc, 10, 0), kToken);
    EXPECT_EQ(Cell(sc, 11, 0), kStar);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 0);
    EXPECT_TRUE(sc.pickups.hiddenTokens.empty());
}

TEST(Pickups, ABoostThrowsTheRiderUpAndOnAndIsRefusedUntilTheFallStarts) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kBoost).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    // The boost probes reach 10/6 to each side: column 10 from x = 100 - 5 - 10/6.
    ASSERT_TRUE(RunUntil(h, [&] { return sc.air.boosting; }));
    EXPECT_GE(sc.theSkater->position().x + 10.0 / 6, 95);
    EXPECT_LT(sc.theSkater->position().x + 10.0 / 6, 95 + 0.5);
    EXPECT_TRUE(sc.combo.boostingCombo);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_JUMPING);
    EXPECT_FALSE(sc.motion.collisionLock);
    EXPECT_EQ(sc.currentTrick, sc.rideTricks.defaultJumpTrick);
    // 175 up; the rider rolled at about 12, so the 45 minimum applies.
    EXPECT_EQ(sc.moveVector.y, 175);
    EXPECT_EQ(sc.moveVector.x, 45);

    // Still in the boost cell next frame: refused, so only gravity acts (190 a second).
    h.Frames(1);
    EXPECT_NEAR(sc.moveVector.y, 175 - 190.0 / 60, 1e-3);
    ASSERT_TRUE(RunUntil(
        h, [&] { return sc.currentMoveType == sc.MOVE_FALLING; }, 200));
    EXPECT_FALSE(sc.air.boosting) << "the fall clears it";

    // Falling through the boost cell again fires it again.
    PlaceMidPoint(sc, 100, -9);
    h.Frames(1);
    EXPECT_TRUE(sc.air.boosting);
    EXPECT_EQ(sc.moveVector.y, 175);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_JUMPING);
}

TEST(Pickups, ASlammingRiderIsNotBoosted) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kBoost).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    sc.OnSlamStart();
    sc.OnBoostStart();
    EXPECT_FALSE(sc.air.boosting);
    EXPECT_EQ(sc.currentMoveType, sc.MOVE_SLAMMING);
}

TEST(Pickups, ATokenOutsideTheDrawnAreaIsNoPickupAndIsReportedOnce) {
    // 42 columns: the drawn area is 4 bands of 10, so columns 40 and 41 have cells but no objects.
    PlayHarness h({LevelBuilder(42, 4).Row(1, 0, 41, 1).Put(40, 0, kToken).Put(41, 0, kStar).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    ASSERT_EQ(Pickup(sc, 40, 0), nullptr);
    std::vector<std::string> log;
    engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    PlaceMidPoint(sc, 402, -10.7);
    h.Frames(3);
    sc.TriggerTokenHit(40, 0);
    engine::SetLogSink(previous);
    EXPECT_EQ(Cell(sc, 40, 0), kToken);
    EXPECT_EQ(GlobalSettings::levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, 0);
    EXPECT_TRUE(sc.pickups.hiddenTokens.empty());
    int reports = 0;
    for (const std::string& line : log)
        if (line.find("40_0") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(PickupSpin, TokensAndArrowsTurnAboutTheirOwnVerticalAxisAndStarsAboutTheViewAxis) {
    // Pickups just ahead of the standing rider, in the camera's view.
    PlayHarness h(
        {LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(6, 0, kToken).Put(7, 0, kStar).Put(8, 0, kBoost).Text()});
    SkaterControl& sc = h.play();
    h.Frames(1);  // loads the level; the copies turn from the next frame on
    engine::SceneObject* token = Pickup(sc, 6, 0);
    engine::SceneObject* star = Pickup(sc, 7, 0);
    engine::SceneObject* arrow = nullptr;
    for (const auto& o : h.game().scene()->objects())
        if (o->name() == "BoostArrow(Clone)") arrow = o.get();
    ASSERT_TRUE(token && star && arrow);
    ASSERT_NE(token->GetComponent<TokenRotationScript>(), nullptr) << "the spin comes along with the copy";
    ASSERT_TRUE(PickupSpin::IsVisible(*token));

    h.Frames(30);  // half a second, still in the ready state
    // A turn by a about y takes the quad's right edge (2, 0, 0) to (2 cos a, 0, -2 sin a): the
    // token (125 degrees a second) by 62.5, the arrow (375) by 187.5.
    auto edge = [](engine::SceneObject* o, double halfWidth) {
        return o->TransformPoint({halfWidth, 0, 0}) - o->position();
    };
    const double t = glm::radians(62.5), a = glm::radians(187.5);
    EXPECT_NEAR(edge(token, 2).x, 2 * std::cos(t), 1e-3);
    EXPECT_NEAR(edge(token, 2).z, -2 * std::sin(t), 1e-3);
    EXPECT_NEAR(edge(token, 2).y, 0, 1e-9);
    EXPECT_NEAR(edge(arrow, 2.5).x, 2.5 * std::cos(a), 1e-3);
    EXPECT_NEAR(edge(arrow, 2.5).z, -2.5 * std::sin(a), 1e-3);
    // The star (375 degrees a second) about z, flat in the view.
    EXPECT_NEAR(star->eulerAngles().z, 187.5, 1e-2);
    EXPECT_NEAR(edge(star, 2).z, 0, 1e-9);

    // The templates far behind the camera do not turn, nor does a collected token.
    EXPECT_EQ(sc.levelSetupScript->tokenLIFE->rotation(), engine::Quaternion(1, 0, 0, 0));
    sc.TriggerTokenHit(6, 0);
    EXPECT_FALSE(PickupSpin::IsVisible(*token));
    const engine::Quaternion held = token->rotation();
    h.Frames(10);
    EXPECT_EQ(token->rotation(), held);
}

TEST(PickupBurst, TakingATokenOrABoostThrowsOutSparksThatFadeAndGo) {
    PlayHarness h({LevelBuilder(40, 4).Row(1, 0, 39, 1).Put(10, 0, kToken).Put(20, 0, kBoost).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    engine::Scene& scene = *h.game().scene();
    ASSERT_EQ(scene.FindObject("TokenBurst(Clone)"), nullptr);
    PlaceMidPoint(sc, 100, -10.7);
    h.Frames(1);
    engine::SceneObject* burst = scene.FindObject("TokenBurst(Clone)");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), engine::Vector3(100, -5, 0)) << "where the token stood";
    PickupBurst* b = burst->GetComponent<PickupBurst>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->playing());
    EXPECT_EQ(b->sparksAlive(), 8u);
    ASSERT_EQ(burst->children().size(), 8u);
    const engine::Vector3 sparkStart = burst->children()[0]->position();
    h.Frames(10);
    EXPECT_GT(glm::length(burst->children()[0]->position() - sparkStart), 1.0) << "the sparks fly out";
    EXPECT_LT(burst->children()[0]->meshRenderer()->sharedMaterial->color.a, 1.0f) << "and fade";
    h.Frames(30);  // past its 0.6 s
    EXPECT_EQ(scene.FindObject("TokenBurst(Clone)"), nullptr);
    EXPECT_EQ(scene.FindObject("Spark"), nullptr);
    EXPECT_FALSE(scene.FindObject("TokenBurst")->GetComponent<PickupBurst>()->playing())
        << "the template stays";

    PlaceMidPoint(sc, 200, -10.7);
    h.Frames(1);
    ASSERT_TRUE(sc.air.boosting);
    EXPECT_NE(scene.FindObject("BoostBurst(Clone)"), nullptr);
}

// Where each spark of a burst is, relative to the burst, and how faded, frame by frame.
struct SparkFrame {
    std::vector<engine::Vector3> offsets;
    std::vector<engine::Vector3> scales;
    float alpha = 0;
    bool operator==(const SparkFrame&) const = default;
};

SparkFrame Sparks(const engine::SceneObject& burst) {
    SparkFrame f;
    for (const engine::SceneObject* spark : burst.children()) {
        f.offsets.push_back(spark->position() - burst.position());
        f.scales.push_back(spark->localScale());
        f.alpha = spark->meshRenderer()->sharedMaterial->color.a;
    }
    return f;
}

TEST(PickupBurst, ALaterTokenPlaysTheCopyThatEndedJustAsANewCopyWouldPlay) {
    PlayHarness h({LevelBuilder(60, 4).Row(1, 0, 59, 1).Put(10, 0, kToken).Put(40, 0, kToken).Text()});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    engine::Scene& scene = *h.game().scene();
    PlaceMidPoint(sc, 100, -10.7);
    h.Frames(1);
    engine::SceneObject* first = scene.FindObject("TokenBurst(Clone)");
    ASSERT_NE(first, nullptr);
    h.Frames(40);
    ASSERT_EQ(scene.FindObject("TokenBurst(Clone)"), nullptr) << "ended and gone from the scene";
    const std::size_t objects = scene.objects().size();

    // The second token, and beside it a copy of the template made and played as a new one.
    PlaceMidPoint(sc, 400, -10.7);
    h.Frames(1);
    engine::SceneObject* again = scene.FindObject("TokenBurst(Clone)");
    ASSERT_EQ(again, first) << "the copy that ended plays again";
    EXPECT_EQ(again->position(), engine::Vector3(400, -5, 0));
    EXPECT_EQ(scene.objects().size(), objects + 9) << "the burst and its 8 sparks are back, nothing new";
    for (const auto& o : scene.objects())
        if (o.get() != again && o->parent() != again) {
            EXPECT_LT(o->serial(), again->serial()) << o->name();
        }
    engine::SceneObject* fresh = scene.Clone(*sc.pickups.tokenEmitter, again->position());
    fresh->GetComponent<PickupBurst>()->Play();
    PickupBurst* b = again->GetComponent<PickupBurst>();
    EXPECT_EQ(b->age(), 0) << "it first moves on the frame after the token is taken";
    EXPECT_EQ(Sparks(*again), Sparks(*fresh));
    for (int frame = 0; frame < 34; ++frame) {
        h.Frames(1);
        ASSERT_TRUE(b->playing()) << frame;
        ASSERT_EQ(Sparks(*again), Sparks(*fresh)) << "frame " << frame;
    }
    EXPECT_EQ(b->age(), fresh->GetComponent<PickupBurst>()->age());
    h.Frames(4);
    EXPECT_EQ(scene.FindObject("TokenBurst(Clone)"), nullptr);
}

}  // namespace
