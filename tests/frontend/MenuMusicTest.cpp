// The menus' music: one shared music object that plays on from one menu scene to the next, follows
// the sound setting, ends where play begins and is adopted again by the next menu.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferencesStore.h"
#include "frontend/FrontendHarness.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/SceneFlow.h"
#include "game/persistence/GlobalSettings.h"
#include "support/TempDir.h"

namespace {

std::vector<MenuMusic*> MusicIn(const engine::Scene& scene) {
    std::vector<MenuMusic*> out;
    for (const auto& o : scene.objects())
        if (auto* m = o->GetComponent<MenuMusic>()) out.push_back(m);
    return out;
}

int Playing(const engine::Scene& scene) {
    int n = 0;
    for (MenuMusic* m : MusicIn(scene))
        n += m->isPlaying() ? 1 : 0;
    return n;
}

MenuMusic* Shared() {
    return GlobalSettings::soundMenuMusic ? GlobalSettings::soundMenuMusic->GetComponent<MenuMusic>()
                                          : nullptr;
}

TEST(MenuMusic, OneSharedMusicPlaysOnAcrossMenuScenesAndEndsInPlay) {
    FrontendHarness h(/*withMusic=*/true);
    EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 400));
    h.Frames(1);

    // The main menu adopted its own music object.
    engine::SceneObject* music = GlobalSettings::soundMenuMusic;
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->scene(), h.game().scene());
    EXPECT_TRUE(h.context().scenes.IsKeptOnLoad(music));
    ASSERT_NE(Shared(), nullptr);
    EXPECT_TRUE(Shared()->isPlaying());
    EXPECT_EQ(MusicIn(*h.game().scene()).size(), 1u);
    // At the track's half volume, times the player's sound volume, as every sound of the game.
    EXPECT_FLOAT_EQ(Shared()->source().volume(), 0.5f * GlobalSettings::soundVolume / 100);

    // Into the level select: the same object came along and plays on; the level select's own music
    // stays silent.
    SceneFlow::MainMenuToLevelSelect();
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_B));
    h.Frames(1);
    EXPECT_EQ(GlobalSettings::soundMenuMusic, music);
    EXPECT_EQ(music->scene(), h.game().scene());
    EXPECT_EQ(MusicIn(*h.game().scene()).size(), 2u);
    EXPECT_EQ(Playing(*h.game().scene()), 1);
    EXPECT_TRUE(Shared()->isPlaying());

    // And back: still that one object, and no copy of it left behind.
    h.Key("escape");
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_A, 4));
    h.Frames(1);
    EXPECT_EQ(GlobalSettings::soundMenuMusic, music);
    EXPECT_EQ(MusicIn(*h.game().scene()).size(), 2u);
    EXPECT_EQ(Playing(*h.game().scene()), 1);

    // Through the redirect into play, which ends it.
    h.Tap();
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_REDIRECT, 2));
    EXPECT_EQ(GlobalSettings::soundMenuMusic, music);
    EXPECT_TRUE(Shared()->isPlaying());
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_INGAME, 4));
    h.Frames(1);
    EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
    EXPECT_TRUE(MusicIn(*h.game().scene()).empty());

    // The next menu adopts its own music again.
    SceneFlow::PlayToLevelSelect();
    h.Frames(2);
    ASSERT_EQ(h.scene(), GlobalSettings::SCENE_MENU_B);
    ASSERT_NE(GlobalSettings::soundMenuMusic, nullptr);
    EXPECT_EQ(MusicIn(*h.game().scene()).size(), 1u);
    EXPECT_TRUE(Shared()->isPlaying());
}

TEST(MenuMusic, FollowsTheSoundSetting) {
    FrontendHarness h(/*withMusic=*/true);
    // Sound turned off and saved on an earlier launch, as the settings switch does; the main menu
    // reads it back.
    GlobalSettings::soundEnabled = false;
    GlobalSettings::SaveSoundSettings();
    h.context().preferences().SetInt("TIMES_PLAYED2", 1);
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_A);
    h.Frames(1);
    // Adopted, but silent while sound is off.
    ASSERT_NE(Shared(), nullptr);
    EXPECT_FALSE(Shared()->isPlaying());
    GlobalSettings::soundEnabled = true;
    h.Frames(1);
    EXPECT_TRUE(Shared()->isPlaying());
    GlobalSettings::soundEnabled = false;
    h.Frames(1);
    EXPECT_FALSE(Shared()->isPlaying());
}

TEST(MenuMusic, WithoutAClipTheMusicIsSilentAndEverythingElseHolds) {
    FrontendHarness h;
    // The menus find their resources in a folder without the music.
    TempDir empty;
    h.context().resources.SetRoots({empty.path()});
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_A);
    h.Frames(3);
    ASSERT_NE(Shared(), nullptr);
    EXPECT_EQ(Shared()->source().clip, nullptr);
    EXPECT_FALSE(Shared()->isPlaying());
    SceneFlow::MainMenuToLevelSelect();
    ASSERT_TRUE(h.RunUntilScene(GlobalSettings::SCENE_MENU_B));
    EXPECT_NE(Shared(), nullptr);
}

TEST(MenuMusic, ASharedMusicObjectThatGoesAwayLeavesTheRecordEmpty) {
    FrontendHarness h(/*withMusic=*/true);
    h.context().scenes.LoadNow(GlobalSettings::SCENE_MENU_A);
    h.Frames(1);
    ASSERT_NE(GlobalSettings::soundMenuMusic, nullptr);
    // Whatever ends the object (here the whole scene set), the record never points at it after.
    h.context().scenes.Clear();
    EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
}

}  // namespace
