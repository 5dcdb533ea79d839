// The ride's trick tables, read from the trick table at scene start: the joystick directions, the
// pools of the automatic controls, the plain jump and grind and the scores; and the ride's sheet,
// base frames and the lists of the moves every ride has.
#include "engine/core/Context.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "game/tricks/TrickTable.h"

namespace {

const TrickRow* RowOf(int trickID) {
    if (trickID < 0 || trickID >= TrickIds::numberOfTricks) return nullptr;
    return &TrickTable::rows[static_cast<std::size_t>(trickID)];
}

}  // namespace

int SkaterControl::TrickComboFramesOf(int trickID) const {
    const TrickRow* row = RowOf(trickID);
    return row ? row->comboFrame : 0;
}

int SkaterControl::TrickScoreOf(int trickID) const {
    return RowOf(trickID) ? rideTricks.trickScores[static_cast<std::size_t>(trickID)] : 0;
}

std::string_view SkaterControl::TrickDescriptionOf(int trickID) const {
    const TrickRow* row = RowOf(trickID);
    return row ? row->name : std::string_view();
}

FrameList SkaterControl::TrickFramesOf(int trickID) const {
    const TrickRow* row = RowOf(trickID);
    return row ? row->frames : FrameList();
}

void SkaterControl::CreateTrickScores() {
    rideTricks.trickScores.fill(0);
}

void SkaterControl::BuildRideTricks() {
    RideTricks& t = rideTricks;
    t.directionalJumpAndFlatTricks.fill(0);
    t.directionalGrindTricks.fill(0);
    const TrickSet ride = TrickSetOf(GlobalSettings::currentVehicleType);
    for (const TrickRow& row : TrickTable::rows) {
        if (row.ride != ride) continue;
        const auto slot = static_cast<std::size_t>(row.poolSlot);
        const auto direction = static_cast<std::size_t>(row.direction);
        switch (row.pool) {
            case TrickPool::DefaultJump:
                t.defaultJumpTrick = row.id;
                break;
            case TrickPool::DefaultGrind:
                t.defaultGrindTrick = row.id;
                break;
            case TrickPool::Flat:
            case TrickPool::Jump:
                (row.pool == TrickPool::Flat ? t.randomFlatTricks : t.randomJumpTricks)[slot] = row.id;
                t.directionalJumpAndFlatTricks[direction] = row.id;
                break;
            case TrickPool::Grind:
                t.randomGrindTricks[slot] = row.id;
                t.directionalGrindTricks[direction] = row.id;
                break;
            case TrickPool::None:
                break;
        }
        // The ride's twelve scoring tricks are exactly its three pools; the ollie and the plain grind
        // score nothing of their own.
        if (row.score != 0) t.trickScores[static_cast<std::size_t>(row.id)] = row.score;
    }
}

void SkaterControl::SetUpRide() {
    const int ride = static_cast<int>(GlobalSettings::currentVehicleType);
    const RideFrames& r = kRideFrames[static_cast<std::size_t>(ride >= 0 && ride < 6 ? ride : 0)];

    // How deep the board sits on a rail.
    if (GlobalSettings::currentVehicleType == VehicleType::BMX) {
        Tile::grindDepth = 0.45f, Tile::normalGrindDepth = 0.45f, Tile::smithGrindDepth = 2;
        Tile::ledgeGrindDepth = 0.9f, Tile::ledgeSmithGrindDepth = 2.3f;
    } else {
        Tile::grindDepth = 0.25f, Tile::normalGrindDepth = -0.2f, Tile::smithGrindDepth = 0.9f;
        Tile::ledgeGrindDepth = 9, Tile::ledgeSmithGrindDepth = 9;
    }
    RiderAnimation& a = animation;
    a.rollingFrame = r.rollingFrame;
    a.pushOffStartFrame = r.pushOffStartFrame;
    a.standingStillFrame = r.standingStillFrame;
    if (a.skaterFrames) a.skaterFrames->mainTexture = context().resources.LoadTexture(r.sheet);

    // The ride's own push-off, pushes, landings and victory; the lost-race pose keeps its cell 0.
    a.pushOffFrames = r.pushOff;
    a.pushSlowFrames = r.pushSlow;
    a.pushMedFrames = r.pushMedium;
    a.pushFastFrames = r.pushFast;
    a.landSoftFrames = r.landSoft;
    a.landHardFrames = r.landHard;
    a.victoryFrames = r.victory;
}
