// Every frame the game can show for a ride is drawn on that ride's sheet: the frame numbers come from
// the game's own tables (scene start of the real play scene), not from the art generator's.
#include <gtest/gtest.h>

#include <set>

#include "art/ArtTestSupport.h"
#include "engine/render/Material.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

std::set<int> FramesTheGameUses(SkaterControl& sc) {
    std::set<int> frames{sc.animation.rollingFrame, sc.animation.standingStillFrame};
    for (const FrameList* list :
         {&sc.animation.pushOffFrames, &sc.animation.landSoftFrames, &sc.animation.landHardFrames,
          &sc.animation.victoryFrames, &sc.animation.pushSlowFrames, &sc.animation.pushMedFrames,
          &sc.animation.pushFastFrames})
        frames.insert(list->begin(), list->end());
    std::set<int> tricks{sc.rideTricks.defaultJumpTrick, sc.rideTricks.defaultGrindTrick};
    for (int t : sc.rideTricks.randomFlatTricks)
        tricks.insert(t);
    for (int t : sc.rideTricks.randomJumpTricks)
        tricks.insert(t);
    for (int t : sc.rideTricks.randomGrindTricks)
        tricks.insert(t);
    for (int t : sc.rideTricks.directionalJumpAndFlatTricks)
        tricks.insert(t);
    for (int t : sc.rideTricks.directionalGrindTricks)
        tricks.insert(t);
    for (int t : tricks) {
        const FrameList& list = sc.TrickFramesOf(t);
        frames.insert(list.begin(), list.end());
    }
    return frames;
}

TEST(GameFrames, EveryFrameARideCanShowIsDrawnOnItsSheet) {
    for (VehicleType ride : {VehicleType::SNOWBOARD, VehicleType::DISH, VehicleType::SKI,
                             VehicleType::SNOWSKATE, VehicleType::DAZEZEDI, VehicleType::BMX}) {
        PlaySetup setup{LevelBuilder(8, 2).Row(1, 0, 7, 1).Text()};
        setup.ride = ride;
        PlayHarness h(setup);
        h.Frames(1);
        SkaterControl& sc = h.play();
        const std::string sheet = sc.animation.skaterFrames->mainTexture->name;
        const arttest::Picture pic(sheet);
        ASSERT_TRUE(pic.ok()) << sheet;
        const std::set<int> frames = FramesTheGameUses(sc);
        EXPECT_GT(frames.size(), 40u) << sheet;
        // A cell is 0.08984375 of the sheet; frame n in column n mod 11, row n div 11 from the top.
        const int cell = static_cast<int>(pic.width() * RiderAnimation::frameFraction);
        for (int f : frames) {
            const int x = (f % 11) * cell, y = (f / 11) * cell;
            EXPECT_GT(pic.CountOpaque(x, y, x + cell, y + cell), 1500)
                << sheet << " frame " << f << " is not drawn";
        }
    }
}

}  // namespace
