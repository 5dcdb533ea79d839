// Tokens, stars and boost arrows. Each playing frame, right after the rider has moved, eight points
// around it are turned into grid cells; a token or star cell under one of them is collected, a
// boost cell throws the rider up and forward. Collected pickups are hidden, not destroyed, so a
// crash can put them all back.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/layout/OutOfSight.h"
#include "game/level/LevelSetup.h"
#include "game/level/PickupEffects.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// A collected token or star cell holds its id less this, which nothing reads as a pickup or as
// ground; its object is moved out of sight.
constexpr int kCollectedOffset = 999;
constexpr int kTokensPerLevel = 5;
constexpr float kStarScore = 200;

}  // namespace

void SkaterControl::FindPickupProbeCells(double q) {
    if (!theSkater) return;
    const engine::Vector3 p = theSkater->position();
    const double x = p.x, y = p.y;
    const double h = GlobalSettings::skaterHeight / 3.0;
    const double a = GlobalSettings::tileWidth / 2.0;
    // Two rows of three across the rider's upper and lower thirds, and two at its middle height.
    const glm::dvec2 points[8] = {
        {x - q, y + h + a}, {x + q, y + h + a}, {x + q, y - h + a}, {x - q, y - h + a},
        {x - q, y + a},     {x, y + h + a},     {x + q, y + a},     {x, y - h + a},
    };
    for (int i = 0; i < 8; ++i)
        pickups.skaterCorners[static_cast<std::size_t>(i)] = GetTileIndexByCoords(points[i].x, points[i].y);
}

namespace {

// Calls visit(column, row) for each probe cell that lies inside the grid, probes 0 to 7 in order.
template <class Visit>
void ForEachProbeCell(const SkaterControl& sc, Visit visit) {
    const LevelSetup& level = *sc.levelSetupScript;
    for (const glm::dvec2& cell : sc.pickups.skaterCorners) {
        const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
        if (column < 0 || column >= level.tilesWide || row < 0 || row >= level.tilesHigh) continue;
        visit(column, row);
    }
}

}  // namespace

void SkaterControl::UpdateDetectToken() {
    if (!levelSetupScript) return;
    FindPickupProbeCells(GlobalSettings::skaterWidth / 3.0);
    ForEachProbeCell(*this, [this](int column, int row) {
        // A cell fires once: the first hit rewrites its id.
        if (levelSetupScript->levelMap.At(row, column) == GlobalSettings::collectTokenID &&
            currentMoveType != MOVE_SLAMMING)
            TriggerTokenHit(column, row);
    });
}

void SkaterControl::UpdateDetectStar() {
    if (!levelSetupScript) return;
    FindPickupProbeCells(GlobalSettings::skaterWidth / 3.0);
    ForEachProbeCell(*this, [this](int column, int row) {
        if (levelSetupScript->levelMap.At(row, column) == GlobalSettings::starTokenID &&
            currentMoveType != MOVE_SLAMMING)
            TriggerTokenHit(column, row);
    });
}

void SkaterControl::UpdateDetectBoost() {
    if (!levelSetupScript) return;
    // Boost arrows are probed closer to the rider's middle.
    FindPickupProbeCells(GlobalSettings::skaterWidth / 6.0);
    ForEachProbeCell(*this, [this](int column, int row) {
        if (levelSetupScript->levelMap.At(row, column) == GlobalSettings::arrowBoostID && !air.boosting)
            OnBoostStart();
    });
}

void SkaterControl::TriggerTokenHit(int mapX, int mapY) {
    if (!levelSetupScript) return;
    LevelSetup& level = *levelSetupScript;
    const int id = level.levelMap.At(mapY, mapX);
    if (id < GlobalSettings::collectTokenID || id > GlobalSettings::starTokenID) return;

    // Only a cell with an object is a pickup. Cells outside the drawn part of the grid have none:
    // they stay as they are, and the level is reported once per cell.
    const auto found = level.tokenHash.find(LevelSetup::TokenKey(mapX, mapY));
    engine::SceneObject* object = found == level.tokenHash.end() ? nullptr : found->second;
    if (!object) {
        const glm::ivec2 cell(mapX, mapY);
        if (std::find(pickups.unfiledPickupCells.begin(), pickups.unfiledPickupCells.end(), cell) ==
            pickups.unfiledPickupCells.end()) {
            pickups.unfiledPickupCells.push_back(cell);
            engine::Log(std::string(id == GlobalSettings::starTokenID ? "Star" : "Token") + " in cell " +
                        LevelSetup::TokenKey(mapX, mapY) +
                        " lies outside the drawn part of the level; it cannot be collected");
        }
        return;
    }

    level.levelMap.Set(mapY, mapX, id - kCollectedOffset);
    const bool star = id == GlobalSettings::starTokenID;
    PlayPickupBurst(star ? pickups.starEmitter : pickups.tokenEmitter, object->position());
    outofsight::MoveOutOfSight(object);
    pickups.hiddenTokens.push_back(object);
    pickups.hiddenTokenMapCoords.emplace_back(mapX, mapY);

    if (star) {
        GlobalSettings::levelSelectCurrentScore += kStarScore;
        UpdateCurrentScore();
        PlayStarSound();
    } else {
        if (GlobalSettings::levelSelectMode &&
            GlobalSettings::levelSelectTokensCollectedLevel < kTokensPerLevel)
            GlobalSettings::levelSelectTokensCollectedLevel += 1;
        PlayTokenSound();
        RefreshTokenDisplay();
    }
}

void SkaterControl::OnBoostStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    // Further boosts wait until the rider starts to fall.
    air.boosting = true;
    combo.boostingCombo = true;
    moveVector.y = tuning.popBoostForce;
    moveVector.x = std::max(moveVector.x, static_cast<double>(tuning.popBoostMinXForce));
    StopAllLoopingSounds();
    PlayBoostSound();
    DoTrick(rideTricks.defaultJumpTrick);
    motion.collisionLock = false;
    currentMoveType = MOVE_JUMPING;
    if (theSkater) PlayPickupBurst(pickups.boostEmitter, theSkater->position());
}

void SkaterControl::ResetTokens() {
    if (levelSetupScript) {
        LevelGrid& grid = levelSetupScript->levelMap;
        for (std::size_t i = 0; i < pickups.hiddenTokens.size() && i < pickups.hiddenTokenMapCoords.size();
             ++i) {
            engine::SceneObject* object = pickups.hiddenTokens[i];
            // A pickup collected again after an earlier crash is listed twice; only the entry that
            // finds it hidden puts it back.
            if (!outofsight::IsOutOfSight(object)) continue;
            outofsight::BringIntoSight(object);
            const glm::ivec2 cell = pickups.hiddenTokenMapCoords[i];
            grid.Set(cell.y, cell.x, grid.At(cell.y, cell.x) + kCollectedOffset);
        }
    }
    // The count itself comes back with the saved run values.
    RefreshTokenDisplay();
}

void SkaterControl::PlayPickupBurst(engine::SceneObject* emitter, const engine::Vector3& position) {
    if (!emitter || !emitter->scene()) return;
    if (PickupBurst* b = emitter->GetComponent<PickupBurst>())
        b->PlayCopy(position);
    else
        emitter->scene()->Clone(*emitter, position);
}
