/*
 * Holds the tuning values that tiles share, the default answers of a cell that does nothing, and
 * the snap that sets a rider at a contact depth. Concrete tiles override the queries they need and
 * inherit the rest.
 */
#include "game/level/Tile.h"

#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"

// The statics and their start-up values, in one list: the definitions and ResetStatics are both
// made from it.
#define RIDGELINE_TILE_STATICS(X) \
    X(gentleCurveSmall, 10)       \
    X(gentleCurveLarge, 27)       \
    X(gentleCurve2Small, 10)      \
    X(gentleCurve2Large, 27)      \
    X(collisionBuffer, 0.7f)      \
    X(grindDepth, 0.45f)          \
    X(normalGrindDepth, 0.45f)    \
    X(smithGrindDepth, 2)         \
    X(ledgeGrindDepth, 0.9f)      \
    X(ledgeSmithGrindDepth, 2.3f) \
    X(slamBuffer, 2.7f)           \
    X(flatTileAngle, 0.0001f)

// Each list entry becomes one definition, such as float Tile::slamBuffer = 2.7f. A new entry also
// needs its declaration in the class.
#define RIDGELINE_DEFINE_STATIC(name, value) float Tile::name = value;
RIDGELINE_TILE_STATICS(RIDGELINE_DEFINE_STATIC)
#undef RIDGELINE_DEFINE_STATIC

void Tile::ResetStatics() {
// Inside a member function the bare name means the static, so the same entries now expand to
// assignments.
#define RIDGELINE_RESET_STATIC(name, value) name = value;
    RIDGELINE_TILE_STATICS(RIDGELINE_RESET_STATIC)
#undef RIDGELINE_RESET_STATIC
}

// Sizes are copied once, so later changes to GlobalSettings do not reach an existing tile.
Tile::Tile()
    : tileWidth(GlobalSettings::tileWidth),
      tileHeight(GlobalSettings::tileHeight),
      skaterWidth(GlobalSettings::skaterWidth),
      skaterHeight(GlobalSettings::skaterHeight) {}

bool Tile::IsSlowRotation(engine::SceneObject*) {
    return false;
}
bool Tile::IsGrind(engine::SceneObject*) {
    return false;
}
// Unlike the other yes/no queries here, this one defaults to true.
bool Tile::ApplyRotation(engine::SceneObject*) {
    return true;
}
bool Tile::IsLedge(engine::SceneObject*) {
    return false;
}
bool Tile::IsJumpTile() {
    return false;
}
bool Tile::CheckSlam(engine::SceneObject*) {
    return false;
}
bool Tile::CheckBoost(engine::SceneObject*) {
    return false;
}
bool Tile::IsRolling() {
    return false;
}
int Tile::GetTileID() {
    return -1;
}
float Tile::GetSlope() {
    return 0;
}
float Tile::GetSlopeAtCollisionPoint(engine::SceneObject*) {
    return 0;
}
bool Tile::IsCurvedTile() {
    return false;
}
bool Tile::IsVehicle(engine::SceneObject*) {
    return false;
}
int Tile::TestCollision(engine::SceneObject*) {
    return COLLISION_NONE;
}
bool Tile::CheckCollision(engine::SceneObject*) {
    return false;
}
bool Tile::CheckCollision(engine::SceneObject*, engine::SceneObject*, bool) {
    return false;
}
float Tile::GetTargetRotation() {
    return 0;
}

// Changes height only, and relies on the collision point moving along with skaterTransform. With
// the cell's top edge at 5, a point at 4 has d = 1; for t = 0.7 both rise 0.3, leaving the point
// at 4.3.
bool Tile::SnapTo(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint, double t) {
    const double d = D(collisionPoint->position());
    engine::Vector3 p = skaterTransform->position();
    p.y += d - t;  // the point rises by d - t and ends at depth t
    skaterTransform->SetPosition(p);
    return true;
}
