#include "support/PlayHarness.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "game/level/LevelSetup.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

PlayHarness::PlayHarness(const PlaySetup& setup) {
    Tile::ResetStatics();
    app::Options o;
    o.headless = true;
    o.location = setup.location;
    o.level = setup.level;
    o.ride = setup.ride;
    o.screenWidth = setup.screenWidth;
    o.screenHeight = setup.screenHeight;
    o.dataDir = (dir_.path() / "data").string();
    if (setup.asTheLevelResource) {
        dir_.Write("assets/Levels/Location" + std::to_string(setup.location) + "/Level" +
                       std::to_string(setup.level) + ".txt",
                   setup.levelText);
        // The shipped level's demo run is no run of this level: an empty file, which is no ghost,
        // stands in front of it (a test that wants a demo writes its own there).
        dir_.Write("assets/" + GlobalSettings::GhostResourceName(setup.location, setup.level) + ".bytes", "");
        o.assetsDir = (dir_.path() / "assets").string();
    } else if (!setup.levelText.empty()) {
        o.levelFile = dir_.Write("level.txt", setup.levelText).string();
    }
    o.replayFile = setup.replayFile;
    game_ = std::make_unique<app::Game>(o);
    // As a headless run without a recording: every clip plays for its length on the frames' clock.
    game_->UseAudio(engine::MakeSilentAudioBackend());
    std::string error;
    const bool booted = game_->Boot(error);
    EXPECT_TRUE(booted) << error;
    if (setup.tipsAlreadySeen) {
        GlobalSettings::pushTrickTip = GlobalSettings::multiTrickTip = true;
        GlobalSettings::SavePushTrickTip();
        GlobalSettings::SaveMultiTrickTip();
    }
}

PlayHarness::~PlayHarness() = default;

void PlayHarness::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        game_->Frame(dt, 0.0);
}

bool PlayHarness::RunUntilPlaying(int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        game_->Frame(dt, 0.0);
        if (game_->play() && game_->play()->currentGameState == game_->play()->GAME_STATE_PLAYING)
            return true;
    }
    return false;
}

SkaterControl& PlayHarness::play() const {
    SkaterControl* sc = game_->play();
    if (!sc) throw std::runtime_error("the play scene is not active");
    return *sc;
}

LevelSetup& PlayHarness::level() const {
    return *play().levelSetupScript;
}
