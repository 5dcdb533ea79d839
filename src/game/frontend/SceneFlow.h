// The roads between the game's scenes. Every scene change of the game goes through one of these,
// so each road does the same preparation wherever it is taken from. Immediate loads replace the
// scene at the end of the frame; asynchronous ones keep the current scene running (and drawing its
// loading screen) until the new scene is ready.
#pragma once

#include <memory>

namespace engine {
struct AsyncOperation;
}

class SceneFlow {
public:
    SceneFlow() = delete;

    // start -> main menu, asynchronous: the splash has run its course.
    static std::shared_ptr<engine::AsyncOperation> StartToMainMenu();
    // main menu -> level select, asynchronous: an open location is chosen.
    static std::shared_ptr<engine::AsyncOperation> MainMenuToLevelSelect();
    // main menu -> redirect, immediate: the first location on a fresh progression. A fresh run.
    static void MainMenuToRedirect();
    // main menu -> credits, immediate: the settings screen's information button.
    static void MainMenuToCredits();
    // level select -> play, asynchronous: a level is chosen. A fresh run.
    static std::shared_ptr<engine::AsyncOperation> LevelSelectToPlay();
    // level select -> main menu, asynchronous: back. The main menu opens on its location strip.
    static std::shared_ptr<engine::AsyncOperation> LevelSelectToMainMenu();
    // redirect -> play, asynchronous: the redirect scene's second frame.
    static std::shared_ptr<engine::AsyncOperation> RedirectToPlay();
    // play -> play, immediate: replay, try again or the next level.
    static void PlayToPlay();
    // play -> level select, immediate: the level select opens on the page of the current level.
    static void PlayToLevelSelect();
    // play -> credits, immediate: after the last level of the last location.
    static void PlayToCredits();
    // credits -> main menu, immediate: the end of the credits.
    static void CreditsToMainMenu();
};
