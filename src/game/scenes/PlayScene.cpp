#include "game/scenes/PlayScene.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelSetup.h"
#include "game/level/MovingObjects.h"
#include "game/level/PickupEffects.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/scenes/EndgamePanel.h"
#include "game/scenes/PlaySounds.h"
#include "game/scenes/SceneContent.h"
#include "game/tricks/TrickTipKeys.h"

namespace {

using engine::Vector3;
using scenes::MakeQuad;
using scenes::MakeText;
using scenes::TextureMaterial;

// Templates are kept far behind the camera, where they are neither drawn nor hit.
constexpr double kTemplateZ = -9999999;
// A template that must keep its own depth waits this far to the side instead.
constexpr double kFarAside = -99999;

// The moving objects' quads, in world units (the pictures' layouts are the art generator's).
constexpr double kBoulderQuad = 5.6;
constexpr double kCarQuad = 20, kWheelQuad = 2.72, kWheelZ = -0.62;
constexpr double kSawQuad = 8;
constexpr double kBarrelQuadW = 7.55, kBarrelQuadH = 10;
constexpr double kHangerQuadW = 8, kHangerQuadH = 3.4;
// The whale spout: the game puts it 7.3 above the top of its whale's cell, which lies under the
// ice; its picture hangs from there down to that cell's top edge, so the water rises from the
// whale's blowhole through the ice and into the air.
constexpr double kSpoutQuadW = 8, kSpoutQuadH = 12, kSpoutBelowOrigin = 7.3;
constexpr double kWhaleQuad = 14;

engine::SceneObject* MakeTemplate(engine::Scene& scene, const std::string& name, double w, double h,
                                  const std::string& texture, engine::SceneObject* root) {
    engine::SceneObject* o = MakeQuad(scene, name, w, h, TextureMaterial(texture), root);
    o->SetLocalPosition({0, 0, 0});
    return o;
}

// Copies of each burst made with the scene, before play, so the bursts of a run make no objects.
// When more play at once (a row of tokens taken at speed), the extra copies join them when they end.
constexpr int kBurstsReady = 3;

// A burst of small copies of a pickup's picture, tinted; the game plays copies of it.
engine::SceneObject* MakeBurstTemplate(engine::Scene& scene, const std::string& name,
                                       const std::string& texture, const engine::Color& tint,
                                       engine::SceneObject* root) {
    engine::SceneObject* o = scene.CreateObject(name, root);
    o->SetLocalPosition({0, 0, 0});
    auto* burst = o->AddComponent<PickupBurst>();
    burst->material = TextureMaterial(texture);
    burst->material->color = tint;
    return o;
}

// A box collider of the object's drawn shape, deep enough along the view axis that the ray from
// the rider's board (a little in front of the terrain) starts inside it or runs into it.
void AddBoxCollider(engine::SceneObject* o, double centerX, double centerY, double width, double height) {
    engine::Collider& c = o->AddCollider();
    c.kind = engine::Collider::Kind::Box;
    c.center = {centerX, centerY, 0};
    c.size = {width, height, 2};
}

// Snow thrown out where a boulder breaks: small snowballs flying apart.
engine::SceneObject* MakeSnowballBurst(engine::Scene& scene, engine::SceneObject* root) {
    engine::SceneObject* o = MakeBurstTemplate(scene, "SnowballBurst", "boulder", {1, 1, 1, 1}, root);
    auto* burst = o->GetComponent<PickupBurst>();
    burst->sparkCount = 10;
    burst->sparkSize = 1.8;
    burst->speed = 20;
    burst->gravity = 45;
    burst->lifetime = 0.7;
    return o;
}

// The templates of the level's moving objects, each with its behaviour and a collider of its drawn
// shape where the rider's touch is tested by ray.
void MakeHazardTemplates(engine::Scene& scene, LevelSetup& level, engine::SceneObject* templates) {
    level.boulderMaster = MakeTemplate(scene, "Boulder", kBoulderQuad, kBoulderQuad, "boulder", templates);
    level.boulderMaster->AddComponent<Boulder>();

    level.carMaster = MakeTemplate(scene, "PoliceCar", kCarQuad, kCarQuad, "police_car", templates);
    level.carMaster->AddComponent<Car>();
    // From the bottom of the wheels to the light bar, bumper to bumper.
    AddBoxCollider(level.carMaster, 0.1, 0.525, 18.8, 7.75);
    // The wheels are cloned where their template stands, and keep its depth: just in front of the
    // car's body. The template itself waits far to the side.
    level.wheelMaster =
        MakeQuad(scene, "PoliceWheel", kWheelQuad, kWheelQuad, TextureMaterial("police_wheel"));
    level.wheelMaster->SetPosition({kFarAside, kFarAside, kWheelZ});

    level.sawBladeMaster = MakeTemplate(scene, "SawBlade", kSawQuad, kSawQuad, "saw_blade", templates);
    level.sawBladeMaster->AddComponent<SawScript>();
    // The box turns with the blade: its corners reach the tips of the teeth.
    AddBoxCollider(level.sawBladeMaster, 0, 0, kSawQuad * 0.65, kSawQuad * 0.65);

    level.flamingBarrelMaster =
        MakeTemplate(scene, "FlamingBarrel", kBarrelQuadW, kBarrelQuadH, "flaming_barrel", templates);
    level.flamingBarrelMaster->AddComponent<AnimatingObject>()->animationFrames = {0, 1, 2, 3};

    level.cliffHangerMaster =
        MakeTemplate(scene, "CliffHanger", kHangerQuadW, kHangerQuadH, "cliff_hanger", templates);
    level.cliffHangerMaster->AddComponent<CliffHangerScript>();
    AddBoxCollider(level.cliffHangerMaster, 0, 0.1, kHangerQuadW * 0.86, kHangerQuadH * 0.85);

    level.whaleSpoutMaster =
        MakeTemplate(scene, "WhaleSpout", kSpoutQuadW, kSpoutQuadH, "whale_spout", templates);
    level.whaleSpoutMaster->AddComponent<WhaleSpoutScript>();
    engine::Mesh& spoutQuad = *level.whaleSpoutMaster->meshRenderer()->mesh;
    for (glm::vec3& v : spoutQuad.vertices)
        v.y += static_cast<float>(kSpoutQuadH / 2 - kSpoutBelowOrigin);
    spoutQuad.RecalculateBounds();

    level.whaleJumpMaster = MakeTemplate(scene, "WhaleJump", kWhaleQuad, kWhaleQuad, "whale_jump", templates);
    level.whaleJumpMaster->AddComponent<WhaleJumpScript>();
    // The body from snout to the root of the tail, back to belly.
    AddBoxCollider(level.whaleJumpMaster, -0.4, -0.15, 10.8, 6.3);
}
}  // namespace

void BuildPlayScene(engine::Scene& scene) {
    engine::Context& ctx = scene.context();
    const int location = std::clamp(GlobalSettings::levelSelectCurrentLocationNumber, 1, 4);
    const std::string loc = std::to_string(location);

    // Camera, with the background picture at the far end of its view.
    engine::SceneObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetPosition({0, 0, -10});
    engine::Camera& camera = cameraObject->AddCamera();
    camera.orthographicSize = 22.5;
    camera.nearClipPlane = 0.3;
    camera.farClipPlane = 1000;
    camera.backgroundColor = {0.55f, 0.72f, 0.9f, 1};
    camera.SetPixelSize(ctx.screen.width, ctx.screen.height);
    auto backgroundMaterial = TextureMaterial("");
    engine::SceneObject* background = MakeQuad(scene, "Background", 1, 1, backgroundMaterial, cameraObject);
    background->SetLocalPosition({0, 0, 900});
    background->AddComponent<scenes::CoverCameraView>(&camera);

    // The parallax layer between the background and the terrain.
    engine::SceneObject* midground =
        MakeQuad(scene, "MidgroundLayer", 240, 60, TextureMaterial("location" + loc + "_midground"));
    midground->SetPosition({0, -10, 100});

    // Object templates for the level loader.
    engine::SceneObject* templates = scene.CreateObject("Templates");
    templates->SetPosition({0, 0, kTemplateZ});
    engine::SceneObject* controlObject = scene.CreateObject("GameControl");
    auto* level = controlObject->AddComponent<LevelSetup>();
    level->tokenLIFE = MakeTemplate(scene, "Token", 4, 4, "token", templates);
    level->tokenLIFE->AddComponent<TokenRotationScript>();
    level->starMaster = MakeTemplate(scene, "Star", 4, 4, "star", templates);
    level->starMaster->AddComponent<StarRotationScript>();
    level->arrowMaster = MakeTemplate(scene, "BoostArrow", 5, 5, "boost_arrow", templates);
    level->arrowMaster->AddComponent<ArrowRotationScript>();
    MakeHazardTemplates(scene, *level, templates);
    level->tileMaterial = TextureMaterial("", "Transparent/Diffuse");
    level->backgroundMaterial = backgroundMaterial;
    level->Initialise();

    // The rider: a 10 x 10 quad showing one frame of its sheet, with its three collision points.
    auto skaterMaterial = TextureMaterial("");
    engine::SceneObject* skater = MakeQuad(scene, "Skater", 10, 10, skaterMaterial);
    skater->SetPosition({32, -7.9, -0.5});
    scene.CreateObject("MidPoint", skater)->SetLocalPosition({0, -4.3, 0});
    scene.CreateObject("HeadPoint", skater)->SetLocalPosition({0, 3.8, 0});
    scene.CreateObject("LeftPoint", skater)->SetLocalPosition({-2.5, -4.3, 0});
    // The ghost rider: the same quad, translucent, out of sight until a ghost plays (it has no
    // collider and nothing in play looks at it).
    auto ghostMaterial = TextureMaterial("");
    ghostMaterial->color = {1, 1, 1, 0.45f};
    engine::SceneObject* ghost = MakeQuad(scene, "GhostSkater", 10, 10, ghostMaterial);
    ghost->SetPosition({0, 0, kTemplateZ});

    // The in-game screen rides with the camera.
    engine::SceneObject* gui = scene.CreateObject("InGameGui");
    gui->SetPosition({0, 0, 0});
    const engine::Color white{1, 1, 1, 1};
    auto* control = controlObject->AddComponent<SkaterControl>();
    SkaterControl& sc = *control;
    sc.theSkater = skater;
    sc.theGhostSkater = ghost;
    sc.mainCamera = cameraObject;
    sc.mainCameraActualCamera = &camera;
    sc.levelSetupScript = level;
    sc.inGameGuiParent = gui;
    sc.midgroundLayer = midground;
    sc.animation.skaterFrames = skaterMaterial;
    sc.sprites.inGameGuiAtlasMaterial = TextureMaterial("ingame_gui_atlas");
    sc.ghost.ghostSkaterFrames = ghostMaterial;
    sc.pickups.tokenEmitter = MakeBurstTemplate(scene, "TokenBurst", "token", {1, 0.9f, 0.4f, 1}, templates);
    sc.pickups.starEmitter = MakeBurstTemplate(scene, "StarBurst", "star", {1, 1, 1, 1}, templates);
    sc.pickups.boostEmitter = MakeBurstTemplate(scene, "BoostBurst", "star", {0.5f, 0.9f, 1, 1}, templates);
    sc.hazards.movingObjectBasePoint = scene.CreateObject("MovingObjectBasePoint");
    sc.hazards.snowballEmitter = MakeSnowballBurst(scene, templates);

    sc.hud.GUI_lives3DText = MakeText(scene, "GUI_lives", 2.2, engine::TextAnchor::UpperLeft, white, gui);
    sc.hud.GUI_lives3DText->SetLocalPosition({-30, 21.5, -1});
    sc.hud.GUI_tricks3DText = MakeText(scene, "GUI_tricks", 2.0, engine::TextAnchor::UpperLeft, white, gui);
    sc.hud.GUI_tricks3DText->SetLocalPosition({-25, 21.5, -1});
    sc.hud.GUI_score3DText = MakeText(scene, "GUI_score", 2.2, engine::TextAnchor::UpperRight, white, gui);
    sc.hud.GUI_score3DText->SetLocalPosition({36, 21.5, -1});
    sc.hud.GUI_tokens3DText = MakeText(scene, "GUI_tokens", 2.2, engine::TextAnchor::UpperRight, white, gui);
    sc.hud.GUI_tokens3DText->SetLocalPosition({36, 18.5, -1});
    // What the ghost switch has just turned to, for a moment, under the score line.
    sc.ghost.GUI_ghostModeText =
        MakeText(scene, "GUI_ghostMode", 1.8, engine::TextAnchor::UpperCenter, white, gui);
    sc.ghost.GUI_ghostModeText->SetLocalPosition({0, 21.5, -1});
    sc.ghost.ghostModeTextMesh = sc.ghost.GUI_ghostModeText->textLabel();
    sc.hud.livesTextMesh = sc.hud.GUI_lives3DText->textLabel();
    sc.hud.tricksTextMesh = sc.hud.GUI_tricks3DText->textLabel();
    sc.hud.scoreTextMesh = sc.hud.GUI_score3DText->textLabel();
    sc.hud.tokensTextMesh = sc.hud.GUI_tokens3DText->textLabel();

    const engine::Color orange{1, 0.5f, 0, 1}, brown{0.4f, 0.2f, 0, 1};
    sc.hud.GUI_levelInfoShadow =
        MakeText(scene, "GUI_levelInfoShadow", 4.0, engine::TextAnchor::MiddleCenter, brown, gui);
    sc.hud.GUI_levelInfoShadow->SetLocalPosition({0.3, 7.7, -1.0});
    sc.hud.GUI_levelInfo =
        MakeText(scene, "GUI_levelInfo", 4.0, engine::TextAnchor::MiddleCenter, orange, gui);
    sc.hud.GUI_levelInfo->SetLocalPosition({0, 8, -1.1});
    // The smaller lines hang from just under the caption, so a finish with several achievements
    // grows downward instead of spreading over the caption.
    sc.hud.GUI_levelInfoSmallerShadow =
        MakeText(scene, "GUI_levelInfoSmallerShadow", 2.4, engine::TextAnchor::UpperCenter, brown, gui);
    sc.hud.GUI_levelInfoSmallerShadow->SetLocalPosition({0.2, 5.4, -1.0});
    sc.hud.GUI_levelInfoSmaller =
        MakeText(scene, "GUI_levelInfoSmaller", 2.4, engine::TextAnchor::UpperCenter, orange, gui);
    sc.hud.GUI_levelInfoSmaller->SetLocalPosition({0, 5.6, -1.1});
    sc.hud.levelInfoText = sc.hud.GUI_levelInfo->textLabel();
    sc.hud.levelInfoShadowText = sc.hud.GUI_levelInfoShadow->textLabel();
    sc.hud.levelInfoSmallerText = sc.hud.GUI_levelInfoSmaller->textLabel();
    sc.hud.levelInfoSmallerShadowText = sc.hud.GUI_levelInfoSmallerShadow->textLabel();

    // The menu panel and the trick-tip panel.
    engine::SceneObject* menu = scene.CreateObject("EndgameMenu");
    menu->SetPosition({0, 0, 0});
    sc.endgameMenuParent = menu;
    BuildEndgamePanel(scene, sc, menu);
    constexpr double kTipWidth = 60, kTipHeight = 30;
    sc.trickTipBackground = MakeQuad(scene, "TrickTipBackground", kTipWidth, kTipHeight, TextureMaterial(""));
    sc.trickTipBackground->SetPosition({0, 0, -3.6});
    // The tip's keyboard line, in the bar its picture leaves for it (picture pixels to the quad's
    // world units), just in front of the picture.
    const double unit = kTipWidth / tipkeys::kPictureWidth;
    engine::SceneObject* keys =
        MakeText(scene, "TrickTipKeys", tipkeys::kTextLineHeight * unit, engine::TextAnchor::MiddleLeft,
                 {0.95f, 0.96f, 0.98f, 1}, sc.trickTipBackground);
    keys->SetLocalPosition({(tipkeys::kTextLeft - tipkeys::kPictureWidth / 2) * unit,
                            (tipkeys::kPictureHeight / 2 - tipkeys::kTextMiddle) * unit, -0.05});
    keys->textLabel()->wrapWidth = tipkeys::kTextWidth * unit;
    sc.tips.trickTipKeysText = keys->textLabel();

    BuildPlaySounds(scene, sc.sounds, location);
    scene.SetController(control);

    // Bursts ready for the pickups and boulders a run meets in quick succession.
    for (engine::SceneObject* emitter : {sc.pickups.tokenEmitter, sc.pickups.starEmitter,
                                         sc.pickups.boostEmitter, sc.hazards.snowballEmitter})
        emitter->GetComponent<PickupBurst>()->KeepCopiesReady(kBurstsReady);
}
