// The level select's content. Its camera shows 1.5 pixels of a 720-line screen per world unit
// (orthographic size 240), so the slots' gaps of 90 and 80 units are the grid of the pictures.
#include "game/scenes/LevelSelectScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/frontend/FocusRing.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuScript_B.h"
#include "game/scenes/FrontendPictures.h"
#include "game/scenes/FrontendSceneParts.h"

namespace {

using engine::SceneObject;
using engine::TextAnchor;
using scenes::MakeButton;
using scenes::MakePicture;
namespace layout = frontendpictures::layout;

// Half the view's height in world units: 480 units cover the 720 lines, which gives the 1.5 pixels
// per unit.
constexpr double kOrthographicSize = 240;
// Two thirds of a unit per pixel. A slot gap of 135 by 120 pixels becomes 90 by 80 units, so every
// place and size taken from the layout has to go through this.
const scenes::Pixels kPx{1 / layout::kLevelSelectPixelsPerUnit};
// Depths: the plate, the highlight behind the buttons, the buttons, their number's shadow and the
// number, the badges; the loading panel over all.
constexpr double kPlateZ = 6, kHighlightZ = 4.5, kButtonZ = 4, kShadowZ = 3.9, kNumberZ = 3.8, kBadgeZ = 3.7;
constexpr double kLoadingZ = 1;
// The number's shadow lies this many pixels down and to the right of it.
constexpr double kShadowOffset = 2;

}  // namespace

// Creates the controller first and then fills its fields with the objects it drives. Pieces
// without a field, such as the grid plate, stay as they are built here.
void BuildLevelSelectScene(engine::Scene& scene) {
    SceneObject* control = scene.CreateObject("LevelSelectControl");
    auto* menu = control->AddComponent<MenuScript_B>();
    scene.SetController(menu);

    engine::Camera& camera = scenes::MakeMenuCamera(scene, "levelSelectMenuCamera", {0, 0}, kOrthographicSize,
                                                    {0.1f, 0.15f, 0.25f, 1});
    menu->levelSelectMenuCamera = &camera;
    // The backdrop and the title start with location 1's pictures. The menu keeps both objects,
    // and the title materials below let it show another location.
    menu->levelSelectBackground = scenes::MakeBackdrop(scene, camera, "location1_background");
    for (std::size_t i = 0; i < 4; ++i) {
        // Entries count from 0 while picture names count from 1, so entry 2 holds the title of
        // location 3. The button materials follow the same rule.
        menu->levelSelectLocationMaterial[i] =
            scenes::PictureMaterial("levelselect_title_" + std::to_string(i + 1));
        menu->levelSelectButtonLocationMaterial[i] =
            scenes::PictureMaterial("levelselect_button_" + std::to_string(i + 1));
    }
    menu->levelSelectTitle =
        MakePicture(scene, "levelSelectTitle", "levelselect_title_1", nullptr,
                    kPx.At(layout::kLevelSelectTitle.x, layout::kLevelSelectTitle.y, kPlateZ), kPx);
    MakePicture(scene, "levelSelectPanel", "levelselect_panel", nullptr,
                kPx.At(layout::kLevelSelectPanel.x, layout::kLevelSelectPanel.y, kPlateZ), kPx);

    // The masters of slot 1, under a parent that is in sight only while copies are made.
    SceneObject* masters = scene.CreateObject("masterControlsParent");
    menu->masterControlsParent = masters;
    // All the masters are laid out for slot 1, at (-270, 134) pixels or about (-180, 89.3) units.
    // A copy for another slot needs just the offset of its column and row added.
    const layout::Point slot = layout::kFirstSlot;
    menu->levelSelectButton_MASTER = MakeButton(scene, "levelSelectButton", "levelselect_button_1", masters,
                                                kPx.At(slot.x, slot.y, kButtonZ), kPx);
    // The locked button is a plain picture without a collider, so the menus' rays do not hit it,
    // unlike the open button in the same place.
    menu->levelSelectButtonLocked_MASTER =
        MakePicture(scene, "levelSelectButtonLocked", "levelselect_button_locked", masters,
                    kPx.At(slot.x, slot.y, kButtonZ), kPx);
    // Layout offsets are given from the button's centre, so the slot is added while still in
    // pixels: the number lands at (-270, 146) before scaling.
    const layout::Point number{slot.x + layout::kLevelNumber.x, slot.y + layout::kLevelNumber.y};
    menu->levelSelectButtonNumber_MASTER = scenes::MakeLabel(
        scene, "levelSelectButtonNumber", "1", kPx(layout::kLevelNumberSize), TextAnchor::MiddleCenter,
        {1, 1, 1, 1}, masters, kPx.At(number.x, number.y, kNumberZ));
    // The shadow is a second label with the same text and size. Its depth of 3.9 lies between the
    // button at 4 and the number at 3.8, so anything that changes the number has to change this
    // label too.
    menu->levelSelectButtonNumber_MASTER_Shadow = scenes::MakeLabel(
        scene, "levelSelectButtonNumberShadow", "1", kPx(layout::kLevelNumberSize), TextAnchor::MiddleCenter,
        {1, 1, 1, 1}, masters, kPx.At(number.x + kShadowOffset, number.y - kShadowOffset, kShadowZ));
    // The badge icons in the in-game panel's order: no slams, all tokens, high score.
    const char* icons[3] = {"levelselect_icon_no_slams", "levelselect_icon_tokens", "levelselect_icon_score"};
    // Pointers to the menu's fields, in step with the icon names above and with the layout's badge
    // places. Reordering one list without the others would put an icon in the wrong field or spot.
    SceneObject** iconMasters[3] = {&menu->achievementLivesMaster, &menu->achievementTokenMaster,
                                    &menu->achievementScoreMaster};
    for (int i = 0; i < 3; ++i)
        *iconMasters[i] = MakePicture(
            scene, icons[i], icons[i], masters,
            kPx.At(slot.x + layout::kBadgeIcons[i].x, slot.y + layout::kBadgeIcons[i].y, kBadgeZ), kPx);

    // The highlight is 144 by 132 pixels against the button's 120 by 108, so 12 pixels show on
    // each side from behind. It starts at slot 1 and has no collider, which leaves presses to the
    // button.
    menu->levelSelectButtonHighlighted =
        MakePicture(scene, "levelSelectButtonHighlighted", "levelselect_button_highlight", nullptr,
                    kPx.At(slot.x, slot.y, kHighlightZ), kPx);
    // At 400 pixels from the middle, this 84-pixel button ends at 442, inside the 480 pixels that
    // a 4:3 view shows on either side.
    menu->levelSelectPageNextButton = MakeButton(scene, "levelSelectPageNextButton", "levelselect_page_next",
                                                 nullptr, kPx.At(400, -300, kButtonZ), kPx);
    menu->levelSelectPagePrevButton = MakeButton(scene, "levelSelectPagePrevButton", "levelselect_page_prev",
                                                 nullptr, kPx.At(-400, -300, kButtonZ), kPx);
    // Two dots centred on the screen: a gap of 40 puts them 20 pixels to the left and right of the
    // middle.
    menu->levelSelectPageDotPage1 =
        MakePicture(scene, "levelSelectPageDotPage1", "frontend_dot", nullptr,
                    kPx.At(-0.5 * layout::kLevelSelectDotGap, layout::kLevelSelectDotY, kPlateZ), kPx);
    menu->levelSelectPageDotPage2 =
        MakePicture(scene, "levelSelectPageDotPage2", "frontend_dot", nullptr,
                    kPx.At(0.5 * layout::kLevelSelectDotGap, layout::kLevelSelectDotY, kPlateZ), kPx);
    // A separate picture that starts over the first page's dot. It is 0.1 nearer than the plain
    // dots, so it covers the one it lies on.
    menu->levelSelectPageDotPageSelected =
        MakePicture(scene, "levelSelectPageDotPageSelected", "frontend_dot_selected", nullptr,
                    kPx.At(-0.5 * layout::kLevelSelectDotGap, layout::kLevelSelectDotY, kPlateZ - 0.1), kPx);
    menu->levelSelectBackButton = MakeButton(scene, "levelSelectBackButton", "frontend_button_back", nullptr,
                                             kPx.At(-400, 300, kButtonZ), kPx);

    // The loading panel under the grid, with the hourglass beside it (which waits far behind
    // everything until a level is chosen).
    SceneObject* loading = scene.CreateObject("loadingPanelParent");
    // The children below are placed relative to this object, so moving it moves the panel, text
    // and hourglass together. The text's -0.5 puts it at world depth 0.5, in front of the panel at
    // 1.
    loading->SetPosition({0, 0, kLoadingZ});
    menu->loadingPanelParent = loading;
    MakePicture(scene, "LoadingPanel", "frontend_loading_panel", loading, kPx.At(0, -262, 0), kPx);
    menu->loadingPanel3DText = scenes::MakeLabel(
        scene, "loadingPanel3DText", "", kPx(layout::kLoadingTextSize), TextAnchor::MiddleLeft, {1, 1, 1, 1},
        loading, kPx.At(layout::kLoadingTextLeft, -262, -0.5));
    // The loading panel is 240 pixels wide and ends at 120. The 48-pixel hourglass centred on 160
    // begins at 136, which leaves a gap of 16.
    menu->levelSelectHourglass =
        MakePicture(scene, "levelSelectHourglass", "frontend_hourglass", loading, kPx.At(160, -262, 0), kPx);

    menu->soundButtonPress = scenes::MakeMenuSoundObject(scene, "soundButtonPress");
    menu->soundMenuMusicB = scenes::MakeMenuMusicObject(scene, MenuMusic::kLevelSelectMusic);
    // The ring gets this scene's scale, so its pixel sizes agree with those of the buttons it goes
    // round.
    menu->focusRing = FocusRing::Make(scene, kPx.unitsPerPixel);
}
