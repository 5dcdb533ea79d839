// Runs the real play scene headless on a level of the test's own, through the same boot path as the
// command line (data folder, stores, resources, scene loading).
#pragma once

#include <memory>
#include <string>

#include "app/Game.h"
#include "support/TempDir.h"

class SkaterControl;
class LevelSetup;

struct PlaySetup {
    std::string levelText;  // empty: play the level resource of location-level
    int location = 1;
    int level = 1;
    VehicleType ride = VehicleType::SNOWBOARD;
    int screenWidth = 1280, screenHeight = 720;
    // The first-time push and multi-trick tips pause play until a tap; most tests play as a player
    // who has seen them. (The grind tip's flag is left as stored.)
    bool tipsAlreadySeen = true;
    // The level text stands in for the level resource of location-level (from an assets folder of
    // the test's own, first in the search) instead of being played as a level file from disk: the
    // play is then one of that level, with its best runs (and no demo run unless the test writes one
    // into that folder).
    bool asTheLevelResource = false;
    // A ghost file to watch instead of playing (--replay).
    std::string replayFile;
};

class PlayHarness {
public:
    explicit PlayHarness(const PlaySetup& setup);
    ~PlayHarness();

    // Runs frames of dt seconds each.
    void Frames(int count, double dt = 1.0 / 60.0);
    // Runs frames until the game is in play (the ready delay is over); false if it never gets there.
    bool RunUntilPlaying(int maxFrames = 200, double dt = 1.0 / 60.0);

    SkaterControl& play() const;
    LevelSetup& level() const;
    engine::Context& context() { return game_->context(); }
    app::Game& game() { return *game_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::unique_ptr<app::Game> game_;
};
