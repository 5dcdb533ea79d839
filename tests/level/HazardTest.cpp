// The moving objects through the real play scene run headless: scripted runs on the fixture level
// of each location (tests/fixtures/levels/hazard_*.txt, driven by tests/fixtures/input/hazard_*.txt),
// then the rules the runs cannot pin down, on small levels of the tests' own. Expected values are
// worked out by hand from the hazard rules.
//
// Geometry: flat ground along row 1 (the ground line at y = -10, the rider's board at -10.7 and its
// origin at -6.4 while it rolls). A boulder of cell (c, 1) rests at (10c, -7.96), its ground probe
// 2.75 below it; a police car of cell (c, r) at (10c, -10r + 2.46), probing 10 ahead and 3.2 below.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/Timeline.h"
#include "engine/render/Mesh.h"
#include "game/level/MovingObjects.h"
#include "play/FinishTestSupport.h"

namespace {

using namespace finishtest;
using engine::SceneObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

std::string ReadFixture(const std::string& path) {
    std::ifstream in(std::string(RIDGELINE_TEST_FIXTURES) + "/" + path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A play of a fixture level with its input timeline, frame by frame.
class ScriptedRun {
public:
    ScriptedRun(const std::string& name, int location)
        : harness_(PlaySetup{ReadFixture("levels/" + name + ".txt"), location}) {
        std::string error;
        timeline_ = engine::headless::Timeline::Parse(ReadFixture("input/" + name + ".txt"), error);
        EXPECT_TRUE(timeline_) << error;
        // The first frame loads the level and spawns its objects.
        Frame();
    }
    void Frame() {
        ++frames_;
        if (timeline_) timeline_->Apply(frames_ * kFrame + 1e-9, harness_.context().input, [](bool) {});
        harness_.Frames(1);
    }
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    // Through the crash and its 2 s recovery, back to the ready state.
    bool RecoverFromTheCrash() {
        SkaterControl& sc = play();
        return RunUntil([&] { return sc.currentMoveType != sc.MOVE_SLAMMING; }, 200);
    }
    SkaterControl& play() const { return harness_.play(); }
    PlayHarness& harness() { return harness_; }

private:
    PlayHarness harness_;
    std::optional<engine::headless::Timeline> timeline_;
    int frames_ = 0;
};

bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-12;
}

double AngleOf(const SceneObject* o) {
    return o->eulerAngles().z;
}

engine::Vector2 OffsetOf(const SceneObject* o) {
    return o->meshRenderer()->sharedMaterial->textureOffset;
}

// What an object looks like at the level's start, to compare with after a reset.
struct FirstState {
    Vector3 position;
    engine::Quaternion rotation;
    engine::Vector2 textureOffset{0, 0};
};

FirstState Capture(const SceneObject* o) {
    return {o->position(), o->rotation(), OffsetOf(o)};
}

void ExpectPlacedAsAtFirst(const SceneObject* o, const FirstState& first) {
    EXPECT_EQ(o->position(), first.position) << o->name();
    EXPECT_TRUE(SameRotation(o->rotation(), first.rotation)) << o->name();
}

// The only object of a list, and its component.
template <class Script>
Script* TheOnly(const std::vector<SceneObject*>& list, SceneObject*& object) {
    EXPECT_EQ(list.size(), 1u);
    object = list.empty() ? nullptr : list.front();
    return object ? object->GetComponent<Script>() : nullptr;
}

bool IsCrashed(const SkaterControl& sc) {
    return sc.currentMoveType == sc.MOVE_SLAMMING;
}

// ---------------------------------------------------------------------------------------------------
// Scripted runs, one per location.

TEST(HazardRuns, AMountainBoulderWakesOnlyOnceTheRiderIsPastItThenCrashesItAndGoesBack) {
    // The boulder of cell (7, 1) rests at x = 70. Two pushes and a jump carry the rider over it.
    ScriptedRun run("hazard_boulder", 1);
    SkaterControl& sc = run.play();
    SceneObject* object = nullptr;
    auto* boulder = TheOnly<Boulder>(GlobalSettings::boulderList, object);
    ASSERT_NE(boulder, nullptr);
    const FirstState first = Capture(object);
    EXPECT_NEAR(first.position.x, 70, 1e-9);
    EXPECT_NEAR(first.position.y, -7.958, 1e-3);

    // Behind it and within 50 the boulder rests, whatever the rider does.
    double riderX = sc.theSkater->position().x;
    ASSERT_TRUE(run.RunUntil([&] {
        if (!boulder->boulderActivated) {
            riderX = sc.theSkater->position().x;
            EXPECT_EQ(object->position(), first.position);
            return false;
        }
        return true;
    }));
    EXPECT_LE(riderX, 80) << "the last frame it rested, the rider was not yet 10 past it";
    EXPECT_GT(sc.theSkater->position().x, 80) << "it woke with the rider more than 10 past it";
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 5) << "the jump cleared it";
    EXPECT_GT(object->position().x, first.position.x) << "and it rolls the frame it wakes";

    // It rolls after the rider, spinning clockwise, and runs it down from behind.
    ASSERT_TRUE(run.RunUntil([&] { return IsCrashed(sc); }, 120));
    const Vector3 at = object->position();
    EXPECT_GT(sc.theSkater->position().x - at.x, 0);
    EXPECT_LT(sc.theSkater->position().x - at.x, 4) << "close behind the rider";
    EXPECT_NEAR(at.y, first.position.y, 0.05) << "held on the ground";
    EXPECT_FALSE(SameRotation(object->rotation(), first.rotation)) << "it spins as it rolls";
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 4);

    ASSERT_TRUE(run.RecoverFromTheCrash());
    EXPECT_EQ(sc.currentGameState, sc.GAME_STATE_READY);
    ExpectPlacedAsAtFirst(object, first);
    EXPECT_FALSE(boulder->boulderActivated);
    EXPECT_FALSE(boulder->boulderBlocked);
    EXPECT_EQ(boulder->boulderVelocity, Vector3(45, -15, 0));
    EXPECT_EQ(boulder->currentTileSlope, 0);
}

TEST(HazardRuns, ACityCarChasesStopsForGoodAtTheRiseNeverClimbsAndGoesBackAfterTheCrash) {
    // A ledge along row 1 (columns 0-12) over a road along row 3; the police car of cell (8, 3)
    // waits under the ledge at x = 80, and the road rises (tile 30) at column 17. The car's probe
    // reaches that cell (x = 165) once the car passes 155: it stops just short of it.
    ScriptedRun run("hazard_city", 4);
    SkaterControl& sc = run.play();
    SceneObject* object = nullptr;
    auto* car = TheOnly<Car>(GlobalSettings::boulderList, object);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->lhsWheel, nullptr);
    ASSERT_NE(car->rhsWheel, nullptr);
    EXPECT_TRUE(object->CompareTag("car"));
    const FirstState first = Capture(object);
    const double wheelAngle = AngleOf(car->lhsWheel);
    EXPECT_NEAR(first.position.y, -27.54, 0.01);

    double riderX = 0;
    ASSERT_TRUE(run.RunUntil([&] {
        if (car->carActivated) return true;
        riderX = sc.theSkater->position().x;
        return false;
    }));
    EXPECT_LE(riderX, 99);
    EXPECT_GT(sc.theSkater->position().x, 99) << "the rider is more than 19 past it";

    // It drives after the rider, speeding up to 75 (90 a second), its wheels turning with it.
    // Its first move put it on the road (0.04 above where it was spawned); it never goes higher.
    const double roadY = object->position().y;
    double highest = roadY, lastX = object->position().x;
    bool alwaysForward = true;
    ASSERT_TRUE(run.RunUntil([&] {
        highest = std::max(highest, object->position().y);
        alwaysForward = alwaysForward && object->position().x >= lastX;
        lastX = object->position().x;
        return car->carBlocked;
    }));
    EXPECT_TRUE(alwaysForward);
    EXPECT_GE(car->carVelocity.x, 75);
    EXPECT_LT(car->carVelocity.x, 75 + 90 * kFrame + 1e-9) << "the last step may pass the top a little";
    EXPECT_NE(AngleOf(car->lhsWheel), wheelAngle);
    EXPECT_NEAR(AngleOf(car->lhsWheel), AngleOf(car->rhsWheel), 1e-9);
    const Vector3 stopped = object->position();
    EXPECT_GT(stopped.x, 150);
    EXPECT_LT(stopped.x, 155);
    for (SceneObject* wheel : {car->lhsWheel, car->rhsWheel})
        EXPECT_NEAR(wheel->position().y, stopped.y - 2.1, 1e-6);
    EXPECT_NEAR(car->lhsWheel->position().x, stopped.x - 6.3, 1e-6);
    EXPECT_NEAR(car->rhsWheel->position().x, stopped.x + 7.2, 1e-6);

    // Stopped for good: the rider comes along the road behind it and rides into it.
    ASSERT_TRUE(run.RunUntil([&] {
        EXPECT_EQ(object->position(), stopped);
        highest = std::max(highest, object->position().y);
        return IsCrashed(sc);
    }));
    EXPECT_LE(highest, roadY) << "it never climbed";
    EXPECT_LT(sc.theSkater->position().x, stopped.x) << "the rider ran into it from behind";

    ASSERT_TRUE(run.RecoverFromTheCrash());
    ExpectPlacedAsAtFirst(object, first);
    EXPECT_FALSE(car->carActivated);
    EXPECT_FALSE(car->carBlocked);
    EXPECT_EQ(car->carVelocity, Vector3(15, -15, 0));
    EXPECT_NEAR(car->lhsWheel->position().x, first.position.x - 6.3, 1e-6);
    EXPECT_NEAR(car->rhsWheel->position().x, first.position.x + 7.2, 1e-6);
}

TEST(HazardRuns, ALumberYardSawCrashesTheRiderAndAfterTheCrashWaitsStillUntilTheRiderIsNear) {
    // The saw of cell (9, 0) turns at (87, -1.67): at head height over the ground.
    ScriptedRun run("hazard_saw", 2);
    SkaterControl& sc = run.play();
    SceneObject* object = nullptr;
    auto* saw = TheOnly<SawScript>(GlobalSettings::sawList, object);
    ASSERT_NE(saw, nullptr);
    const FirstState first = Capture(object);
    EXPECT_NEAR(first.position.x, 87, 1e-9);
    EXPECT_NEAR(first.position.y, -1.667, 1e-3);

    // A blade turns from the start of the level, 200 degrees a second.
    const double angle = AngleOf(object);
    run.Frame();
    EXPECT_NEAR(engine::Wrap360(AngleOf(object) - angle), 200 * kFrame, 1e-6);

    ASSERT_TRUE(run.RunUntil([&] { return IsCrashed(sc); }));
    EXPECT_NEAR(sc.theSkater->position().x, 87, 6) << "it hit the rider's head as it rolled under";
    ASSERT_TRUE(run.RecoverFromTheCrash());
    ExpectPlacedAsAtFirst(object, first);
    EXPECT_FALSE(saw->isMoving);

    // Still while the rider is more than 50 away (it restarts at x = 32), turning once it is nearer.
    ASSERT_TRUE(run.RunUntil([&] { return saw->isMoving; }));
    EXPECT_LT(glm::distance(sc.theSkater->position(), object->position()), 50);
    EXPECT_GT(sc.theSkater->position().x, 36);
}

TEST(HazardRuns, OnTheCoastTheSpoutPlaysOncePassedTheHangerFallsForAThousandAndTheWhaleCrashes) {
    // A whale spout of cell (3, 0) at x = 35, a cliff hanger under the rail of cell (6, 0) at
    // (59.65, -2.14) and a whale jump of cell (12, 0) at (120, -5).
    ScriptedRun run("hazard_coast", 3);
    SkaterControl& sc = run.play();
    SceneObject *spoutObject = nullptr, *hangerObject = nullptr, *whaleObject = nullptr;
    auto* spout = TheOnly<WhaleSpoutScript>(GlobalSettings::whaleSpoutList, spoutObject);
    auto* hanger = TheOnly<CliffHangerScript>(GlobalSettings::cliffHangerList, hangerObject);
    auto* whale = TheOnly<WhaleJumpScript>(GlobalSettings::whaleJumpList, whaleObject);
    ASSERT_TRUE(spout && hanger && whale);
    run.Frame();  // the sheets show their first frames once their components have started
    const FirstState spoutFirst = Capture(spoutObject), hangerFirst = Capture(hangerObject),
                     whaleFirst = Capture(whaleObject);
    EXPECT_NEAR(spoutFirst.position.x, 35, 1e-9);

    // The spout stays calm while the rider is behind it, and plays once the rider has passed.
    ASSERT_TRUE(run.RunUntil([&] {
        if (sc.theSkater->position().x <= spoutFirst.position.x) {
            EXPECT_FALSE(spout->IsMoving());
            EXPECT_EQ(OffsetOf(spoutObject), spoutFirst.textureOffset);
        }
        return spout->IsMoving();
    }));
    EXPECT_GT(sc.theSkater->position().x, spoutFirst.position.x);
    for (int i = 0; i < 6; ++i)
        run.Frame();
    EXPECT_NE(OffsetOf(spoutObject), spoutFirst.textureOffset) << "its frames go by";

    // The jump carries the rider's board up into the hanger: 1000 points at once, no crash.
    float scoreBefore = 0;
    ASSERT_TRUE(run.RunUntil([&] {
        if (!hanger->IsFalling()) scoreBefore = GlobalSettings::levelSelectCurrentScore;
        return hanger->IsFalling();
    }));
    EXPECT_EQ(GlobalSettings::levelSelectCurrentScore, scoreBefore + 1000);
    EXPECT_EQ(sc.hud.scoreTextMesh->text, std::to_string(static_cast<int>(scoreBefore) + 1000));
    const double hangerY = hangerObject->position().y;
    const float scoreAfter = GlobalSettings::levelSelectCurrentScore;
    for (int i = 0; i < 12; ++i) {
        run.Frame();
        EXPECT_FALSE(IsCrashed(sc));
    }
    EXPECT_NEAR(hangerObject->position().y, hangerY - 20 * 12 * kFrame, 1e-6) << "it falls 20 a second";
    EXPECT_EQ(hanger->currentFrameIndex, 3) << "cracked, broken and falling, and it keeps the last";
    EXPECT_LE(GlobalSettings::levelSelectCurrentScore - scoreAfter, 500)
        << "no second 1000: only the landing's combo scores";

    // The whale bobs from 5.5 above its start to 5.5 below, 12 a second, and the rider runs into it.
    double highest = whaleFirst.position.y, lowest = whaleFirst.position.y;
    ASSERT_TRUE(run.RunUntil([&] {
        highest = std::max(highest, whaleObject->position().y);
        lowest = std::min(lowest, whaleObject->position().y);
        return IsCrashed(sc);
    }));
    EXPECT_TRUE(whale->isMoving);
    EXPECT_NEAR(highest, whaleFirst.position.y + 5.5, 1e-9);
    EXPECT_NEAR(glm::distance(sc.theSkater->position(), whaleObject->position()), 0, 12);

    ASSERT_TRUE(run.RecoverFromTheCrash());
    ExpectPlacedAsAtFirst(spoutObject, spoutFirst);
    EXPECT_FALSE(spout->IsMoving());
    EXPECT_EQ(spout->currentFrameIndex, 0);
    EXPECT_EQ(OffsetOf(spoutObject), spoutFirst.textureOffset);
    ExpectPlacedAsAtFirst(hangerObject, hangerFirst);
    EXPECT_FALSE(hanger->IsFalling());
    EXPECT_FALSE(hanger->isMoving);
    EXPECT_EQ(OffsetOf(hangerObject), hangerFirst.textureOffset);
    ExpectPlacedAsAtFirst(whaleObject, whaleFirst);
    EXPECT_FALSE(whale->isMoving);
    EXPECT_TRUE(whale->slidingUp);
    EXPECT_LT(lowest, whaleFirst.position.y) << "it had been on its way down";
}

// ---------------------------------------------------------------------------------------------------
// Boulders.

// Flat ground along row 1 with a boulder in cell (8, 1), at (80, -7.96); `extra` cells put in too.
PlaySetup BoulderLevel(std::vector<glm::ivec3> extra = {}) {
    LevelBuilder level(60, 4);
    level.Row(1, 0, 59, 1).Put(8, 1, GlobalSettings::boulderTerrain1ID);
    for (const glm::ivec3& cell : extra)
        level.Put(cell.x, cell.y, cell.z);
    return {level.Text(), 1};
}

// Starts play and puts the rider rolling at `speed` with its board at x on the ground.
void RollFrom(PlayHarness& h, double x, double speed) {
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    PlaceMidPoint(sc, x, -10.7);
    sc.moveVector = {speed, 0, 0};
}

struct WakeCase {
    double lead;  // the rider's x beyond the boulder's once the frame has moved it
    bool wakes;
};

TEST(Boulders, WakeOnlyWithTheRiderMoreThanTenPastThemAndWithinFifty) {
    for (const WakeCase& c : {WakeCase{-20, false}, WakeCase{9.8, false}, WakeCase{10.2, true},
                              WakeCase{49.5, true}, WakeCase{50.5, false}}) {
        PlayHarness h(BoulderLevel());
        SkaterControl& sc = h.play();
        // At 12 a second the frame moves the rider 0.2 before the boulders are looked at.
        RollFrom(h, 80 + c.lead - 0.2, 12);
        SceneObject* object = GlobalSettings::boulderList.at(0);
        const Vector3 start = object->position();
        h.Frames(1);
        EXPECT_EQ(object->GetComponent<Boulder>()->boulderActivated, c.wakes) << c.lead;
        EXPECT_EQ(object->position() != start, c.wakes) << c.lead;
        EXPECT_FALSE(IsCrashed(sc)) << c.lead;
    }
}

struct TouchCase {
    double boardDistance;  // from the boulder's centre, the board on the ground beside it
    bool ahead;            // the rider ahead of the boulder (further right)
    bool crashes;
};

TEST(Boulders, CrashTheRiderWithinFourOfItsBoardAheadOfThemButOnlyThreeBehind) {
    // The board rides 2.74 below a resting boulder's centre.
    const double drop = 10.7 - 7.958;
    for (const TouchCase& c : {TouchCase{3.6, true, true}, TouchCase{4.2, true, false},
                               TouchCase{3.6, false, false}, TouchCase{2.9, false, true}}) {
        PlayHarness h(BoulderLevel());
        SkaterControl& sc = h.play();
        const double dx = std::sqrt(c.boardDistance * c.boardDistance - drop * drop) * (c.ahead ? 1 : -1);
        RollFrom(h, 80 + dx - 0.2, 12);
        h.Frames(1);
        EXPECT_EQ(IsCrashed(sc), c.crashes) << c.boardDistance << (c.ahead ? " ahead" : " behind");
        EXPECT_FALSE(GlobalSettings::boulderList.at(0)->GetComponent<Boulder>()->boulderActivated);
    }
}

struct FarBoulderCase {
    int wakingCell;  // the boulder the rider is placed past: cell (12, 1) at x 120, or (40, 1) at x 400
    double lead;
};

// Two boulders far apart along the level: the one the rider passes wakes wherever along the level
// it stands, the other stays asleep; the one that wakes rolls on after the rider, many boulder
// widths, and still crashes it when it catches up.
TEST(Boulders, OnlyTheOneTheRiderPassesWakesAndItCatchesTheRiderFarFromWhereItStood) {
    for (const FarBoulderCase& c : {FarBoulderCase{12, 49.5}, FarBoulderCase{12, 10.2},
                                    FarBoulderCase{40, 10.2}, FarBoulderCase{40, 49.5}}) {
        LevelBuilder level(60, 4);
        level.Row(1, 0, 59, 1)
            .Put(12, 1, GlobalSettings::boulderTerrain1ID)
            .Put(40, 1, GlobalSettings::boulderTerrain1ID);
        PlayHarness h({level.Text(), 1});
        SkaterControl& sc = h.play();
        RollFrom(h, 10 * c.wakingCell + c.lead - 0.2, 12);
        ASSERT_EQ(GlobalSettings::boulderList.size(), 2u);
        SceneObject* waking = GlobalSettings::boulderList[0];
        SceneObject* asleep = GlobalSettings::boulderList[1];
        if (std::abs(waking->position().x - 10 * c.wakingCell) >
            std::abs(asleep->position().x - 10 * c.wakingCell))
            std::swap(waking, asleep);
        const Vector3 start = waking->position(), otherStart = asleep->position();
        ASSERT_NEAR(start.x, 10 * c.wakingCell, 1e-6);
        h.Frames(1);
        EXPECT_TRUE(waking->GetComponent<Boulder>()->boulderActivated) << c.wakingCell << " " << c.lead;
        ASSERT_TRUE(RunUntil(
            h, [&] { return IsCrashed(sc); }, 240))
            << c.wakingCell << " " << c.lead;
        EXPECT_GT(waking->position().x, start.x + c.lead - 5) << c.wakingCell << " " << c.lead;
        EXPECT_FALSE(asleep->GetComponent<Boulder>()->boulderActivated) << c.wakingCell << " " << c.lead;
        EXPECT_EQ(asleep->position(), otherStart) << c.wakingCell << " " << c.lead;
    }
}

TEST(Boulders, BreakOnGroundTheyCannotRollOverAndStayGoneUntilTheReset) {
    // Tile 26 in cell (12, 1) is flat ground with a picture of its own, not ground a boulder rolls
    // over. With the rider far ahead the boulder's probe reaches that cell (x = 115) about 0.8 s
    // after it wakes.
    PlayHarness h(BoulderLevel({{12, 1, 26}}));
    SkaterControl& sc = h.play();
    RollFrom(h, 100, 60);
    SceneObject* object = GlobalSettings::boulderList.at(0);
    auto* boulder = object->GetComponent<Boulder>();
    const Vector3 start = object->position();
    Vector3 lastOnGround = start;
    ASSERT_TRUE(RunUntil(
        h,
        [&] {
            if (!boulder->boulderBlocked) lastOnGround = object->position();
            return boulder->boulderBlocked;
        },
        120));
    EXPECT_GT(lastOnGround.x, 105);
    EXPECT_EQ(object->position(), Vector3(-99999, -99999, -9999));
    SceneObject* burst = object->scene()->FindObject("SnowballBurst(Clone)");
    ASSERT_NE(burst, nullptr) << "snow flies where it broke";
    EXPECT_NEAR(burst->position().x, lastOnGround.x + 45 * kFrame, 0.5);
    EXPECT_FALSE(IsCrashed(sc));

    h.Frames(60);
    EXPECT_EQ(object->position(), Vector3(-99999, -99999, -9999)) << "gone until the next reset";
    sc.OnSlamStart();
    ASSERT_TRUE(RunUntil(
        h, [&] { return !IsCrashed(sc); }, 200));
    EXPECT_EQ(object->position(), start);
    EXPECT_FALSE(boulder->boulderBlocked);
}

TEST(Boulders, GatherSpeedDownA45DegreeSlopeAt32ASecondUpTo257) {
    // Flat ground, then tile 29 down to the bottom of row 1 and 45-degree cells stepping down a row
    // a column. The boulder of cell (5, 1) wakes with the rider 12 past it, fast enough to stay ahead.
    LevelBuilder level(80, 60);
    level.Row(1, 0, 9, 1).Put(10, 1, 29).Put(5, 1, GlobalSettings::boulderTerrain1ID);
    for (int i = 0; i < 55; ++i)
        level.Put(11 + i, 2 + i, 9);
    PlayHarness h({level.Text(), 1});
    SkaterControl& sc = h.play();
    RollFrom(h, 62, 45);
    auto* boulder = GlobalSettings::boulderList.at(0)->GetComponent<Boulder>();
    ASSERT_TRUE(RunUntil(
        h, [&] { return boulder->currentTileSlope == 45; }, 120));
    const double v0 = boulder->boulderVelocity.x;
    h.Frames(30);
    ASSERT_EQ(boulder->currentTileSlope, 45);
    ASSERT_FALSE(IsCrashed(sc));
    EXPECT_NEAR(boulder->boulderVelocity.x - v0, 32 * 0.5, 0.6);

    boulder->boulderVelocity.x = 256.9;
    h.Frames(1);
    EXPECT_EQ(boulder->boulderVelocity.x, 257);
}

// ---------------------------------------------------------------------------------------------------
// Police cars.

TEST(Cars, StopForGoodAtTheFirstCellAheadThatIsNotFlatRoad) {
    // A ledge along row 1 over a road along row 3; the police car of cell (8, 3) at x = 80, and at
    // column 17 a rise (30), a drop (29) or flat ground other than the road tile (26).
    for (const int ahead : {30, 29, 26}) {
        LevelBuilder level(40, 6);
        level.Row(1, 0, 12, 1).Row(3, 0, 39, 1).Put(8, 3, GlobalSettings::policeCarID).Put(17, 3, ahead);
        PlayHarness h({level.Text(), 4});
        SkaterControl& sc = h.play();
        ASSERT_TRUE(StartRolling(h));
        PlaceMidPoint(sc, 110, -10.7);  // 30 past the car, 21 above it
        SceneObject* object = GlobalSettings::boulderList.at(0);
        auto* car = object->GetComponent<Car>();
        ASSERT_TRUE(RunUntil(
            h, [&] { return car->carBlocked; }, 200))
            << ahead;
        const Vector3 stopped = object->position();
        EXPECT_GT(stopped.x, 150) << ahead;
        EXPECT_LE(stopped.x + 10, 165) << ahead << ": its probe never went into the cell";
        for (int i = 0; i < 60 && !IsCrashed(sc); ++i) {
            h.Frames(1);
            EXPECT_EQ(object->position(), stopped) << ahead;
        }
        EXPECT_NEAR(stopped.y, -27.5, 1e-6) << ahead << ": on the road, not up the rise";
    }
}

TEST(Cars, NeverStopBehindAnotherCarBecauseTheQueueTestOnlyLooksInLocationsTwoAndThree) {
    // Two police cars of cells (8, 3) and (9, 3), ten apart. The queue test would stop the front
    // one for the car behind it, but it only looks while the location is 2 or 3, and cars only
    // stand in location 4.
    LevelBuilder level(40, 6);
    level.Row(3, 0, 39, 1).Put(8, 3, GlobalSettings::policeCarID).Put(9, 3, GlobalSettings::policeCarID);
    PlayHarness h({level.Text(), 4});
    SkaterControl& sc = h.play();
    h.Frames(1);
    ASSERT_EQ(GlobalSettings::boulderList.size(), 2u);
    const SceneObject* front = GlobalSettings::boulderList[1];
    EXPECT_FALSE(sc.CheckHitOtherCar(front));
    sc.levelValues.locationNumberForObjects = 3;
    EXPECT_TRUE(sc.CheckHitOtherCar(front)) << "the car behind is within 18";
    EXPECT_FALSE(sc.CheckHitOtherCar(GlobalSettings::boulderList[0])) << "nothing behind the rear car";
}

// ---------------------------------------------------------------------------------------------------
// While the rider is crashed, and under the pause menu.

TEST(Hazards, NothingMovesOrIsTestedWhileTheRiderIsSlamming) {
    // A second boulder in cell (12, 1), at x = 120, which the crashed rider tumbles well past.
    PlayHarness h(BoulderLevel({{12, 1, GlobalSettings::boulderTerrain1ID}}));
    SkaterControl& sc = h.play();
    RollFrom(h, 92, 40);
    SceneObject* chasing = GlobalSettings::boulderList.at(0);
    SceneObject* resting = GlobalSettings::boulderList.at(1);
    h.Frames(5);
    ASSERT_TRUE(chasing->GetComponent<Boulder>()->boulderActivated);
    sc.OnSlamStart();
    ASSERT_EQ(GlobalSettings::levelSelectNumberOfLives, 4);
    const Vector3 held = chasing->position(), waiting = resting->position();
    for (int i = 0; i < 100; ++i) {
        h.Frames(1);
        ASSERT_TRUE(IsCrashed(sc));
        EXPECT_EQ(chasing->position(), held);
        EXPECT_EQ(resting->position(), waiting);
    }
    EXPECT_GT(sc.theSkater->position().x, 135) << "the rider tumbled past the second boulder";
    EXPECT_FALSE(resting->GetComponent<Boulder>()->boulderActivated);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 4) << "one crash, one life";
}

TEST(Hazards, StandStillUnderThePauseMenuAndGoOnAfterIt) {
    LevelBuilder level(60, 4);
    level.Row(1, 0, 59, 1).Put(20, 0, GlobalSettings::sawBladeID);
    PlayHarness h({level.Text(), 2});
    SkaterControl& sc = h.play();
    ASSERT_TRUE(StartRolling(h));
    SceneObject* saw = GlobalSettings::sawList.at(0);
    sc.ShowEndgameMenu(sc.MENU_PAUSE);
    h.Frames(1);
    const double angle = AngleOf(saw);
    h.Frames(30);
    EXPECT_EQ(AngleOf(saw), angle);
    sc.HideEndgameMenu();
    h.Frames(2);
    EXPECT_NE(AngleOf(saw), angle);
}

// ---------------------------------------------------------------------------------------------------
// Sprite sheets.

struct FrameCase {
    const char* sheet;
    int frame;
    double offsetX, offsetY, scaleX, scaleY;
};

TEST(SheetFrames, AFrameIsTheCellAtItsColumnAndRowCountedFromTheTopOfTheSheet) {
    // Cliff hanger: 256 x 110 cells, two across a 512 sheet. Whale spout: 128 x 128, four across
    // 512. Barrel flames: 83 x 110, two across 256. Offset (w * column / S, (S - h * (row + 1)) / S).
    const FrameCase cases[] = {
        {"hanger", 0, 0, 402.0 / 512, 0.5, 110.0 / 512},
        {"hanger", 1, 0.5, 402.0 / 512, 0.5, 110.0 / 512},
        {"hanger", 3, 0.5, 292.0 / 512, 0.5, 110.0 / 512},
        {"spout", 9, 0.25, 0.25, 0.25, 0.25},
        {"spout", 7, 0.75, 0.5, 0.25, 0.25},
        {"barrel", 3, 83.0 / 256, 36.0 / 256, 83.0 / 256, 110.0 / 256},
    };
    PlayHarness h({LevelBuilder(10, 3).Row(1, 0, 9, 1).Text(), 1});
    engine::Scene& scene = *h.game().scene();
    auto sheetObject = [&](const std::string& sheet) -> SheetAnimation* {
        SceneObject* o = scene.CreateObject(sheet);
        o->AddMeshRenderer().sharedMaterial = std::make_shared<engine::Material>();
        if (sheet == "hanger") return o->AddComponent<CliffHangerScript>();
        if (sheet == "spout") return o->AddComponent<WhaleSpoutScript>();
        return o->AddComponent<AnimatingObject>();
    };
    for (const FrameCase& c : cases) {
        SheetAnimation* animation = sheetObject(c.sheet);
        animation->DrawFrame(c.frame);
        const engine::Material& m = *animation->gameObject()->meshRenderer()->sharedMaterial;
        EXPECT_NEAR(m.textureOffset.x, c.offsetX, 1e-6) << c.sheet << " " << c.frame;
        EXPECT_NEAR(m.textureOffset.y, c.offsetY, 1e-6) << c.sheet << " " << c.frame;
        EXPECT_NEAR(m.textureScale.x, c.scaleX, 1e-6) << c.sheet << " " << c.frame;
        EXPECT_NEAR(m.textureScale.y, c.scaleY, 1e-6) << c.sheet << " " << c.frame;
    }
}

TEST(SheetFrames, HangersAndSpoutsShowTheirOwnFrameWhileBarrelsFlickerTogether) {
    {
        LevelBuilder level(30, 3);
        level.Row(1, 0, 29, 1).Put(5, 0, 119).Put(8, 0, 119).Put(12, 0, 56).Put(16, 0, 56);
        PlayHarness h({level.Text(), 3});
        h.Frames(2);
        const auto& hangers = GlobalSettings::cliffHangerList;
        const auto& spouts = GlobalSettings::whaleSpoutList;
        ASSERT_EQ(hangers.size(), 2u);
        ASSERT_EQ(spouts.size(), 2u);
        EXPECT_NE(hangers[0]->meshRenderer()->sharedMaterial, hangers[1]->meshRenderer()->sharedMaterial);
        EXPECT_NE(spouts[0]->meshRenderer()->sharedMaterial, spouts[1]->meshRenderer()->sharedMaterial);
        hangers[0]->GetComponent<CliffHangerScript>()->SetFalling(true);
        h.Frames(4);
        EXPECT_NE(OffsetOf(hangers[0]), OffsetOf(hangers[1])) << "the touched one breaks alone";
    }
    {
        LevelBuilder level(30, 3);
        level.Row(1, 0, 29, 1)
            .Put(5, 1, GlobalSettings::flamingBarrelID)
            .Put(9, 1, GlobalSettings::flamingBarrelID);
        PlayHarness h({level.Text(), 4});
        h.Frames(2);
        const auto& barrels = GlobalSettings::flamingBarrelList;
        ASSERT_EQ(barrels.size(), 2u);
        EXPECT_EQ(barrels[0]->meshRenderer()->sharedMaterial, barrels[1]->meshRenderer()->sharedMaterial);
        const engine::Vector2 offset = OffsetOf(barrels[0]);
        h.Frames(4);
        EXPECT_NE(OffsetOf(barrels[0]), offset) << "the flames flicker";
    }
}

TEST(SheetFrames, ABackgroundJittersTenTimesASecondByAtMostAFewThousandthsAndAQuarterDegree) {
    PlayHarness h({LevelBuilder(10, 3).Row(1, 0, 9, 1).Text(), 1});
    engine::Scene& scene = *h.game().scene();
    SceneObject* picture = scene.CreateObject("JitteredPicture");
    picture->AddMeshRenderer().sharedMaterial = std::make_shared<engine::Material>();
    picture->AddComponent<BackImageJitter>();
    const engine::Material& m = *picture->meshRenderer()->sharedMaterial;
    int changes = 0;
    engine::Vector2 last = m.textureOffset;
    for (int i = 0; i < 60; ++i) {
        h.Frames(1);
        if (m.textureOffset == last) continue;
        ++changes;
        last = m.textureOffset;
        EXPECT_GE(last.x, 0);
        EXPECT_LE(last.x, 0.005);
        EXPECT_GE(last.y, 0);
        EXPECT_LE(last.y, 0.005);
        // The turn follows the first of the two numbers: 0.25 degrees at most.
        EXPECT_NEAR(AngleOf(picture), 0.25 * last.x / 0.005, 1e-4);
    }
    EXPECT_EQ(changes, 10) << "once every 0.1 s over one second";
}

}  // namespace
