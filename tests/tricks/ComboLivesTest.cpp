// The lives counter: a crash takes a life (never below none) and, once a checkpoint has been passed,
// the no-slams achievement; an extra life adds one; the lives label follows.
#include <gtest/gtest.h>

#include <string>

#include "tricks/ComboTestSupport.h"

namespace {

using combotest::ComboRider;

TEST(Lives, ACrashTakesALifeButNeverGoesBelowNone) {
    struct Case {
        int before;
        bool pastCheckpoint;
        int after;
        bool noSlamsStillPossible;
    };
    const Case cases[] = {
        {5, false, 4, true},  // before the first checkpoint the achievement survives
        {5, true, 4, false}, {1, false, 0, true}, {0, false, 0, true}, {0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.pastCheckpoint ? " past a checkpoint" : ""));
        ComboRider r;
        SkaterControl& sc = r.sc;
        GlobalSettings::levelSelectNumberOfLives = c.before;
        sc.RefreshLives();
        sc.finish.passedFirstCheckpoint = c.pastCheckpoint;
        sc.SubtractLife();
        EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, c.after);
        EXPECT_EQ(sc.hud.livesTextMesh->text, std::to_string(c.after));
        EXPECT_EQ(sc.finish.achievedLives, c.noSlamsStillPossible);
    }
}

TEST(Lives, TwoCrashesBeforeTheFirstCheckpointKeepTheNoSlamsAchievementOneAfterLosesIt) {
    ComboRider r;
    SkaterControl& sc = r.sc;
    EXPECT_TRUE(sc.finish.achievedLives);
    EXPECT_FALSE(sc.finish.passedFirstCheckpoint);
    sc.SubtractLife();
    sc.SubtractLife();
    EXPECT_TRUE(sc.finish.achievedLives);
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 3);
    sc.finish.passedFirstCheckpoint = true;
    sc.SubtractLife();
    EXPECT_FALSE(sc.finish.achievedLives);
    // An extra life does not bring the achievement back.
    sc.AddLife();
    EXPECT_FALSE(sc.finish.achievedLives);
}

TEST(Lives, TheLabelShowsTheCount) {
    ComboRider r;
    SkaterControl& sc = r.sc;
    EXPECT_EQ(sc.hud.livesTextMesh->text, "5") << "a play starts with five";
    sc.AddLife();
    EXPECT_EQ(GlobalSettings::levelSelectNumberOfLives, 6);
    EXPECT_EQ(sc.hud.livesTextMesh->text, "6");
    EXPECT_TRUE(sc.sounds.soundExtraLife->isPlaying()) << "a life more is heard";
    GlobalSettings::levelSelectNumberOfLives = 12;
    sc.RefreshLives();
    EXPECT_EQ(sc.hud.livesTextMesh->text, "12");
}

}  // namespace
