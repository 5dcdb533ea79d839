/*
 * Sets up stored progress, opens a menu scene and plays taps and keys into it, all through the
 * test's own harness, so no state is kept here between calls. A test stores progress first and
 * opens the menu afterwards, because the menu shows the values it finds in the store. Taps take
 * pixel points, which come from projecting a scene object through the camera that shows it.
 */
#include "frontend/MenuDriving.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/headless/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/storage/PreferencesStore.h"
#include "game/frontend/MenuScript_A.h"
#include "game/frontend/MenuScript_B.h"
#include "game/persistence/GlobalSettings.h"

namespace menudriving {

engine::Vector2 ScreenPointOf(const engine::SceneObject* object, const engine::Camera& camera,
                              engine::Vector2 offset) {
    const engine::Vector3 p = object->position();
    const engine::Vector3 s = camera.WorldToScreenPoint({p.x + offset.x, p.y + offset.y, p.z});
    return {s.x, s.y};
}

void StoreProgress(FrontendHarness& h, const Progress& p) {
    engine::PreferencesStore& store = h.context().preferences();
    store.SetInt("TIMES_PLAYED2", 1);
    store.SetInt("SOUND_ENABLED", 1);
    store.SetFloat("SOUND_VOLUME", 95);
    store.SetInt("LEVEL_SELECT_AUTO_MODE", 1);
    store.SetInt("SHOW_CONTROLS", 1);
    store.SetInt("MENU_PANEL_NUMBER", p.panel);
    for (int n = 1; n <= 4; ++n) {
        // Keys count from 1 and the arrays from 0: location 1 is read from index 0, so a default
        // Progress writes 1 to LEVELS_UNLOCKED_1 and 0 to the other three.
        store.SetInt("LEVELS_UNLOCKED_" + std::to_string(n), p.unlocked[static_cast<std::size_t>(n - 1)]);
        store.SetInt("LEVELS_COMPLETED_" + std::to_string(n), p.completed[static_cast<std::size_t>(n - 1)]);
    }
    store.Save();
}

namespace {

template <class Menu>
Menu& Open(FrontendHarness& h, int scene) {
    h.context().scenes.LoadNow(scene);
    h.Frames(1);
    Menu* menu = h.controller<Menu>();
    EXPECT_NE(menu, nullptr);
    return *menu;
}

}  // namespace

MenuScript_A& OpenMainMenu(FrontendHarness& h) {
    return Open<MenuScript_A>(h, GlobalSettings::SCENE_MENU_A);
}

MenuScript_B& OpenLevelSelect(FrontendHarness& h) {
    return Open<MenuScript_B>(h, GlobalSettings::SCENE_MENU_B);
}

void TapAndWait(FrontendHarness& h, engine::Vector2 at, double delay) {
    h.Tap(at.x, at.y);
    h.Frames(2);
    // Counted at 60 frames a second on top of the two above: the default 0.3 gives 18 more, 20 in
    // all, and a delay of 0 leaves just the two.
    h.Frames(static_cast<int>(delay * 60));
}

void KeyAndWait(FrontendHarness& h, const std::string& key, double delay) {
    h.Key(key);
    h.Frames(2);
    h.Frames(static_cast<int>(delay * 60));
}

std::shared_ptr<engine::AsyncOperation> HoldSceneLoad(FrontendHarness& h, int number) {
    auto op = h.context().scenes.LoadSceneAsync(number);
    // Works because a later request for a scene already loading gets this same operation back,
    // still held.
    op->allowSceneActivation = false;
    return op;
}

bool Shoot(FrontendHarness& h, const std::string& name, int width, int height) {
    std::string error;
    auto renderer = engine::headless::OffscreenRenderer::Create(width, height, error);
    if (!renderer) {
        ADD_FAILURE() << error;
        return false;
    }
    renderer->Draw(engine::BuildDrawList(*h.game().scene(), width, height));
    const auto folder = std::filesystem::path(RIDGELINE_GENERATED_ASSETS).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return renderer->SaveScreenshot((folder / (name + ".png")).string());
}

}  // namespace menudriving
