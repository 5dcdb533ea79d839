/*
 * Boots a headless game at the splash in a temporary data folder and steps it frame by frame for
 * the frontend tests. Input is queued between frames and read by the next one. With music asked
 * for, silent clips are written before the boot.
 */
#include "frontend/FrontendHarness.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/level/Tile.h"

namespace {

// Appends the lowest bytes of v, least significant first: 8000 in four bytes becomes 40 1f 00 00
// in hex.
void PutLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

std::string SilentWav(double seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::string w = "RIFF";
    // The RIFF size leaves out its own first eight bytes: half a second is 8000 data bytes, so
    // 8036 here and 8044 in all.
    PutLE(w, 36 + dataBytes, 4);
    w += "WAVEfmt ";
    PutLE(w, 16, 4);
    PutLE(w, 1, 2);  // PCM
    PutLE(w, 1, 2);  // mono
    PutLE(w, rate, 4);
    PutLE(w, rate * 2, 4);  // byte rate
    PutLE(w, 2, 2);         // block align
    PutLE(w, 16, 2);        // bits per sample
    w += "data";
    PutLE(w, dataBytes, 4);
    w.append(dataBytes, '\0');
    return w;
}

FrontendHarness::FrontendHarness(bool withMusic) {
    // Tile's statics outlive a game, so an earlier test's values would otherwise carry over.
    Tile::ResetStatics();
    app::Options o;
    o.headless = true;
    o.startAtSplash = true;
    o.dataDir = (dir_.path() / "data").string();
    if (withMusic) {
        dir_.Write("assets/Sounds/menu_music.wav", SilentWav(0.5));
        dir_.Write("assets/Sounds/menu_music_b.wav", SilentWav(0.5));
        o.assetsDir = (dir_.path() / "assets").string();
    }
    game_ = std::make_unique<app::Game>(o);
    std::string error;
    const bool booted = game_->Boot(error);
    // A constructor cannot use ASSERT, so a failed boot is recorded and the test runs on.
    EXPECT_TRUE(booted) << error;
}

FrontendHarness::~FrontendHarness() = default;

void FrontendHarness::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        game_->Frame(dt, 0.0);
}

bool FrontendHarness::RunUntilScene(int number, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames && scene() != number; ++i)
        game_->Frame(dt, 0.0);
    return scene() == number;
}

void FrontendHarness::Tap(double x, double y) {
    context().input.FingerDown(0, x, y);
    context().input.FingerUp(0, x, y);
}

void FrontendHarness::Key(const std::string& name) {
    context().input.KeyDown(name);
    context().input.KeyUp(name);
}
