// Headless runs: a fixed frame step, a frozen real-time clock, scripted input and, on request, a
// software-rendered screenshot of the last frame and a recording of the run's sound.
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/Run.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/WavFile.h"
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
    // The sound recording: the mix of a loopback device, rendered after each frame for exactly the
    // time the frame took.
    engine::LoopbackAudio* loopback = nullptr;
    engine::WavStreamWriter recording;
    std::vector<std::int16_t> mix;
    if (!options.audioOut.empty()) {
        std::string why;
        auto audio = engine::OpenLoopbackAudio(why);
        if (!audio) {
            std::fprintf(stderr, "ridgeline: --audio-out: %s\n", why.c_str());
            return 1;
        }
        if (!recording.Open(options.audioOut, engine::LoopbackAudio::kChannels,
                            engine::LoopbackAudio::kRate)) {
            std::fprintf(stderr, "ridgeline: --audio-out: %s cannot be written\n", options.audioOut.c_str());
            return 1;
        }
        loopback = audio.get();
        game.UseAudio(std::move(audio));
    } else {
        // Nothing is heard: the silent backend runs every clip on the frames' own clock, so which
        // sounds play (the state lines' "sounds") does not depend on how fast the machine is.
        game.UseAudio(engine::MakeSilentAudioBackend());
    }
    auto recordFrame = [&] {
        if (!loopback) return;
        const long n = game.frameNumber();
        const std::size_t frames =
            engine::AudioFramesThrough(n, options.dt) - engine::AudioFramesThrough(n - 1, options.dt);
        mix.resize(frames * engine::LoopbackAudio::kChannels);
        loopback->Render(mix.data(), frames);
        recording.Write(mix.data(), frames);
    };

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
        // Without a window, a request for fullscreen or a window is granted as it is asked.
        engine::Screen& screen = game.context().screen;
        if (screen.fullscreenRequest)
            screen.fullscreen = *std::exchange(screen.fullscreenRequest, std::nullopt);
        recordFrame();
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
    if (loopback && !recording.Close()) {
        std::fprintf(stderr, "ridgeline: could not write the sound recording %s\n", options.audioOut.c_str());
        status = 1;
    }
    if (options.state) std::printf("%s\n", game.StateJson().c_str());
    std::fflush(stdout);
    return status;
}

}  // namespace app
