/*
 * Steps a loading text through one of two tables, where each entry gives the text to show and the
 * counter for the following step. The caller owns the timer, counter and text and passes them by
 * reference, so nothing is kept here between calls.
 */
#include "game/frontend/LoadingText.h"

#include <array>

#include "engine/render/TextLabel.h"

namespace {

struct Step {
    const char* text;
    int nextDotCount;
};

// Indexed by the step counter before the step.
constexpr std::array<Step, 4> kLoadingScreenSteps{{
    {"Loading..", 1},
    {"Loading...", 2},
    {"Loading....", 3},
    {"Loading", 0},
}};
constexpr std::array<Step, 4> kMenuSteps{{
    {"Loading.", 1},
    {"Loading..", 2},
    {"Loading...", 3},
    {"Loading....", 0},
}};

}  // namespace

void AnimateLoadingText(LoadingTextCycle cycle, float frameTime, float& animateTimer, float animateDelay,
                        int& dotCount, std::string& loadText, engine::TextLabel* textMesh) {
    animateTimer += frameTime;
    if (animateTimer > animateDelay) {
        const auto& steps = cycle == LoadingTextCycle::Menu ? kMenuSteps : kLoadingScreenSteps;
        // The counter only ever holds 0 to 3; anything else starts the cycle over.
        const Step& step =
            (dotCount >= 0 && dotCount < 4) ? steps[static_cast<std::size_t>(dotCount)] : steps[0];
        loadText = step.text;
        dotCount = step.nextDotCount;
        // Any time beyond the delay is dropped, so one call takes at most one step, however long
        // the frame was.
        animateTimer = 0;
    }
    if (textMesh) textMesh->text = loadText;
}
