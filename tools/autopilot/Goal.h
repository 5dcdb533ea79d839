// What a proof must show, and what a run of the search reports at a moment of play.
#pragma once

#include <vector>

#include "Session.h"

namespace autopilot {

struct Goal {
    // All three achievements (five tokens, the score target, no crash); otherwise a finish is enough.
    bool allAchievements = true;
    int location = 1, level = 1;
    int scoreTarget = 0;
    // The grind tip must have been shown (it belongs to the second level of a location).
    bool grindTip = false;
    // Where the level's tokens are (world x of each token's cell): a run that has ridden past a
    // token without it can no longer collect all five.
    std::vector<double> tokenX;
    // Where the finish is (world x of its cell), 0 when unknown.
    double finishX = 0;
};

// A tap of a run: the frame it is delivered to, and what it is.
struct Decision {
    long frame = 0;
    Action action = Action::Nothing;
};

// A run's state at a moment of play: the state line, and what the game has saved of the level.
struct Report {
    Reading reading;
    long frame = 0;
    bool customGrind = false;  // the game no longer needs the grind tip
    int achievements = 0;      // the level's achievement bits (after a finish)
    int levelScore = 0;        // the level's score (after a finish)
    int tokensBanked = 0;      // tokens a finish has added to the player's total
};

Report ReadReport(const Session& session, const Goal& goal);

// Whether a run that has shown `tips` trick tips and reports `report` proves the level.
bool Proves(const Report& report, int tips, const Goal& goal);

// Every play of a level starts with five lives.
constexpr int kStartLives = 5;

// Why a run can no longer prove the level (it crashed, it ground a rail before the grind tip could
// show, it is out of time), or null while it still can.
const char* WhyNoProof(const Report& report, int tips, const Goal& goal, double maxSeconds);

}  // namespace autopilot
