// The search for a run that proves a level.
//
// First a handful of plain ways to ride the level are played to the end (Rollouts.h); one of them
// may already be a proof, and together they show how many points each stretch of the course holds.
// Then a beam search over the player's taps: every few frames is a decision point where the rider
// may do nothing, push, or tap for a trick (a jump, a trick in the air, a grind near a rail, as the
// game's controls decide). The beam keeps the best few dozen runs at each decision point, all at the
// same moment of play, and tries every action from each. A run is judged by the tokens it has let
// pass, its points (banked, and the combo in the air) against what the plain runs held at the same
// place on the course, and its speed.
//
// The runs are real games. Each is a process holding its own copy of the game, stopped at its
// decision point; it tries several actions by forking, so a copy costs only the pages its action
// goes on to change, and the copies play their next few frames side by side on every core. The
// search itself runs in a coordinating process that never plays: it tells the runs what to try and
// which of them to end, through a block of memory they all share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Goal.h"
#include "Session.h"

namespace autopilot {

struct SearchSettings {
    int beamWidth = 48;
    int decisionFrames = 4;   // frames between decision points
    double maxSeconds = 300;  // of play: a run that has not finished by then is given up
    // Of play: the search ends when no run has come a cell further along the course for this long.
    double stuckSeconds = 40;
    // A run the search hears nothing from for this long (wall clock) has gone wrong.
    double stallSeconds = 120;
    // The course, not the clock, limits a run's points: a run is judged against the points the
    // plain runs held at the same place (raised to reach the score target at the finish), times this.
    double schedule = 1;
    // How much a unit of speed is worth beside a point of score (speed carries the rider over gaps).
    double speedWeight = 0;
    // How much of an unlanded combo's worth counts beside banked points.
    double comboWeight = 0.8;
    // The plain runs first (off only to study the beam alone).
    bool rollouts = true;
};

// Progress of a running search, reported every decision point.
struct Progress {
    double time = 0;   // of play, at the decision point
    double bestX = 0;  // of the best run in the beam
    int bestTokens = 0;
    double bestScore = 0;  // banked points of the best run
    int beam = 0;          // runs alive
    long runsTried = 0;
};

struct Outcome {
    bool proven = false;
    std::string error;    // the search itself failed (a run stopped answering, no memory, ...)
    std::string foundBy;  // "beam", or the plain run that proved the level

    // The proof (or, when there is none, the finish that came closest): the taps in order, and the
    // frame by which the finish has completed.
    std::vector<Decision> decisions;
    long endFrame = 0;
    double score = 0;  // level score at the finish
    int tokens = 0;
    int livesLost = 0;

    // Why there is no proof: how far the best runs came, and what the best finish lacked.
    double furthestX = 0;     // world units
    std::string furthestEnd;  // what ended the run that came furthest ("crashed", "finished", ...)
    int bestTokens = 0;
    bool anyFinish = false;
    int bestFinishScore = 0;
    int bestFinishTokens = 0;
    std::vector<double> tokensAt;  // x where the furthest run picked up each of its tokens

    // The chosen run's points along the course (as Rollout::pointsAt), for the next attempt's
    // schedule.
    std::vector<float> pointsAt;

    long runsTried = 0;
    long copies = 0;  // of the game, made by forking
};

// Searches from `session`, which stands at the start of play (frame 0, nothing pressed yet). The
// session's process coordinates: its own game is not played on.
// `earlier` are the points along the course of runs found before (an earlier attempt's closest
// finish): the schedule asks the beam to beat them too.
Outcome Search(Session& session, const Goal& goal, const SearchSettings& settings,
               const std::vector<std::vector<float>>& earlier,
               const std::function<void(const Progress&)>& progress);

}  // namespace autopilot
