// The tour: which level a finish leads to. The player first rides levels 1-5 of every location in
// turn, then the rest of each location; finishing a location's last level sends the player back to
// the menus on the next location's panel.
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// The levels finished in a location, or none for a location that does not exist.
int Completed(int location) {
    if (location < 1 || location > GlobalSettings::numberOfLocations) return 0;
    return GlobalSettings::numberOfLevelsCompleted[static_cast<std::size_t>(location - 1)];
}

}  // namespace

void SkaterControl::MoveNextLevel() {
    const int loc = levelValues.locationNumberAtStart, lvl = levelValues.levelNumberAtStart;
    const int lastLocation = GlobalSettings::numberOfLocations;
    const int levelsPerLocation = GlobalSettings::numberOfLevelsPerLocation;
    // The first five levels of a location make its part of the tour's first round.
    const int firstRound = 5;

    auto nextLevel = [&] { GlobalSettings::levelSelectCurrentLevelNumber = lvl + 1; };
    // On in the next location, at its first unfinished level.
    auto nextLocation = [&] {
        GlobalSettings::levelSelectCurrentLevelNumber = Completed(loc + 1) + 1;
        GlobalSettings::levelSelectCurrentLocationNumber = loc + 1;
        GlobalSettings::SaveNumberOfLevelsUnlocked(loc + 1, 1);
    };

    GlobalSettings::SaveNumberOfLevelsCompleted(loc, lvl);
    GlobalSettings::SaveNumberOfLevelsUnlocked(loc, lvl + 1);

    if (lvl == levelsPerLocation) {
        finish.nextBackToMenu = true;
        menu.backToMenuPanel = loc < lastLocation ? loc + 1 : lastLocation;
    } else if (lvl == firstRound) {
        if (loc < lastLocation) {
            if (Completed(loc + 1) >= firstRound)
                nextLevel();
            else
                nextLocation();
        } else if (GlobalSettings::reachedTourEnd) {
            nextLevel();
        } else {
            // The first round is done: back to the menus on the first location not yet finished.
            GlobalSettings::SetReachedTourEnd();
            int panel = 0;
            for (int n = 1; n < lastLocation && panel == 0; ++n)
                if (Completed(n) < levelsPerLocation) panel = n;
            if (panel != 0) {
                menu.backToMenuPanel = panel;
                finish.nextBackToMenu = true;
            } else {
                if (Completed(lastLocation) < levelsPerLocation) {
                    menu.backToMenuPanel = lastLocation;
                    nextLevel();
                }
                GlobalSettings::SaveLevelSelectUserData();
                return;
            }
        }
    } else if (loc < lastLocation) {
        // Levels past the first round go on here once the next location has had its first round.
        if (Completed(loc + 1) >= firstRound || lvl < firstRound)
            nextLevel();
        else
            nextLocation();
    } else {
        nextLevel();
    }
    GlobalSettings::SaveLevelSelectUserData();
}
