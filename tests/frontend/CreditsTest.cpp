// The credits: the pause, the scroll, leaving once they have run or at once on a tap or a key, the
// music rules, and what they say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "frontend/FrontendHarness.h"
#include "frontend/MenuDriving.h"
#include "game/frontend/CreditsText.h"
#include "game/frontend/EndGameScript.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/SceneFlow.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"

using outofsight::IsShownSideways;
using outofsight::kCreditsHiding;

namespace {

using namespace menudriving;

// A frame step that adds up exactly, so the frame a time is passed on is known.
constexpr double kStep = 0.125;

EndGameScript& OpenCredits(FrontendHarness& h) {
    h.context().scenes.LoadNow(GlobalSettings::SCENE_ENDGAME);
    EndGameScript* credits = h.controller<EndGameScript>();
    EXPECT_NE(credits, nullptr);
    return *credits;
}

TEST(Credits, WithoutInputTheyReturnToTheMainMenuOnTheFrameAfterThePauseAndTheScroll) {
    FrontendHarness h;
    EndGameScript& c = OpenCredits(h);
    // 23 frames pass the 2.8 s pause (2.875 s); the scroll then runs 41 s, passed on frame 352
    // (44 s), which shows the hourglass; the main menu comes on the next.
    h.Frames(23, kStep);
    EXPECT_TRUE(c.pauseFinished);
    EXPECT_DOUBLE_EQ(c.scrollingTextParent->position().y, 0);
    h.Frames(8, kStep);
    EXPECT_NEAR(c.scrollingTextParent->position().y, 0.7, 1e-6) << "0.7 units a second";
    h.Frames(351 - 31, kStep);
    EXPECT_FALSE(IsShownSideways(c.loadingHourglass, kCreditsHiding));
    h.Frames(1, kStep);
    ASSERT_EQ(h.scene(), GlobalSettings::SCENE_ENDGAME);
    EXPECT_TRUE(IsShownSideways(c.loadingHourglass, kCreditsHiding)) << "the hourglass, for one frame";
    h.Frames(1, kStep);
    EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
}

TEST(Credits, ATapOrAKeyLeavesOnTheNextFrameEvenDuringThePause) {
    for (const char* how : {"tap", "key", "pad"}) {
        SCOPED_TRACE(how);
        FrontendHarness h;
        EndGameScript& c = OpenCredits(h);
        h.Frames(5, kStep);
        // The window's own keys do not count.
        h.Key("f12");
        h.Frames(2, kStep);
        ASSERT_FALSE(c.loadMenuNextFrame);
        if (std::string(how) == "tap")
            h.Tap();
        else
            h.Key(std::string(how) == "key" ? "space" : "pad a");
        h.Frames(1, kStep);
        EXPECT_FALSE(c.pauseFinished);
        EXPECT_TRUE(c.loadMenuNextFrame);
        EXPECT_TRUE(IsShownSideways(c.loadingHourglass, kCreditsHiding));
        h.Frames(1, kStep);
        EXPECT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
    }
}

TEST(Credits, TheMenusMusicPlaysOnAndWithSoundOffNoneIsAdopted) {
    {
        FrontendHarness h(/*withMusic=*/true);
        StoreProgress(h, {});
        OpenMainMenu(h);
        engine::SceneObject* menuMusic = GlobalSettings::soundMenuMusic;
        ASSERT_NE(menuMusic, nullptr);
        SceneFlow::MainMenuToCredits();
        h.Frames(2);
        EndGameScript* c = h.controller<EndGameScript>();
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->startMenuMusic);
        EXPECT_EQ(GlobalSettings::soundMenuMusic, menuMusic) << "the main menu's music plays on";
        EXPECT_TRUE(menuMusic->GetComponent<MenuMusic>()->isPlaying());
    }
    {
        // From play, with sound off: the shared music stays empty, and the main menu adopts its own.
        FrontendHarness h(/*withMusic=*/true);
        StoreProgress(h, {});
        GlobalSettings::soundEnabled = false;
        EndGameScript& c = OpenCredits(h);
        h.Frames(1);
        EXPECT_TRUE(c.startMenuMusic);
        EXPECT_EQ(GlobalSettings::soundMenuMusic, nullptr);
        h.Key("return");
        h.Frames(3);
        ASSERT_EQ(h.scene(), GlobalSettings::SCENE_MENU_A);
        ASSERT_NE(GlobalSettings::soundMenuMusic, nullptr);
        EXPECT_EQ(GlobalSettings::soundMenuMusic->scene(), h.game().scene());
    }
    {
        // From play with sound on: the credits' own music becomes the shared one and plays.
        FrontendHarness h(/*withMusic=*/true);
        EndGameScript& c = OpenCredits(h);
        h.Frames(1);
        EXPECT_TRUE(c.startMenuMusic);
        ASSERT_NE(GlobalSettings::soundMenuMusic, nullptr);
        EXPECT_EQ(GlobalSettings::soundMenuMusic, c.soundMenuMusic);
        EXPECT_TRUE(c.soundMenuMusic->GetComponent<MenuMusic>()->isPlaying());
    }
}

TEST(Credits, NameTheGameItsYearItsMakersAndTheLibrariesWithTheirLicences) {
    FrontendHarness h;
    EndGameScript& c = OpenCredits(h);
    h.Frames(1);
    EXPECT_EQ(c.titleMesh->text, "RIDGELINE");
    EXPECT_EQ(c.titleMeshShadow->text, c.titleMesh->text);
    EXPECT_EQ(c.bodyMeshShadow->text, c.bodyMesh->text);
    const std::string& body = c.bodyMesh->text;
    for (const char* line :
         {"2026", "The Ridgeline developers", "SDL2 - zlib licence", "SDL2_image - zlib licence",
          "SDL2_ttf - zlib licence", "OpenAL Soft - GNU LGPL 2 or later", "SQLite - public domain",
          "Cairo - GNU LGPL 2.1 or Mozilla Public Licence 1.1", "fontconfig - MIT-style licence",
          "GLM - MIT licence", "DejaVu fonts - Bitstream Vera licence", "GoogleTest - BSD 3-clause licence",
          "Google Benchmark - Apache Licence 2.0", "THANKS"})
        EXPECT_NE(body.find(std::string(line) + "\n"), std::string::npos) << line;
    // The headings' overlay keeps every line in its place.
    const std::string headings = EndGameScript::HeadingsOnly(body);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), '\n'), std::count(body.begin(), body.end(), '\n'));
    EXPECT_NE(headings.find("\nBUILT WITH\n"), std::string::npos);
    EXPECT_EQ(headings.find("Ridgeline developers"), std::string::npos);
    EXPECT_EQ(headings.find("2026"), std::string::npos);
}

}  // namespace
