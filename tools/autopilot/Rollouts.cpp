/*
 * Plays a level once per policy, with one forked child process for each, and gathers the results
 * through one block of shared memory. A child rides its own copy of the session in `Ride`, writes
 * into its own slot, reports to the tally and exits. The parent forks them all, waits on the
 * tally, and only then turns the slots into `Rollout` values. Since a fork shares nothing else
 * back, whatever a child learns has to be in its slot before it reports.
 */
#include "Rollouts.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Copies.h"
#include "game/persistence/GlobalSettings.h"

namespace autopilot {

namespace {

constexpr int kMaxDecisions = 16384;
constexpr int kMaxStretches = 8192;
// A trick tip is closed by a tap every this many frames until it goes (the first one of a play
// waits a while before it listens).
constexpr int kTipTapEvery = 6;
constexpr int kFramesBetweenPushes = 12;

// `Ride` picks entries 0 and 4 by position, so their order matters; other reasons are found by
// text in `EndIndex`.
const char* const kEnds[] = {"finished", "crashed", "ground a rail before the grind tip could show",
                             "ran out of time", "took more taps than a run can record"};

// Fixed arrays instead of vectors: heap memory a child allocates would be invisible to the parent.
struct Slot {
    Report report;
    int tips;
    int ended;
    int decisions;
    Decision decision[kMaxDecisions];
    float pointsAt[kMaxStretches];
};

// `slots` is declared with one element but runs on past the struct, into space `RunRollouts`
// allocates for the remaining policies.
struct Block {
    Tally tally;
    Slot slots[1];
};

int EndIndex(const char* why) {
    for (int i = 0; i < static_cast<int>(std::size(kEnds)); ++i)
        if (std::strcmp(kEnds[i], why) == 0) return i;
    return 0;
}

void Ride(Session& session, const Goal& goal, const Policy& policy, double maxSeconds, Slot& out) {
    std::fill(out.pointsAt, out.pointsAt + kMaxStretches, 0.0f);
    out.tips = 0;
    out.decisions = 0;
    // Far enough in the past that a first tap or push at frame 0 is due at once: 0 - (-1000) =
    // 1000.
    long lastTap = -1000, lastPush = -1000;
    Reading r = session.Read();
    const char* ended = nullptr;
    for (;;) {
        if (r.state == kStateFinished) {
            ended = kEnds[0];
            break;
        }
        Report now;
        now.reading = r;
        now.customGrind = GlobalSettings::customGrind;
        if (const char* why = WhyNoProof(now, out.tips, goal, maxSeconds)) {
            ended = why;
            break;
        }
        const long frame = session.frame();
        Action action = Action::Nothing;
        if (r.state == kStateTrickTip) {
            if (frame - lastTap >= kTipTapEvery) action = Action::CloseTip;
        } else if (r.state == kStatePlaying && r.move != kMoveSlamming) {
            const bool rolling = r.move == kMoveRolling;
            // A due push wins over a due trick on the same frame. The two keep separate clocks, so
            // a push does not delay the next trick.
            if (policy.pushBelow > 0 && rolling && r.vx < policy.pushBelow &&
                frame - lastPush >= kFramesBetweenPushes)
                action = Action::Push;
            else if (policy.tapEvery > 0 && frame - lastTap >= policy.tapEvery &&
                     (policy.groundTaps || !rolling))
                action = Action::Trick;
        }
        if (action != Action::Nothing) {
            if (out.decisions == kMaxDecisions) {
                ended = kEnds[4];
                break;
            }
            out.decision[out.decisions++] = {frame, action};
            (action == Action::Push ? lastPush : lastTap) = frame;
        }
        const int stateBefore = r.state;
        session.Act(action);
        session.Frame();
        r = session.Read();
        // Counts only the change into the tip state, so a tip that stays up for many frames counts
        // once.
        if (r.state == kStateTrickTip && stateBefore != kStateTrickTip) ++out.tips;
        // A tap the tip did not listen to yet is left out of the run.
        if (action == Action::CloseTip && r.state == kStateTrickTip) --out.decisions;
        // With cells of 10 units, x = 37 falls in stretch 3; a negative x goes to stretch 0 and
        // anything past the end to the last one.
        const long stretch =
            std::clamp(static_cast<long>(std::floor(r.x / kStretch)), 0L, long{kMaxStretches - 1});
        out.pointsAt[stretch] = std::max(out.pointsAt[stretch], static_cast<float>(r.score));
    }
    out.report = ReadReport(session, goal);
    out.ended = EndIndex(ended);
}

}  // namespace

std::vector<Policy> StandardPolicies() {
    // Two policies without tricks, then 4 x 2 x 2 = 16 combinations, 18 in all.
    std::vector<Policy> out{{0, true, 0}, {0, true, 45}};
    for (int every : {4, 6, 8, 12})
        for (bool ground : {true, false})
            for (double push : {0.0, 45.0})
                out.push_back({every, ground, push});
    return out;
}

std::vector<Rollout> RunRollouts(Session& session, const Goal& goal, const std::vector<Policy>& policies,
                                 double maxSeconds, std::string& error) {
    std::vector<Rollout> out;
    if (policies.empty()) return out;
    // `Block` already holds one slot, so 18 policies add 17. The empty check above keeps the
    // subtraction from wrapping.
    SharedBlock block(sizeof(Block) + sizeof(Slot) * (policies.size() - 1));
    if (!block.ok()) {
        error = "no memory for the plain runs";
        return out;
    }
    auto* shared = static_cast<Block*>(block.data());
    const ReapEndedCopies reap;
    const std::uint32_t from = shared->tally.Expect(static_cast<std::uint32_t>(policies.size()));
    for (std::size_t i = 0; i < policies.size(); ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            Ride(session, goal, policies[i], maxSeconds, shared->slots[i]);
            shared->tally.Report();
            // `_exit` skips the destructors and exit handlers inherited from the parent.
            _exit(0);
        }
        if (pid < 0) {
            // No child exists to report, so the parent does it in its place to complete the count;
            // -1 makes the loop below skip the slot.
            shared->slots[i].ended = -1;
            shared->tally.Report();
        }
    }
    if (!shared->tally.Wait(from, 120)) {
        error = "a plain run stopped answering (it may have crashed)";
        return out;
    }
    for (std::size_t i = 0; i < policies.size(); ++i) {
        const Slot& s = shared->slots[i];
        if (s.ended < 0) continue;
        Rollout r;
        r.policy = policies[i];
        r.report = s.report;
        r.tips = s.tips;
        r.ended = kEnds[s.ended];
        r.decisions.assign(s.decision, s.decision + s.decisions);
        // Keeps stretches up to the last one with points or the one where the run ended, whichever
        // is further: ending at x = 37 without points beyond gives 4 entries.
        int last = 0;
        for (int k = 0; k < kMaxStretches; ++k)
            if (s.pointsAt[k] > 0 || k * kStretch <= s.report.reading.x) last = k;
        r.pointsAt.assign(s.pointsAt, s.pointsAt + last + 1);
        r.proves = Proves(r.report, r.tips, goal);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace autopilot
