// Plain ways to ride a level, each played to its end in a copy of the game: tap for a trick every
// few frames (on the ground too, or only in the air and on rails), push below a speed. They are
// cheap, a copy each, and they show how many points each stretch of the course holds; sometimes
// one of them is already a proof.
#pragma once

#include <string>
#include <vector>

#include "Goal.h"

namespace autopilot {

struct Policy {
    int tapEvery = 0;        // frames between trick taps; 0 never taps
    bool groundTaps = true;  // taps while rolling on the ground too (each is a hop)
    double pushBelow = 0;    // pushes while rolling slower than this; 0 never pushes
};

// The plain ways tried on every level.
std::vector<Policy> StandardPolicies();

struct Rollout {
    Policy policy;
    Report report;  // at the end of the run
    int tips = 0;
    const char* ended = "";  // why it ended
    std::vector<Decision> decisions;
    // The run's points (banked and in the air) by the stretch of course: pointsAt[i] is the most it
    // held while its x was within [i, i + 1) times kStretch.
    std::vector<float> pointsAt;
    bool proves = false;
};

constexpr double kStretch = 10;  // world units: one cell

// Plays every policy from where `session` stands, each in its own copy, side by side.
std::vector<Rollout> RunRollouts(Session& session, const Goal& goal, const std::vector<Policy>& policies,
                                 double maxSeconds, std::string& error);

}  // namespace autopilot
