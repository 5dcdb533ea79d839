/*
 * Turns a text script into a checked list of timed events and replays it against a frame clock.
 * Parse works line by line and gives up at the first bad one, so a Timeline it returns holds
 * events whose times never decrease. Apply relies on that order: it walks forward from next_ and
 * stops at the first event still in the future. Touches, keys and the wheel go into Input's queue,
 * while pause and resume call back at once.
 */
#include "engine/headless/Timeline.h"

#include "engine/input/KeyNames.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::headless {

namespace {

// Splits on runs of white space, so a carriage return before the newline vanishes too. The views
// point into the text of `line` and are valid only as long as it is.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole field must be a number: "1.5s" fails because from_chars stops before the end.
// from_chars also accepts "inf" and "nan", which the isfinite test turns away.
bool ParseNumber(std::string_view s, double& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A number too large for an int fails through `ec`, and "1.5" fails because parsing stops at the
// point.
bool ParseFinger(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Built by appending: GCC 12 at -O3 misreads "'" + std::string(s), an insert at the front, as an
// overlapping copy (-Werror=restrict).
std::string Quote(std::string_view s) {
    std::string q(1, '\'');
    q += s;
    q += '\'';
    return q;
}

}  // namespace

std::optional<Timeline> Timeline::Parse(std::string_view text, std::string& error) {
    Timeline timeline;
    int lineNumber = 0;
    double lastTime = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // Without another newline the line above took all the remaining text, and the empty view
        // ends the loop. A final newline adds no extra line.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNumber;

        const std::vector<std::string_view> f = Fields(line);
        if (f.empty() || f[0][0] == '#') continue;

        TimelineEvent e;
        e.line = lineNumber;
        if (!ParseNumber(f[0], e.time) || e.time < 0)
            return fail("bad time " + Quote(f[0]) + " (seconds from the start, 0 or more)");
        // Equal times are allowed and keep their order in the script. A time that went back would
        // sit behind a later one in the list, and Apply would deliver it late.
        if (e.time < lastTime)
            return fail("time " + std::string(f[0]) + " is before the time of the line above");
        if (f.size() < 2) return fail("an event is missing after the time");

        const std::string_view verb = f[1];
        if (verb == "down" || verb == "move" || verb == "up") {
            if (f.size() != 5)
                return fail(Quote(verb) + " takes a finger, x and y: <seconds> " + std::string(verb) +
                            " <finger> <x> <y>");
            e.kind = verb == "down"   ? TimelineEvent::Kind::Down
                     : verb == "move" ? TimelineEvent::Kind::Move
                                      : TimelineEvent::Kind::Up;
            if (!ParseFinger(f[2], e.finger))
                return fail("bad finger " + Quote(f[2]) + " (a whole number, 0 or more)");
            if (!ParseNumber(f[3], e.x)) return fail("bad x " + Quote(f[3]));
            if (!ParseNumber(f[4], e.y)) return fail("bad y " + Quote(f[4]));
        } else if (verb == "key") {
            if (f.size() != 4) return fail("'key' takes a name and down or up: <seconds> key <name> down|up");
            if (f[3] == "down")
                e.kind = TimelineEvent::Kind::KeyDown;
            else if (f[3] == "up")
                e.kind = TimelineEvent::Kind::KeyUp;
            else
                return fail("a key goes down or up, not " + Quote(f[3]));
            // The engine's key names are lower case with spaces ("left shift").
            for (char c : f[2])
                e.key.push_back(c == '_' ? ' '
                                         : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            // The name is checked after conversion, so "Left_Shift" is looked up as "left shift".
            // The error shows spaces as '_' again, the way a script has to spell them.
            if (!IsKeyName(e.key)) return fail(NotAKeyName(e.key, '_'));
        } else if (verb == "wheel") {
            if (f.size() != 3) return fail("'wheel' takes the notches turned: <seconds> wheel <notches>");
            e.kind = TimelineEvent::Kind::Wheel;
            if (!ParseNumber(f[2], e.x)) return fail("bad notches " + Quote(f[2]));
        } else if (verb == "pause" || verb == "resume") {
            if (f.size() != 2) return fail(Quote(verb) + " takes nothing after it");
            e.kind = verb == "pause" ? TimelineEvent::Kind::Pause : TimelineEvent::Kind::Resume;
        } else {
            return fail("unknown event " + Quote(verb) + " (down, move, up, key, wheel, pause or resume)");
        }
        lastTime = e.time;
        timeline.events_.push_back(std::move(e));
    }
    return timeline;
}

void Timeline::Apply(double now, Input& input, const std::function<void(bool paused)>& onPause) {
    // The index moves on before delivery, so each event goes out once. Ten steps of 0.1 sum to
    // just under 1, and the tolerance still delivers an event timed at 1 in that frame.
    while (next_ < events_.size() && events_[next_].time <= now + kTimeTolerance) {
        const TimelineEvent& e = events_[next_++];
        switch (e.kind) {
            case TimelineEvent::Kind::Down:
                input.FingerDown(e.finger, e.x, e.y);
                break;
            case TimelineEvent::Kind::Move:
                input.FingerMove(e.finger, e.x, e.y);
                break;
            case TimelineEvent::Kind::Up:
                input.FingerUp(e.finger, e.x, e.y);
                break;
            case TimelineEvent::Kind::KeyDown:
                input.KeyDown(e.key);
                break;
            case TimelineEvent::Kind::KeyUp:
                input.KeyUp(e.key);
                break;
            case TimelineEvent::Kind::Wheel:
                input.MouseWheel(e.x);
                break;
            case TimelineEvent::Kind::Pause:
                // Without a callback nothing is called, but the event still counts as delivered.
                if (onPause) onPause(true);
                break;
            case TimelineEvent::Kind::Resume:
                if (onPause) onPause(false);
                break;
        }
    }
}

}  // namespace engine::headless
