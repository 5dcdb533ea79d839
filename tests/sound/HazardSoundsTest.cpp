// The moving objects heard through the real play scene, one fixture level a location: a boulder and
// a police car chasing the rider from behind the start, a saw under the ground that the rider rides
// over, a whale spout it passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/PlayHarness.h"

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(RIDGELINE_TEST_FIXTURES) + "/levels/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

PlaySetup Level(const char* level, int location) {
    PlaySetup setup{Fixture(level)};
    setup.location = location;
    return setup;
}

// Into play, with the board down and the rider given some speed.
void RideOff(PlayHarness& h, double speed) {
    SkaterControl& sc = h.play();
    for (int i = 0; i < 400 && sc.currentMoveType != sc.MOVE_ROLLING; ++i)
        h.Frames(1);
    ASSERT_EQ(sc.currentMoveType, sc.MOVE_ROLLING);
    sc.moveVector.x = speed;
}

TEST(HazardSounds, ABoulderOrACarIsHeardWhileItChasesTheRiderAndTheCrashSilencesIt) {
    const struct {
        const char* level;
        int location;
        engine::SoundSource* SoundSources::*source;
    } cases[] = {{"sounds_boulder.txt", 1, &SoundSources::soundBoulder},
                 {"sounds_car.txt", 4, &SoundSources::soundEngine}};
    for (const auto& c : cases) {
        PlayHarness h(Level(c.level, c.location));
        ASSERT_TRUE(h.RunUntilPlaying()) << c.level;
        SkaterControl& sc = h.play();
        const engine::SoundSource* loop = sc.sounds.*c.source;
        h.Frames(2);
        EXPECT_TRUE(loop->isPlaying()) << c.level << ": woken at once, the rider is past it";
        EXPECT_FLOAT_EQ(loop->volume(), 0.95f) << c.level;
        int frames = 0;
        while (sc.currentMoveType != sc.MOVE_SLAMMING && frames++ < 300) {
            h.Frames(1);
            EXPECT_TRUE(loop->isPlaying() || sc.currentMoveType == sc.MOVE_SLAMMING) << c.level;
        }
        ASSERT_EQ(sc.currentMoveType, sc.MOVE_SLAMMING) << c.level << ": it catches the rider";
        EXPECT_FALSE(loop->isPlaying()) << c.level;
        EXPECT_TRUE(sc.sounds.soundSlam->isPlaying()) << c.level;
    }
}

TEST(HazardSounds, ASawIsAsLoudAsItsDistanceAllowsAndSilentFromTheRangeOn) {
    PlayHarness h(Level("sounds_saw.txt", 2));
    SkaterControl& sc = h.play();
    ASSERT_TRUE(h.RunUntilPlaying());  // from the first frame of play on, far from the saw
    ASSERT_EQ(GlobalSettings::sawList.size(), 1u);
    const engine::SceneObject* saw = GlobalSettings::sawList[0];
    const engine::SoundSource* loop = sc.sounds.soundSaw;
    float loudest = 0;
    for (int frame = 0; frame < 900 && sc.theSkater->position().x < saw->position().x + 200; ++frame) {
        const float before = static_cast<float>(glm::distance(sc.theSkater->position(), saw->position()));
        // On past the saw at 40 units a second once the board is down.
        if (sc.currentMoveType == sc.MOVE_ROLLING) sc.moveVector.x = std::max(sc.moveVector.x, 40.0);
        h.Frames(1);
        const float d = static_cast<float>(glm::distance(sc.theSkater->position(), saw->position()));
        if (!loop->isPlaying()) continue;
        // The distance of this frame or the one before (the volume is set before the rider moves).
        const float allowed = std::max(0.0f, (130 - std::min(before, d)) / 130 * 0.95f);
        EXPECT_LE(loop->volume(), allowed + 1e-3f) << "at " << d;
        loudest = std::max(loudest, loop->volume());
    }
    EXPECT_GT(loudest, 0.7f) << "the rider passes right over the saw";
    EXPECT_FALSE(loop->isPlaying() && loop->volume() > 0) << "200 past it";
}

TEST(HazardSounds, AWhaleSpoutBlowsOnceAsTheRiderPassesIt) {
    PlayHarness h(Level("sounds_spout.txt", 3));
    SkaterControl& sc = h.play();
    RideOff(h, 40);
    ASSERT_EQ(GlobalSettings::whaleSpoutList.size(), 1u);
    const double spoutX = GlobalSettings::whaleSpoutList[0]->position().x;
    const engine::SoundSource* blow = sc.sounds.soundWhaleSpout;
    int frames = 0;
    while (sc.theSkater->position().x <= spoutX && frames++ < 900) {
        EXPECT_FALSE(blow->isPlaying());
        h.Frames(1);
    }
    h.Frames(1);
    EXPECT_TRUE(blow->isPlaying()) << "passed at " << sc.theSkater->position().x;
    h.Frames(240);  // four seconds on: the blow is over and does not come again
    EXPECT_FALSE(blow->isPlaying());
}

}  // namespace
