// The input timeline of headless runs: any text is a timeline of well-formed events in time order,
// or a refusal naming its line; delivering the events never fails.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/headless/Timeline.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using engine::headless::Timeline;
using engine::headless::TimelineEvent;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<Timeline> timeline = Timeline::Parse(text, error);
    if (!timeline) {
        fuzz::Require(error.rfind("line ", 0) == 0, "a refusal names its line");
        return 0;
    }
    double last = 0;
    for (const TimelineEvent& e : timeline->events()) {
        fuzz::Require(std::isfinite(e.time) && e.time >= last, "times never go back");
        last = e.time;
        if (e.kind == TimelineEvent::Kind::KeyDown || e.kind == TimelineEvent::Kind::KeyUp)
            fuzz::Require(engine::IsKeyName(e.key), "every key has a name a key has");
        if (e.kind == TimelineEvent::Kind::Down || e.kind == TimelineEvent::Kind::Move ||
            e.kind == TimelineEvent::Kind::Up)
            fuzz::Require(e.finger >= 0 && std::isfinite(e.x) && std::isfinite(e.y), "touches are numbers");
    }
    // Delivered frame by frame into the input, as a headless run does.
    engine::Input input;
    int pauses = 0;
    for (int frame = 1; frame <= 8 && !timeline->finished(); ++frame) {
        input.BeginFrame();
        timeline->Apply(last * frame / 8, input, [&](bool) { ++pauses; });
    }
    input.BeginFrame();
    return 0;
}
