#include "BeamSearch.h"

#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <tuple>

#include "Copies.h"
#include "Rollouts.h"

namespace autopilot {

namespace {

constexpr int kMaxChoices = 3;

enum Command : std::uint32_t { kExpand = 1, kExit = 2 };

// One run's mailbox in the shared block. `word` holds a sequence number and a command: the
// coordinator writes the command's details, then steps the sequence with the command and wakes the
// run. A run that sees the sequence move on by more than one step (its slot given to a new run after
// it was told to end) ends too.
struct Slot {
    Word word;
    int choices;
    int frames;
    int childSlot[kMaxChoices];
    std::uint32_t childWord[kMaxChoices];  // the word each new run starts waiting from
    Action childAction[kMaxChoices];
    int failed;  // the run could not be made (fork failed)
    Report report;
};

std::uint32_t Sequence(std::uint32_t word) {
    return word >> 2;
}

struct Shared {
    pid_t coordinator;
    Tally tally;
    Slot slots[1];
};

// Waits for the next command of a run waiting from `seen`; ends the process when the command is to
// end, when the slot has moved on, or when the coordinator has gone.
void NextCommand(Shared* shared, Slot& slot, std::uint32_t seen) {
    for (;;) {
        const std::uint32_t now = slot.word.load();
        if (now != seen) {
            if (Sequence(now) != Sequence(seen) + 1 || (now & 3) != kExpand) _exit(0);
            return;
        }
        WaitWhile(slot.word, seen);
        if (slot.word.load() == seen && !Alive(shared->coordinator)) _exit(0);
    }
}

// The life of a run: wait at its decision point; when told to expand, fork one copy of itself per
// action (playing the last action itself), and each copy plays its action up to the next decision
// point and reports.
[[noreturn]] void Serve(Shared* shared, int slot, std::uint32_t seen, Session& session, const Goal& goal) {
    for (;;) {
        Slot& mine = shared->slots[slot];
        NextCommand(shared, mine, seen);
        const int choices = mine.choices;
        const int frames = mine.frames;
        int childSlot[kMaxChoices];
        std::uint32_t childWord[kMaxChoices];
        Action childAction[kMaxChoices];
        std::copy(mine.childSlot, mine.childSlot + choices, childSlot);
        std::copy(mine.childWord, mine.childWord + choices, childWord);
        std::copy(mine.childAction, mine.childAction + choices, childAction);
        int take = choices - 1;
        for (int i = 0; i + 1 < choices; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                take = i;
                break;
            }
            if (pid < 0) {
                shared->slots[childSlot[i]].failed = 1;
                shared->tally.Report();
            }
        }
        slot = childSlot[take];
        seen = childWord[take];
        Slot& next = shared->slots[slot];
        session.Act(childAction[take]);
        for (int f = 0; f < frames; ++f)
            session.Frame();
        next.report = ReadReport(session, goal);
        next.failed = 0;
        shared->tally.Report();
    }
}

// Rolling, in the air, on a rail, crashing.
int MoveClass(int move) {
    switch (move) {
        case kMoveRolling:
            return 0;
        case kMoveGrinding:
            return 2;
        case kMoveSlamming:
            return 3;
        default:
            return move == 0 ? 0 : 1;
    }
}

// Two readings that show the same moment of play.
bool Same(const Reading& a, const Reading& b) {
    return a.state == b.state && a.move == b.move && a.trick == b.trick && a.frameIndex == b.frameIndex &&
           a.combo == b.combo && a.lives == b.lives && a.tokens == b.tokens && a.x == b.x && a.y == b.y &&
           a.vx == b.vx && a.vy == b.vy && a.score == b.score;
}

// What a combo of `tricks` tricks in the air is worth when it lands: each trick's 100, the last
// counted twice and the first not at all, times half the number of tricks from three tricks on.
double ComboWorth(int tricks) {
    return tricks <= 0 ? 0 : 100.0 * tricks * std::max(tricks * 0.5, 1.0);
}

struct Node {
    int parent = -1;
    Action action = Action::Nothing;
    long decisionFrame = 0;  // the frame the action was delivered to
    Report report;
    int tips = 0;  // trick tips shown so far
    int slot = -1;
    double value = 0;
};

// The points the plain runs held along the course, as a schedule for the beam: at each stretch the
// most any of them held there, and beyond where they came, a straight line up to the score target
// at the finish; all raised so that it reaches the target (and a little more) at the finish.
class Schedule {
public:
    Schedule(const std::vector<std::vector<float>>& runs, const Goal& goal, double factor) {
        const long finish = std::max(1L, std::lround(goal.finishX / kStretch));
        points_.assign(static_cast<std::size_t>(finish + 1), -1.0);
        for (const std::vector<float>& run : runs) {
            double held = 0;
            for (std::size_t k = 0; k < run.size() && k < points_.size(); ++k) {
                held = std::max(held, static_cast<double>(run[k]));
                points_[k] = std::max(points_[k], held);
            }
        }
        long known = -1;
        for (long k = 0; k <= finish; ++k)
            if (points_[static_cast<std::size_t>(k)] >= 0) known = k;
        const double from = known >= 0 ? points_[static_cast<std::size_t>(known)] : 0;
        const double to = std::max<double>(goal.scoreTarget, from);
        for (long k = std::max(0L, known + 1); k <= finish; ++k)
            points_[static_cast<std::size_t>(k)] =
                from + (to - from) * static_cast<double>(k - known) / static_cast<double>(finish - known);
        for (std::size_t k = 1; k < points_.size(); ++k)
            points_[k] = std::max(points_[k], points_[k - 1]);
        const double atFinish = points_.back();
        scale_ = factor * (atFinish > 0 ? std::max(1.0, 1.1 * goal.scoreTarget / atFinish) : 1.0);
    }

    double Due(double x) const {
        const long k = std::clamp(std::lround(x / kStretch), 0L, static_cast<long>(points_.size()) - 1);
        return scale_ * points_[static_cast<std::size_t>(k)];
    }

private:
    std::vector<double> points_;
    double scale_ = 1;
};

class Beam {
public:
    Beam(Session& session, const Goal& goal, const SearchSettings& settings, const Schedule& schedule,
         Outcome& out)
        : session_(session), goal_(goal), settings_(settings), schedule_(schedule), out_(out) {}

    void Run(const std::function<void(const Progress&)>& progress);

private:
    int TakeSlot() {
        const int s = free_.back();
        free_.pop_back();
        shared_->slots[s].failed = 0;
        return s;
    }
    void Tell(int slot, Command command) {
        Word& w = shared_->slots[slot].word;
        w.store(((Sequence(w.load()) + 1) << 2) | command);
        Wake(w);
    }
    void EndRuns(const std::vector<int>& nodes);
    std::vector<Action> Choices(const Node& n) const;
    double Value(const Node& n) const;
    int Missed(const Reading& r) const;
    void NoteEnd(int node, const std::string& why);
    std::vector<int> Select(const std::vector<int>& alive);

    // Taps that change nothing are not worth a copy of the game. Whether a tap does anything depends
    // on the rider's move and the trick and frame showing; the search learns, per such context,
    // whether tapping has ever differed from doing nothing, and stops trying taps in contexts where
    // it never has.
    struct TapContext {
        Action action;
        int move, trick, frameIndex;
        bool combo;
        auto operator<=>(const TapContext&) const = default;
    };
    struct TapRecord {
        int same = 0, changed = 0;
    };
    static constexpr int kTapsBeforeSkipping = 6;
    static TapContext ContextOf(Action action, const Reading& r) {
        return {action, r.move, r.trick, r.frameIndex, r.combo > 0};
    }
    bool TapMayMatter(Action action, const Reading& r) const;
    void LearnTaps(const std::vector<int>& children);

    Session& session_;
    const Goal& goal_;
    const SearchSettings& settings_;
    const Schedule& schedule_;
    Outcome& out_;
    Shared* shared_ = nullptr;
    std::vector<int> free_;
    std::vector<Node> nodes_;
    std::map<TapContext, TapRecord> taps_;
    int furthest_ = -1;
};

void Beam::EndRuns(const std::vector<int>& nodes) {
    for (int n : nodes) {
        Tell(nodes_[n].slot, kExit);
        free_.push_back(nodes_[n].slot);
        nodes_[n].slot = -1;
    }
}

bool Beam::TapMayMatter(Action action, const Reading& r) const {
    const auto it = taps_.find(ContextOf(action, r));
    return it == taps_.end() || it->second.changed > 0 || it->second.same < kTapsBeforeSkipping;
}

void Beam::LearnTaps(const std::vector<int>& children) {
    // A tap whose run ends the segment exactly where doing nothing ends it changed nothing the
    // game shows (a refused trick, a push while pushing).
    std::map<int, int> nothingOf;
    for (int c : children)
        if (nodes_[c].action == Action::Nothing && nodes_[c].slot >= 0) nothingOf[nodes_[c].parent] = c;
    for (int c : children) {
        const Node& n = nodes_[c];
        if (n.action == Action::Nothing || n.action == Action::CloseTip || n.slot < 0) continue;
        const auto nothing = nothingOf.find(n.parent);
        if (nothing == nothingOf.end()) continue;
        TapRecord& record = taps_[ContextOf(n.action, nodes_[n.parent].report.reading)];
        if (Same(n.report.reading, nodes_[nothing->second].report.reading))
            ++record.same;
        else
            ++record.changed;
    }
}

std::vector<Action> Beam::Choices(const Node& n) const {
    const Reading& r = n.report.reading;
    if (!r.valid) return {Action::Nothing};
    if (r.state == kStateTrickTip) return {Action::CloseTip};
    if (r.state != kStatePlaying || r.move == kMoveSlamming) return {Action::Nothing};
    std::vector<Action> choices{Action::Nothing};
    if (r.move == kMoveRolling && TapMayMatter(Action::Push, r)) choices.push_back(Action::Push);
    if (TapMayMatter(Action::Trick, r)) choices.push_back(Action::Trick);
    return choices;
}

int Beam::Missed(const Reading& r) const {
    // A token counts as passed once the rider is two cells beyond it.
    const auto passed = std::count_if(goal_.tokenX.begin(), goal_.tokenX.end(),
                                      [&](double x) { return r.x > x + 2 * kStretch; });
    return std::max(0, static_cast<int>(passed) - r.tokens);
}

double Beam::Value(const Node& n) const {
    const Reading& r = n.report.reading;
    if (goal_.allAchievements)
        return -1e5 * Missed(r) + r.score + settings_.comboWeight * ComboWorth(r.combo) - schedule_.Due(r.x) +
               settings_.speedWeight * r.vx;
    // A finish is all that is asked: progress, without losing lives on the way.
    const int lost = std::max(0, kStartLives - r.lives);
    return -1e5 * lost + 10 * r.x + 5 * r.vx + 0.1 * r.score;
}

void Beam::NoteEnd(int node, const std::string& why) {
    const Reading& r = nodes_[node].report.reading;
    if (r.x > out_.furthestX) {
        out_.furthestX = r.x;
        out_.furthestEnd = why;
        furthest_ = node;
    }
}

std::vector<int> Beam::Select(const std::vector<int>& alive) {
    // Near-copies (the same tokens, place, height and speed) keep only their best.
    std::map<std::tuple<int, long, long, long, bool>, int> cells;
    for (int i : alive) {
        const Reading& r = nodes_[i].report.reading;
        const auto key = std::make_tuple(r.tokens, std::lround(r.x / 4), std::lround(r.y / 4),
                                         std::lround(r.vx / 4), r.combo > 0);
        auto [it, inserted] = cells.try_emplace(key, i);
        if (!inserted && nodes_[i].value > nodes_[it->second].value) it->second = i;
    }
    std::vector<int> distinct;
    for (const auto& [key, i] : cells)
        distinct.push_back(i);
    std::sort(distinct.begin(), distinct.end(),
              [&](int a, int b) { return nodes_[a].value > nodes_[b].value; });
    const std::size_t width = static_cast<std::size_t>(settings_.beamWidth);
    if (distinct.size() <= width) return distinct;
    // Three quarters of the beam by what the runs have earned.
    const std::size_t byValue = width * 3 / 4, byMove = std::max<std::size_t>(1, width / 8);
    std::vector<int> beam(distinct.begin(), distinct.begin() + static_cast<long>(byValue));
    std::vector<int> rest(distinct.begin() + static_cast<long>(byValue), distinct.end());
    // An eighth spread over what the riders are doing, the best rolling, in the air and on a rail
    // in turn: a hop that looks slow now may be the one that clears the pit ahead.
    std::map<int, std::vector<int>> byDoing;
    for (int i : rest)
        byDoing[MoveClass(nodes_[i].report.reading.move)].push_back(i);
    for (std::size_t round = 0; beam.size() < byValue + byMove; ++round) {
        bool any = false;
        for (auto& [doing, runs] : byDoing) {
            if (round >= runs.size() || beam.size() >= byValue + byMove) continue;
            beam.push_back(runs[round]);
            any = true;
        }
        if (!any) break;
    }
    // The rest by how far and fast they ride, so a fast line survives beside the trick-laden ones
    // for the jumps that need speed.
    rest.erase(std::remove_if(rest.begin(), rest.end(),
                              [&](int i) { return std::find(beam.begin(), beam.end(), i) != beam.end(); }),
               rest.end());
    auto pace = [&](int i) {
        const Reading& r = nodes_[i].report.reading;
        return -1e5 * Missed(r) + r.x + 0.5 * r.vx;
    };
    std::sort(rest.begin(), rest.end(), [&](int a, int b) { return pace(a) > pace(b); });
    const std::size_t fill = std::min(rest.size(), width - beam.size());
    beam.insert(beam.end(), rest.begin(), rest.begin() + static_cast<long>(fill));
    return beam;
}

void Beam::Run(const std::function<void(const Progress&)>& progress) {
    const int slotCount = settings_.beamWidth * (kMaxChoices + 1) + 8;
    SharedBlock block(sizeof(Shared) + sizeof(Slot) * static_cast<std::size_t>(slotCount - 1));
    if (!block.ok()) {
        out_.error = "no memory for the search's shared block";
        return;
    }
    shared_ = static_cast<Shared*>(block.data());
    shared_->coordinator = getpid();
    for (int i = slotCount - 1; i >= 0; --i)
        free_.push_back(i);
    const ReapEndedCopies reap;

    Node root;
    root.report = ReadReport(session_, goal_);
    root.slot = TakeSlot();
    nodes_.push_back(root);
    const std::uint32_t rootWord = shared_->slots[root.slot].word.load();
    const pid_t first = fork();
    if (first == 0) Serve(shared_, root.slot, rootWord, session_, goal_);
    std::vector<int> beam;
    if (first < 0)
        out_.error = "could not start the first run";
    else
        beam.push_back(0);

    int proof = -1, bestFinish = -1;
    // The search gives up when no run has come further along the course for a long while (riders
    // crashing at the same place again and again, or held by a menu after the last life).
    double furthestEver = 0, furthestSince = 0;
    while (!beam.empty() && proof < 0 && out_.error.empty()) {
        // Every run of the beam tries each of its actions.
        std::vector<std::vector<Action>> choices;
        std::uint32_t expected = 0;
        for (int b : beam) {
            choices.push_back(Choices(nodes_[b]));
            expected += static_cast<std::uint32_t>(choices.back().size());
        }
        const std::uint32_t from = shared_->tally.Expect(expected);
        std::vector<int> children;
        for (std::size_t k = 0; k < beam.size(); ++k) {
            const int b = beam[k];
            Slot& s = shared_->slots[nodes_[b].slot];
            s.choices = static_cast<int>(choices[k].size());
            s.frames = settings_.decisionFrames;
            for (std::size_t i = 0; i < choices[k].size(); ++i) {
                Node child;
                child.parent = b;
                child.action = choices[k][i];
                child.decisionFrame = nodes_[b].report.frame;
                child.tips = nodes_[b].tips;
                child.slot = TakeSlot();
                s.childSlot[i] = child.slot;
                s.childWord[i] = shared_->slots[child.slot].word.load();
                s.childAction[i] = choices[k][i];
                children.push_back(static_cast<int>(nodes_.size()));
                nodes_.push_back(child);
            }
            Tell(nodes_[b].slot, kExpand);
        }
        if (!shared_->tally.Wait(from, settings_.stallSeconds)) {
            out_.error = "a run stopped answering (it may have crashed)";
            break;
        }
        for (int b : beam) {
            free_.push_back(nodes_[b].slot);
            nodes_[b].slot = -1;
        }
        out_.runsTried += expected;
        out_.copies += expected - static_cast<long>(beam.size());

        // Judge every new run: a proof, a run that can no longer give one, or one to go on with.
        std::vector<int> alive, ended;
        for (int c : children) {
            Node& n = nodes_[c];
            const Slot& s = shared_->slots[n.slot];
            if (s.failed) {
                free_.push_back(n.slot);
                n.slot = -1;
                continue;
            }
            n.report = s.report;
            const Reading& r = n.report.reading;
            if (r.state == kStateTrickTip && nodes_[n.parent].report.reading.state != kStateTrickTip)
                ++n.tips;
            n.value = Value(n);
            out_.bestTokens = std::max(out_.bestTokens, r.tokens);
            if (const char* why = WhyNoProof(n.report, n.tips, goal_, settings_.maxSeconds)) {
                NoteEnd(c, why);
                ended.push_back(c);
            } else if (r.state == kStateFinished) {
                NoteEnd(c, "finished");
                if (Proves(n.report, n.tips, goal_)) {
                    if (proof < 0 || n.report.levelScore > nodes_[proof].report.levelScore) proof = c;
                } else {
                    // Finishes that fall short are kept only as the reason there is no proof.
                    const auto worth = std::make_pair(n.report.tokensBanked, n.report.levelScore);
                    if (!out_.anyFinish ||
                        worth > std::make_pair(out_.bestFinishTokens, out_.bestFinishScore)) {
                        out_.bestFinishTokens = n.report.tokensBanked;
                        out_.bestFinishScore = n.report.levelScore;
                        bestFinish = c;
                    }
                    out_.anyFinish = true;
                }
                ended.push_back(c);
            } else {
                alive.push_back(c);
            }
        }
        LearnTaps(children);
        EndRuns(ended);
        std::vector<int> next = Select(alive);
        std::vector<int> dropped;
        for (int c : alive)
            if (std::find(next.begin(), next.end(), c) == next.end()) dropped.push_back(c);
        EndRuns(dropped);
        beam = std::move(next);
        if (beam.empty() && out_.furthestEnd.empty()) out_.furthestEnd = "no run left";
        if (!beam.empty()) {
            const auto ahead = std::max_element(beam.begin(), beam.end(), [&](int a, int b) {
                return nodes_[a].report.reading.x < nodes_[b].report.reading.x;
            });
            const Reading& lead = nodes_[*ahead].report.reading;
            if (lead.x > furthestEver + kStretch) {
                furthestEver = lead.x;
                furthestSince = lead.time;
            } else if (lead.time - furthestSince > settings_.stuckSeconds) {
                for (int b : beam)
                    NoteEnd(b, "no run came further for " +
                                   std::to_string(static_cast<int>(settings_.stuckSeconds)) + " s of play");
                break;
            }
        }

        if (progress && !beam.empty()) {
            const Reading& best = nodes_[beam.front()].report.reading;
            Progress p;
            p.time = best.time;
            p.bestX = best.x;
            p.bestTokens = best.tokens;
            p.bestScore = best.score;
            p.beam = static_cast<int>(beam.size());
            p.runsTried = out_.runsTried;
            progress(p);
        }
    }
    // The runs still waiting end with the search.
    EndRuns(beam);
    for (int b : beam)
        if (nodes_[b].report.reading.x > out_.furthestX) NoteEnd(b, "still riding when the search stopped");

    // The run to write: the proof, or else the best finish, for a look at what it lacked.
    out_.proven = proof >= 0;
    if (out_.proven) out_.foundBy = "the beam";
    const int chosen = proof >= 0 ? proof : bestFinish;
    if (chosen >= 0) {
        const Node& n = nodes_[chosen];
        out_.endFrame = n.report.frame;
        out_.score = n.report.levelScore;
        out_.tokens = n.report.tokensBanked;
        out_.livesLost = std::max(0, kStartLives - nodes_[n.parent].report.reading.lives);
        for (int i = chosen; nodes_[i].parent >= 0; i = nodes_[i].parent) {
            const Node& step = nodes_[i];
            // A tap the tip did not listen to yet is left out of the run.
            const bool unheard =
                step.action == Action::CloseTip && step.report.reading.state == kStateTrickTip;
            if (step.action != Action::Nothing && !unheard)
                out_.decisions.push_back({step.decisionFrame, step.action});
        }
        std::reverse(out_.decisions.begin(), out_.decisions.end());
        for (int i = chosen; i >= 0; i = nodes_[i].parent) {
            const Reading& r = nodes_[i].report.reading;
            if (r.state == kStateFinished) continue;
            const auto k = static_cast<std::size_t>(std::max(0L, std::lround(std::floor(r.x / kStretch))));
            if (out_.pointsAt.size() <= k) out_.pointsAt.resize(k + 1, 0.0f);
            out_.pointsAt[k] = std::max(out_.pointsAt[k], static_cast<float>(r.score));
        }
    }
    if (furthest_ >= 0) {
        std::vector<int> chain;
        for (int i = furthest_; i >= 0; i = nodes_[i].parent)
            chain.push_back(i);
        std::reverse(chain.begin(), chain.end());
        int lastTokens = 0;
        for (int i : chain) {
            const Reading& r = nodes_[i].report.reading;
            // Tokens side by side can come in one step: one place for each.
            for (int t = lastTokens; t < r.tokens && r.state != kStateFinished; ++t)
                out_.tokensAt.push_back(r.x);
            if (r.state != kStateFinished) lastTokens = r.tokens;
        }
    }
}

std::string PolicyName(const Policy& p) {
    std::string s =
        p.tapEvery == 0 ? "no tricks" : "a trick tap every " + std::to_string(p.tapEvery) + " frames";
    if (p.tapEvery > 0 && !p.groundTaps) s += " in the air and on rails";
    if (p.pushBelow > 0) s += ", pushing below " + std::to_string(static_cast<int>(p.pushBelow)) + " units/s";
    return "the plain run with " + s;
}

// The better of two proving plain runs: the one with more achievements, then more points, then the
// shorter.
bool Better(const Rollout& a, const Rollout& b) {
    const auto bits = [](const Rollout& r) {
        return __builtin_popcount(static_cast<unsigned>(r.report.achievements));
    };
    return std::make_tuple(bits(a), a.report.levelScore, -a.report.frame) >
           std::make_tuple(bits(b), b.report.levelScore, -b.report.frame);
}

}  // namespace

Outcome Search(Session& session, const Goal& goal, const SearchSettings& settings,
               const std::vector<std::vector<float>>& earlier,
               const std::function<void(const Progress&)>& progress) {
    Outcome out;
    std::vector<Rollout> rollouts;
    if (settings.rollouts) {
        rollouts = RunRollouts(session, goal, StandardPolicies(), settings.maxSeconds, out.error);
        if (!out.error.empty()) return out;
        const Rollout* best = nullptr;
        for (const Rollout& r : rollouts)
            if (r.proves && (!best || Better(r, *best))) best = &r;
        out.runsTried = out.copies = static_cast<long>(rollouts.size());
        if (best) {
            out.proven = true;
            out.foundBy = PolicyName(best->policy);
            out.decisions = best->decisions;
            out.endFrame = best->report.frame;
            out.score = best->report.levelScore;
            out.tokens = best->report.tokensBanked;
            // A finish gives a life; the lives at the finish show what crashes took.
            out.livesLost = std::max(0, kStartLives + 1 - best->report.reading.lives);
            out.furthestX = best->report.reading.x;
            out.pointsAt = best->pointsAt;
            return out;
        }
    }
    std::vector<std::vector<float>> runs = earlier;
    for (const Rollout& r : rollouts)
        runs.push_back(r.pointsAt);
    const Schedule schedule(runs, goal, settings.schedule);
    Beam beam(session, goal, settings, schedule, out);
    beam.Run(progress);
    return out;
}

}  // namespace autopilot
