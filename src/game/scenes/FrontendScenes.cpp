/*
 * Builds the splash scene and the redirect scene from flat coloured quads and text labels, without
 * any entry of the picture table. Both take a camera whose units are pixels of a 720-line screen
 * and a small loading panel. Each then creates a control object, hands its script the pieces that
 * script works on and makes the script the scene's controller.
 */
#include "game/scenes/FrontendScenes.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/frontend/MainGameRedirection.h"
#include "game/frontend/StartSceneScript.h"
#include "game/scenes/FrontendSceneParts.h"
#include "game/scenes/SceneContent.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector3;

// The splash and the redirect use a camera whose world units are the pixels of a 720-line screen.
constexpr double kScreenHalfHeight = 360;

engine::Camera& MakeScreenCamera(engine::Scene& scene, Color background) {
    return scenes::MakeMenuCamera(scene, "Main Camera", {0, 0}, kScreenHalfHeight, background);
}

// A flat coloured quad, turned by `degrees` about the view axis.
SceneObject* ColourQuad(engine::Scene& scene, const std::string& name, double w, double h, Color color,
                        SceneObject* parent, Vector3 localPosition, double degrees = 0) {
    // The tint is given to the material before the quad is made from it, so the caller's colour
    // and alpha decide how the quad looks.
    auto material = scenes::TextureMaterial("");
    material->color = color;
    SceneObject* quad = scenes::MakeQuad(scene, name, w, h, material, parent);
    quad->SetLocalPosition(localPosition);
    if (degrees != 0) quad->SetLocalEulerAngles({0, 0, degrees});
    return quad;
}

// The publisher's logo: a flame of three stacked diamonds over the name.
SceneObject* MakePublisherLogo(engine::Scene& scene) {
    SceneObject* logo = scene.CreateObject("PublisherLogo");
    // The camera looks along +z, so a smaller local depth is nearer. The diamonds at 0.3, 0.2 and
    // 0.1 therefore stack with the smallest in front, and their centres drop from 110 to 82 to
    // keep the flame heavy at its foot. The outer one, 130 wide and turned 45 degrees, reaches
    // about 92 either way, from 18 to 202.
    logo->SetPosition({0, 30, 1});
    ColourQuad(scene, "FlameOuter", 130, 130, {0.93f, 0.36f, 0.12f, 1}, logo, {0, 110, 0.3}, 45);
    ColourQuad(scene, "FlameMiddle", 84, 84, {0.98f, 0.6f, 0.16f, 1}, logo, {0, 96, 0.2}, 45);
    ColourQuad(scene, "FlameInner", 40, 40, {1.0f, 0.88f, 0.42f, 1}, logo, {0, 82, 0.1}, 45);
    scenes::MakeLabel(scene, "PublisherName", "RIDGELINE", 72, TextAnchor::MiddleCenter, {1, 0.95f, 0.88f, 1},
                      logo, {0, -40, 0});
    scenes::MakeLabel(scene, "PublisherTagline", "GAMES", 26, TextAnchor::MiddleCenter,
                      {0.98f, 0.6f, 0.16f, 1}, logo, {0, -100, 0});
    return logo;
}

// The developer's logo: a cog of two crossed squares over the name.
SceneObject* MakeDeveloperLogo(engine::Scene& scene) {
    SceneObject* logo = scene.CreateObject("DeveloperLogo");
    logo->SetPosition({0, 30, 1});
    // Two squares of equal size and colour, one turned by 45 degrees, merge into an eight-pointed
    // shape. They sit at slightly different depths so they do not share a plane, and the dark hub
    // lies in front of both.
    ColourQuad(scene, "CogSquare", 110, 110, {0.62f, 0.66f, 0.7f, 1}, logo, {0, 100, 0.3});
    ColourQuad(scene, "CogDiamond", 110, 110, {0.62f, 0.66f, 0.7f, 1}, logo, {0, 100, 0.25}, 45);
    ColourQuad(scene, "CogHub", 46, 46, {0.16f, 0.18f, 0.2f, 1}, logo, {0, 100, 0.2}, 45);
    scenes::MakeLabel(scene, "DeveloperName", "SNOWLINE", 64, TextAnchor::MiddleCenter,
                      {0.9f, 0.92f, 0.94f, 1}, logo, {0, -40, 0});
    scenes::MakeLabel(scene, "DeveloperTagline", "STUDIO", 24, TextAnchor::MiddleCenter,
                      {0.62f, 0.66f, 0.7f, 1}, logo, {0, -100, 0});
    return logo;
}

// A dark panel with a "Loading" text; the text grows to the right as its dots are added.
SceneObject* MakeLoadingPanel(engine::Scene& scene, const std::string& text, SceneObject*& textObject) {
    SceneObject* panel = scene.CreateObject("LoadingPanel");
    // Depth 0.5 puts the panel in front of the logos, whose pieces lie between 1 and 1.3. Its own
    // background is at 0.6, behind the text at 0.5.
    panel->SetPosition({0, 0, 0.5});
    ColourQuad(scene, "LoadingPanelBackground", 150, 44, {0, 0, 0, 0.55f}, panel, {0, 0, 0.1});
    // The left edge of the text is held at -52, which is 23 units inside a panel reaching from -75
    // to 75, so added dots do not shift the word. The label goes back through the reference
    // parameter because the scripts need it apart from the panel.
    textObject = scenes::MakeLabel(scene, "LoadingPanelText", text, 24, TextAnchor::MiddleLeft, {1, 1, 1, 1},
                                   panel, {-52, 0, 0});
    return panel;
}

}  // namespace

void BuildStartScene(engine::Scene& scene) {
    engine::Camera& camera = MakeScreenCamera(scene, {0.07f, 0.05f, 0.09f, 1});
    // Both logos are placed at the same point and would overlap if shown together, so the script
    // is given each as a separate object.
    SceneObject* publisher = MakePublisherLogo(scene);
    SceneObject* developer = MakeDeveloperLogo(scene);
    SceneObject* loadingText = nullptr;
    SceneObject* panel = MakeLoadingPanel(scene, "Loading.", loadingText);

    SceneObject* control = scene.CreateObject("StartSceneControl");
    auto* script = control->AddComponent<StartSceneScript>();
    script->emberfoxLogo = publisher;
    script->gritworksLogo = developer;
    script->loadingPanelParent = panel;
    script->loadingPanel3DText = loadingText;
    script->mainCamera = &camera;
    scene.SetController(script);
}

void BuildRedirectScene(engine::Scene& scene) {
    MakeScreenCamera(scene, {0.1f, 0.14f, 0.22f, 1});
    SceneObject* loadingText = nullptr;
    // The returned panel is not kept, because this script is handed just the text. The panel
    // itself stays in the scene.
    MakeLoadingPanel(scene, "Loading.", loadingText);

    SceneObject* control = scene.CreateObject("RedirectControl");
    auto* script = control->AddComponent<MainGameRedirection>();
    script->loadingPanel3DText = loadingText;
    scene.SetController(script);
}
