/*
 * Reads a run's state and judges it against the goal. ReadReport gathers the session's reading and
 * the static GlobalSettings values, so it must run in the process whose game is asked about.
 * Proves and WhyNoProof then work on that report alone.
 */
#include "Goal.h"

#include "game/persistence/GlobalSettings.h"

namespace autopilot {

namespace {

constexpr int kAllAchievements = GlobalSettings::ACHIEVE_TYPE_TOKENS | GlobalSettings::ACHIEVE_TYPE_SCORE |
                                 GlobalSettings::ACHIEVE_TYPE_LIVES;

}  // namespace

Report ReadReport(const Session& session, const Goal& goal) {
    Report out;
    out.reading = session.Read();
    out.frame = session.frame();
    out.customGrind = GlobalSettings::customGrind;
    for (int type : {GlobalSettings::ACHIEVE_TYPE_TOKENS, GlobalSettings::ACHIEVE_TYPE_SCORE,
                     GlobalSettings::ACHIEVE_TYPE_LIVES})
        if (GlobalSettings::HasAchievement(goal.location, goal.level, type)) out.achievements |= type;
    out.levelScore = GlobalSettings::lastLevelOnlyScore;
    out.tokensBanked = GlobalSettings::levelSelectTokensCollectedTotal;
    return out;
}

bool Proves(const Report& report, int tips, const Goal& goal) {
    if (report.reading.state != kStateFinished) return false;
    // The push tip, then the grind tip.
    if (goal.grindTip && tips < 2) return false;
    // Comparing with the whole mask demands all three bits; a nonzero test would accept one.
    return !goal.allAchievements || (report.achievements & kAllAchievements) == kAllAchievements;
}

const char* WhyNoProof(const Report& report, int tips, const Goal& goal, double maxSeconds) {
    const Reading& r = report.reading;
    // Tested before the finish, so a run that finished with 4 lives still counts as crashed when
    // all achievements are wanted.
    if (goal.allAchievements && (r.move == kMoveSlamming || r.lives < kStartLives)) return "crashed";
    if (r.state == kStateFinished) return nullptr;
    if (goal.grindTip && tips < 2 && report.customGrind)
        return "ground a rail before the grind tip could show";
    if (r.time > maxSeconds) return "ran out of time";
    return nullptr;
}

}  // namespace autopilot
