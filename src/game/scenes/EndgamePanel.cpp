#include "game/scenes/EndgamePanel.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/play/SkaterControl.h"
#include "game/scenes/MenuPictures.h"
#include "game/scenes/SceneContent.h"

namespace {

using engine::SceneObject;
using scenes::MakeQuad;
using scenes::MakeText;
using scenes::TextureMaterial;

// The middle of the view in the root's space.
constexpr double kMidX = -14.6, kMidY = 19.5;

// Depths in front of the camera (the root sits at the camera's z; the near plane is 0.3 away). The
// nearer an element, the later it draws: shade, back panels, badges and texts, buttons, the icon.
constexpr double kShadeZ = 5.0;
constexpr double kBackPanelZ = 4.5;
constexpr double kShadowZ = 4.0;
constexpr double kPictureZ = 3.8;
constexpr double kButtonZ = 3.0;
constexpr double kLoadingZ = 1.5;

// The layout, as offsets from the middle of the view (world units). A phone view is 80 x 45 units
// (ultra-wide phones 91 x 42, tablets 85 x 64), so everything stays within 27 sideways and 18 up or
// down.
constexpr double kTitleY = 15;
// The two back panels meet in the middle of the view (their pictures' plates come to 0.2 units from
// the sides), so nothing of the game's centre message shows between them.
constexpr double kPanelX = 12.3, kPanelY = 1.5, kPanelW = 25, kPanelH = 18.75;
constexpr double kBadgeSize = 6.5, kBadgeSpacing = 7.5, kBadgeY = kPanelY - 0.5;
constexpr double kScoreY = kPanelY + 2.5, kHighScoreY = kPanelY - 5.8;
constexpr double kBigButtonW = 22, kBigButtonH = 8.25;
constexpr double kButtonW = 12.5, kButtonH = 6.25, kButtonRowY = -14.5;
// Slot 1 (the main-menu button) is the left one; slots 2 and 3 follow 14 units apart.
constexpr double kSlot1X = -14;

// Keeps a 1 x 1 quad just larger than the camera's view, whatever the window's shape. (A quad far
// larger than the screen is not drawn by the software renderer, so it is sized to the view.)
class CoverView : public engine::Component {
public:
    explicit CoverView(const engine::Camera* camera) : camera_(camera) {}
    void Start() override { Update(); }
    void Update() override {
        if (!camera_) return;
        const double h = 2.0 * camera_->orthographicSize;
        gameObject()->SetLocalScale({h * camera_->aspect() * 1.02, h * 1.02, 1});
    }

private:
    const engine::Camera* camera_;
};

SceneObject* Place(SceneObject* o, double x, double y, double z) {
    o->SetLocalPosition({kMidX + x, kMidY + y, z});
    return o;
}

SceneObject* Picture(engine::Scene& scene, const std::string& name, double w, double h,
                     const std::string& texture, SceneObject* root, double x, double y, double z) {
    return Place(MakeQuad(scene, name, w, h, TextureMaterial(texture), root), x, y, z);
}

// A button: a picture of its own (its colour shows it pressed) that the menu's rays can hit.
SceneObject* Button(engine::Scene& scene, const std::string& name, double w, double h,
                    const std::string& texture, SceneObject* root, double x, double y) {
    SceneObject* b = Picture(scene, name, w, h, texture, root, x, y, kButtonZ);
    scenes::AddQuadCollider(b);
    return b;
}

SceneObject* Text(engine::Scene& scene, const std::string& name, double size, engine::Color colour,
                  SceneObject* root, double x, double y, double z) {
    return Place(MakeText(scene, name, size, engine::TextAnchor::MiddleCenter, colour, root), x, y, z);
}

}  // namespace

void BuildEndgamePanel(engine::Scene& scene, SkaterControl& sc, SceneObject* root) {
    // The game behind the menu is dimmed: a plain white picture tinted dark and see-through, the
    // size of the view.
    auto shade = TextureMaterial("menu_shade");
    shade->color = {0.02f, 0.05f, 0.1f, 0.5f};
    SceneObject* shadeObject = Place(MakeQuad(scene, "EndgameMenuShade", 1, 1, shade, root), 0, 0, kShadeZ);
    shadeObject->AddComponent<CoverView>(sc.mainCameraActualCamera);

    // The title with its shadow a little below and to the right.
    const engine::Color titleColour{1, 0.5f, 0, 1}, titleShadow{0.4f, 0.2f, 0, 1};
    sc.menuPanel.popupTitleShadow =
        Text(scene, "popupTitleShadow", 5.0, titleShadow, root, 0.35, kTitleY - 0.35, kShadowZ);
    sc.menuPanel.popupTitle = Text(scene, "popupTitle", 5.0, titleColour, root, 0, kTitleY, kPictureZ);
    sc.menuPanel.popupTitleMesh = sc.menuPanel.popupTitle->textLabel();
    sc.menuPanel.popupTitleShadowMesh = sc.menuPanel.popupTitleShadow->textLabel();

    // The score panel on the left (its captions are part of the picture), the badge panel on the
    // right with a socket for each badge.
    sc.menuPanel.popupLevelCompleteBackPanelLHS =
        Picture(scene, "popupLevelCompleteBackPanelLHS", kPanelW, kPanelH, "menu_panel_scores", root,
                -kPanelX, kPanelY, kBackPanelZ);
    sc.menuPanel.popupLevelCompleteBackPanelRHS =
        Picture(scene, "popupLevelCompleteBackPanelRHS", kPanelW, kPanelH, "menu_panel_badges", root, kPanelX,
                kPanelY, kBackPanelZ);

    const engine::Color white{1, 1, 1, 1}, scoreShadow{0.1f, 0.1f, 0.1f, 1};
    auto scoreText = [&](const char* name, double y, SceneObject*& text, SceneObject*& shadow) {
        shadow = Text(scene, std::string(name) + "Shadow", 3.6, scoreShadow, root, -kPanelX + 0.25, y - 0.25,
                      kShadowZ);
        text = Text(scene, name, 3.6, white, root, -kPanelX, y, kPictureZ);
    };
    scoreText("popupTextScore", kScoreY, sc.menuPanel.popupTextScore, sc.menuPanel.popupTextScoreShadow);
    scoreText("popupTextHighScore", kHighScoreY, sc.menuPanel.popupTextHighScore,
              sc.menuPanel.popupTextHighScoreShadow);
    sc.menuPanel.popupTextScoreMesh = sc.menuPanel.popupTextScore->textLabel();
    sc.menuPanel.popupTextScoreShadowMesh = sc.menuPanel.popupTextScoreShadow->textLabel();
    sc.menuPanel.popupTextHighScoreMesh = sc.menuPanel.popupTextHighScore->textLabel();
    sc.menuPanel.popupTextHighScoreShadowMesh = sc.menuPanel.popupTextHighScoreShadow->textLabel();

    // Badges in the order they are revealed: no slams, all tokens, high score.
    sc.menuPanel.popupLevelCompleteNoSlamsAchievement =
        Picture(scene, "popupLevelCompleteNoSlamsAchievement", kBadgeSize, kBadgeSize, "menu_badge_no_slams",
                root, kPanelX - kBadgeSpacing, kBadgeY, kPictureZ);
    sc.menuPanel.popupLevelCompleteAllTokensAchievement =
        Picture(scene, "popupLevelCompleteAllTokensAchievement", kBadgeSize, kBadgeSize,
                "menu_badge_all_tokens", root, kPanelX, kBadgeY, kPictureZ);
    sc.menuPanel.popupLevelCompleteHighScoreAchievement =
        Picture(scene, "popupLevelCompleteHighScoreAchievement", kBadgeSize, kBadgeSize,
                "menu_badge_high_score", root, kPanelX + kBadgeSpacing, kBadgeY, kPictureZ);

    // The race pictures: no race mode, so plain pieces that stay hidden.
    sc.menuPanel.popupRaceBackPanelLHS =
        Picture(scene, "popupRaceBackPanelLHS", kPanelW, kPanelH, "", root, -kPanelX, kPanelY, kBackPanelZ);
    sc.menuPanel.popupRaceBackPanelRHS =
        Picture(scene, "popupRaceBackPanelRHS", kPanelW, kPanelH, "", root, kPanelX, kPanelY, kBackPanelZ);
    sc.menuPanel.popupRaceFlag1 = Picture(scene, "popupRaceFlag1", kBadgeSize, kBadgeSize, "", root,
                                          kPanelX - kBadgeSpacing, kBadgeY, kPictureZ);
    sc.menuPanel.popupRaceFlag2 =
        Picture(scene, "popupRaceFlag2", kBadgeSize, kBadgeSize, "", root, kPanelX, kBadgeY, kPictureZ);
    sc.menuPanel.popupRaceFlag3 = Picture(scene, "popupRaceFlag3", kBadgeSize, kBadgeSize, "", root,
                                          kPanelX + kBadgeSpacing, kBadgeY, kPictureZ);

    // The big buttons take the left panel's place: resume in the pause menu, the video continue in
    // the game-over menu.
    sc.menuPanel.popupButtonResume = Button(scene, "popupButtonResume", kBigButtonW, kBigButtonH,
                                            "menu_button_resume", root, -kPanelX, kPanelY);
    sc.menuPanel.popupButtonVideoContinue =
        Button(scene, "popupButtonVideoContinue", kBigButtonW, kBigButtonH, "menu_button_video_continue",
               root, -kPanelX, kPanelY);
    sc.menuPanel.popupButtonContinue = Button(scene, "popupButtonContinue", kBigButtonW, kBigButtonH,
                                              "menu_button_continue", root, -kPanelX, kPanelY);

    // The bottom row. The menus move these to their slots; the scene's own places are slot 1 for
    // the main-menu button, and the others where a menu would put them.
    const double slot2 = kSlot1X + 14, slot3 = kSlot1X + 28;
    sc.menuPanel.popupButtonMainMenu = Button(scene, "popupButtonMainMenu", kButtonW, kButtonH,
                                              "menu_button_main_menu", root, kSlot1X, kButtonRowY);
    sc.menuPanel.popupButtonReplay = Button(scene, "popupButtonReplay", kButtonW, kButtonH,
                                            "menu_button_replay", root, slot3, kButtonRowY);
    sc.menuPanel.popupButtonNext =
        Button(scene, "popupButtonNext", kButtonW, kButtonH, "menu_button_next", root, slot3, kButtonRowY);
    sc.menuPanel.popupButtonSoundOn = Button(scene, "popupButtonSoundOn", kButtonW, kButtonH,
                                             "menu_button_sound_on", root, slot2, kButtonRowY);
    sc.menuPanel.popupButtonSoundOff = Button(scene, "popupButtonSoundOff", kButtonW, kButtonH,
                                              "menu_button_sound_off", root, slot2, kButtonRowY);
    sc.menuPanel.popupButtonTryAgain = Button(scene, "popupButtonTryAgain", kButtonW, kButtonH,
                                              "menu_button_try_again", root, slot3, kButtonRowY);
    sc.menuPanel.popupButtonInstantReplay = Button(scene, "popupButtonInstantReplay", kButtonW, kButtonH,
                                                   "menu_button_instant_replay", root, slot2, kButtonRowY);

    // The keyboard's focus: a glowing ring around the focused button, one for each size of button
    // (the menu puts it in place and out of sight again).
    using namespace menupictures;
    sc.menuPanel.popupFocusRing =
        Picture(scene, "popupFocusRing", RingWidth(kSmallButton, kButtonW),
                RingHeight(kSmallButton, kButtonH), "menu_focus_ring", root, kSlot1X, kButtonRowY, kButtonZ);
    sc.menuPanel.popupFocusRingBig = Picture(scene, "popupFocusRingBig", RingWidth(kBigButton, kBigButtonW),
                                             RingHeight(kBigButton, kBigButtonH), "menu_focus_ring_big", root,
                                             -kPanelX, kPanelY, kButtonZ);

    // Shown while a menu item leaves for another scene, over everything else.
    sc.hud.loadingIcon = Picture(scene, "loadingIcon", 7, 7, "menu_loading_icon", root, 33, -15.5, kLoadingZ);
}
