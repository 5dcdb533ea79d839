// Headless runs: a fixed frame step, a frozen real-time clock, scripted input and, on request, a
// software-rendered screenshot of the last frame.
#include <cstdio>
#include <optional>

#include "app/Game.h"
#include "app/Run.h"
#include "engine/core/Scene.h"
#include "engine/headless/OffscreenRenderer.h"
#include "engine/headless/Timeline.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Files.h"

namespace app {

int RunHeadless(const Options& options) {
    std::optional<engine::headless::Timeline> timeline;
    if (!options.inputFile.empty()) {
        std::string text, error;
        if (!engine::ReadRegularFile(options.inputFile, kLargestInputFile, text, error)) {
            std::fprintf(stderr, "ridgeline: %s: %s\n", options.inputFile.c_str(), error.c_str());
            return 2;
        }
        timeline = engine::headless::Timeline::Parse(text, error);
        if (!timeline) {
            std::fprintf(stderr, "ridgeline: %s: %s\n", options.inputFile.c_str(), error.c_str());
            return 2;
        }
    }

    Game game(options);
    std::string error;
    if (!game.Boot(error)) {
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 2;
    }

    for (long i = 0; i < options.frames; ++i) {
        // Events are delivered to the first frame whose clock reaches their time.
        const double frameEnd = (game.frameNumber() + 1) * options.dt;
        if (timeline)
            timeline->Apply(frameEnd + 1e-9, game.context().input,
                            [&](bool paused) { game.ApplicationPause(paused); });
        game.Frame(options.dt, 0.0);
        if (options.trace) std::printf("%s\n", game.StateJson().c_str());
        if (game.context().quitRequested) break;
    }

    int status = 0;
    if (!options.screenshot.empty()) {
        std::string why;
        auto renderer =
            engine::headless::OffscreenRenderer::Create(options.screenWidth, options.screenHeight, why);
        if (renderer) {
            if (engine::Scene* scene = game.scene())
                renderer->Draw(engine::BuildDrawList(*scene, options.screenWidth, options.screenHeight));
        } else {
            std::fprintf(stderr, "ridgeline: %s\n", why.c_str());
        }
        if (!renderer || !renderer->SaveScreenshot(options.screenshot)) {
            std::fprintf(stderr, "ridgeline: could not write the screenshot %s\n",
                         options.screenshot.c_str());
            status = 1;
        }
    }
    if (options.state) std::printf("%s\n", game.StateJson().c_str());
    std::fflush(stdout);
    return status;
}

}  // namespace app
