// The trick requests, the per-ride set-up and the frame player of the rider's sheet.
#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

bool SkaterControl::DoTrick(int) { return false; }

void SkaterControl::UpdateSkaterFrames() {}

void SkaterControl::SetSkaterFrame(int newFrame) {
    if (!skaterFrames) return;
    const int column = newFrame % 11;
    const int row = newFrame / 11;
    skaterFrames->textureOffset = {frameFraction * column, 1.0 - frameFraction - frameFraction * row};
    skaterFrames->textureScale = {frameFraction, frameFraction};
}

void SkaterControl::SetUpRide() {
    struct RideSetUp {
        const char* sheet;
        int rollingFrame, pushOffStartFrame, standingStillFrame;
    };
    static const RideSetUp rides[] = {
        {"SkaterFrames_HD", 17, 6, 0},       {"SledFrames_HD", 9, 6, 0},      {"SkiFrames_HD", 0, 6, 0},
        {"SnowSkateFrames_HD", 11, 8, 112},  {"DazezediFrames_HD", 17, 6, 0}, {"BMXFrames_HD", 0, 14, 91},
    };
    const int ride = static_cast<int>(GlobalSettings::currentVehicleType);
    const RideSetUp& r = rides[ride >= 0 && ride < 6 ? ride : 0];

    if (GlobalSettings::currentVehicleType == VehicleType::BMX) {
        Tile::grindDepth = 0.45f, Tile::normalGrindDepth = 0.45f, Tile::smithGrindDepth = 2;
        Tile::ledgeGrindDepth = 0.9f, Tile::ledgeSmithGrindDepth = 2.3f;
    } else {
        Tile::grindDepth = 0.25f, Tile::normalGrindDepth = -0.2f, Tile::smithGrindDepth = 0.9f;
        Tile::ledgeGrindDepth = 9, Tile::ledgeSmithGrindDepth = 9;
    }
    rollingFrame = r.rollingFrame;
    pushOffStartFrame = r.pushOffStartFrame;
    standingStillFrame = r.standingStillFrame;
    if (skaterFrames) skaterFrames->mainTexture = context().resources.LoadTexture(r.sheet);
}

bool SkaterControl::IsTricking() const {
    return currentTrick != TRICK_NONE && currentTrick != TRICK_PUSH && currentTrick != TRICK_LAND_SOFT &&
           currentTrick != TRICK_LAND_HARD && !IsGrindTrick(currentTrick);
}

bool SkaterControl::IsGrindTrick(int trickID) const { return trickID != TRICK_NONE && trickID == defaultGrindTrick; }

bool SkaterControl::IsDeepGrindTrick(int) const { return false; }
