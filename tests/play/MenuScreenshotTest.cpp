// Pictures of the three menus over a real level, drawn headless as a player would see them, written
// to <build>/screenshots/ for review; and a few pixels read back from them: the menus are drawn in
// front of the game, with their buttons' colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "game/persistence/GlobalSettings.h"
#include "play/MenuTestSupport.h"

namespace {

using menutest::MenuTest;

constexpr int kWidth = 1280, kHeight = 720;

struct Rgb {
    int r, g, b;
};

class MenuScreenshotTest : public MenuTest {
protected:
    // The first level of the game, ridden for two seconds.
    void RideTheFirstLevel() {
        StartPlaying({"", 1, 1});
        RunFor(2.0);
    }

    // Draws the frame and writes it as <build>/screenshots/<name>.png.
    void Shoot(const std::string& name) {
        std::string error;
        renderer_ = engine::headless::OffscreenRenderer::Create(kWidth, kHeight, error);
        ASSERT_TRUE(renderer_) << error;
        renderer_->Draw(engine::BuildDrawList(*h->game().scene(), kWidth, kHeight));
        const auto folder = std::filesystem::path(RIDGELINE_GENERATED_ASSETS).parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(renderer_->SaveScreenshot((folder / (name + ".png")).string()));
        pixels_ = renderer_->Pixels();
    }

    // The colour drawn at a world point offset (dx, dy) from an object's origin.
    Rgb At(const engine::SceneObject* o, double dx = 0, double dy = 0) const {
        const engine::Vector3 p =
            sc().mainCameraActualCamera->WorldToScreenPoint(o->position() + engine::Vector3(dx, dy, 0));
        const int x = static_cast<int>(p.x), y = kHeight - 1 - static_cast<int>(p.y);
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

private:
    std::unique_ptr<engine::headless::OffscreenRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

TEST_F(MenuScreenshotTest, PauseMenu) {
    RideTheFirstLevel();
    sc().menu.alreadyHadTokens = true;  // one badge from an earlier play
    Key("escape");
    Shoot("menu_pause");
    // The resume button's green face, under its label.
    const Rgb resume = At(sc().menuPanel.popupButtonResume, 0, -1.9);
    EXPECT_GT(resume.g, resume.r + 40);
    EXPECT_GT(resume.g, resume.b + 20);
    // The sound button is the teal "on" one.
    const Rgb sound = At(sc().menuPanel.popupButtonSoundOn, 2, -1.6);
    EXPECT_GT(sound.g, sound.r + 40);
    EXPECT_GT(sound.b, sound.r + 40);
}

TEST_F(MenuScreenshotTest, LevelCompleteMenu) {
    RideTheFirstLevel();
    SkaterControl& s = sc();
    // What the finish leaves: its caption on the screen, the scores, the badges of this play.
    s.SetGuiLevelInfoText("LEVEL 1-1 COMPLETE!", "NO SLAMS ACHIEVEMENT!\n");
    s.ShowLevelInfo();
    s.SetPopupScoreTexts("12450", "15000");
    s.menu.alreadyHadTokens = true;
    s.finish.achievedTokens = true;
    s.finish.achievedLives = true;
    s.ShowEndgameMenu(s.MENU_LEVEL_COMPLETE);
    RunFor(1.0);  // the no-slams badge has come
    Shoot("menu_level_complete");
    EXPECT_TRUE(menutest::Shown(s.menuPanel.popupLevelCompleteNoSlamsAchievement));
    EXPECT_FALSE(menutest::Shown(s.menuPanel.popupLevelCompleteHighScoreAchievement));
    // The green no-slams medal's rim and the empty high-score socket beside it.
    const Rgb medal = At(s.menuPanel.popupLevelCompleteNoSlamsAchievement, 0, 2.4);
    EXPECT_GT(medal.g, medal.r + 30);
    const Rgb socket = At(s.menuPanel.popupLevelCompleteHighScoreAchievement, 1.5, 1.5);
    EXPECT_LT(socket.r + socket.g + socket.b, 150);
}

TEST_F(MenuScreenshotTest, GameOverMenu) {
    RideTheFirstLevel();  // the rewarded video has loaded by now
    Open(sc().MENU_GAME_OVER);
    Shoot("menu_game_over");
    // The video continue in its own orange, not greyed.
    const Rgb video = At(sc().menuPanel.popupButtonVideoContinue, 0, -1.9);
    EXPECT_GT(video.r, video.g + 40);
    EXPECT_GT(video.g, video.b + 40);
}

}  // namespace
