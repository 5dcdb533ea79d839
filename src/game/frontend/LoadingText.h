// The animated "Loading" text of the loading screens. Each screen keeps its own timer, delay, step
// counter and text, and runs one step of the animation per frame.
#pragma once

#include <string>

namespace engine {
struct TextLabel;
}

enum class LoadingTextCycle {
    // The splash and the redirect screen: "Loading.." "Loading..." "Loading...." "Loading" and round
    // again (their text starts as "Loading.").
    LoadingScreen,
    // The main menu and the level select while play loads: "Loading." "Loading.." "Loading..."
    // "Loading...." and round again.
    Menu,
};

// One frame of the animation: counts `frameTime` into `animateTimer`; once the timer has passed
// `animateDelay` the text moves on by one step of the cycle and the timer starts again from 0. The
// text is put on `textMesh` (when there is one) every frame.
void AnimateLoadingText(LoadingTextCycle cycle, float frameTime, float& animateTimer, float animateDelay,
                        int& dotCount, std::string& loadText, engine::TextLabel* textMesh);
