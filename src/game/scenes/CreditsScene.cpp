// The credits' content. Its camera shows 50 pixels of a 720-line screen per world unit
// (orthographic size 7.2): the 41 lines of the credits, 0.7 units apart, scroll past in the 41 s
// the credits scroll for at 0.7 units a second, so the last line ends up where the first began.
#include "game/scenes/CreditsScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/CreditsText.h"
#include "game/frontend/EndGameScript.h"
#include "game/frontend/MenuMusic.h"
#include "game/scenes/FrontendSceneParts.h"

namespace {

using engine::SceneObject;
using engine::TextAnchor;

constexpr double kOrthographicSize = 7.2;
// Orthographic size is half the view's height, so it is divided by half of the 720 lines: 7.2 /
// 360 = 0.02 units to a pixel.
const scenes::Pixels kPx{kOrthographicSize / 360};
constexpr double kBackgroundZ = 8, kShadowZ = 0.1;
constexpr double kTitleY = 2.4, kTitleSize = 1.12;
// Size times spacing gives the line step, 0.5 * 1.4 = 0.7 units; changing either one alters how
// far the text must scroll.
constexpr double kBodyTop = 1.2, kBodySize = 0.5, kBodyLineSpacing = 1.4;
constexpr double kShadowOffset = 0.05;
const engine::Color kTitleColour{1, 0.83f, 0.32f, 1};

}  // namespace

void BuildCreditsScene(engine::Scene& scene) {
    SceneObject* control = scene.CreateObject("EndGameControl");
    auto* script = control->AddComponent<EndGameScript>();
    scene.SetController(script);

    // Centred on y 0, the view reaches from -7.2 to 7.2, so the title and about the first 12 body
    // lines (8.4 / 0.7) show before any scrolling.
    engine::Camera& camera =
        scenes::MakeMenuCamera(scene, "Main Camera", {0, 0}, kOrthographicSize, {0.03f, 0.04f, 0.1f, 1});
    script->mainCamera = &camera;
    script->endgameBackground = scenes::MakePicture(scene, "endgameBackground", "credits_background", nullptr,
                                                    {0, 0, kBackgroundZ}, kPx);

    // The labels' positions are relative to this parent, so moving it carries them all together.
    // Its z of 5 keeps them between the backdrop at 8 and the hourglass at 2.
    SceneObject* scrolling = scene.CreateObject("scrollingTextParent");
    scrolling->SetPosition({0, 0, 5});
    script->scrollingTextParent = scrolling;
    const auto text = [&](const char* name, double size, TextAnchor anchor, engine::Color colour, double x,
                          double y, double z) {
        SceneObject* o = scenes::MakeLabel(scene, name, "", size, anchor, colour, scrolling, {x, y, z});
        o->textLabel()->alignment = engine::TextAlignment::Center;
        o->textLabel()->lineSpacing = kBodyLineSpacing;
        return o;
    };
    // The title's shadow is offset twice as far as the body's, 0.1 against 0.05, as its letters
    // are about twice the size.
    script->textTitleShadow = text("textTitleShadow", kTitleSize, TextAnchor::MiddleCenter, {0, 0, 0, 1},
                                   kShadowOffset * 2, kTitleY - kShadowOffset * 2, kShadowZ);
    script->textTitle = text("textTitle", kTitleSize, TextAnchor::MiddleCenter, kTitleColour, 0, kTitleY, 0);
    script->textTitle->textLabel()->text = credits::kTitle;
    // Anchored by its upper edge, the body grows downwards from kBodyTop however many lines it
    // has.
    script->textBodyShadow = text("textBodyShadow", kBodySize, TextAnchor::UpperCenter, {0, 0, 0, 1},
                                  kShadowOffset, kBodyTop - kShadowOffset, kShadowZ);
    script->textBody = text("textBody", kBodySize, TextAnchor::UpperCenter, {1, 1, 1, 1}, 0, kBodyTop, 0);
    // Same place, size and spacing as the body, slightly in front: a heading meets its row only if
    // both texts have equally many lines above it.
    script->textBodyHeadings =
        text("textBodyHeadings", kBodySize, TextAnchor::UpperCenter, kTitleColour, 0, kBodyTop, -0.05);

    // Not under the scrolling parent, so it stays mid-screen while the text moves.
    script->loadingHourglass =
        scenes::MakePicture(scene, "loadingHourglass", "frontend_hourglass", nullptr, {0, 0, 2}, kPx);
    script->soundButtonPress = scenes::MakeMenuSoundObject(scene, "soundButtonPress");
    script->soundMenuMusic = scenes::MakeMenuMusicObject(scene, MenuMusic::kMainMenuMusic);
}
