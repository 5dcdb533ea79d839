// What a play has earned and where its finish leads: set by the checkpoints, the lives and the
// finish, read by the menus.
#pragma once

struct FinishState {
    bool achievedScore = false, achievedTokens = false;
    bool lastFrameBeforeFinish = false;      // the finish has been reached
    bool finishCompleted = false;            // and recorded
    bool finishAchievementsSynched = false;  // the games-service call after the victory
    bool showCredits = false;                // the last level of the last location was finished
    bool nextBackToMenu = false;             // the next play is chosen in the menus, not started directly

    // Lives. Crashes before the first checkpoint cost a life but not the no-slams achievement.
    bool passedFirstCheckpoint = false;
    bool achievedLives = true;  // the no-slams achievement is still possible in this play
};
