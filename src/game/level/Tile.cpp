#include "game/level/Tile.h"

#include "engine/core/SceneObject.h"
#include "game/persistence/GlobalSettings.h"

float Tile::gentleCurveSmall = 10;
float Tile::gentleCurveLarge = 27;
float Tile::gentleCurve2Small = 10;
float Tile::gentleCurve2Large = 27;
float Tile::collisionBuffer = 0.7f;
float Tile::grindDepth = 0.45f;
float Tile::normalGrindDepth = 0.45f;
float Tile::smithGrindDepth = 2;
float Tile::ledgeGrindDepth = 0.9f;
float Tile::ledgeSmithGrindDepth = 2.3f;
float Tile::slamBuffer = 2.7f;
float Tile::flatTileAngle = 0.0001f;

void Tile::ResetStatics() {
    gentleCurveSmall = 10;
    gentleCurveLarge = 27;
    gentleCurve2Small = 10;
    gentleCurve2Large = 27;
    collisionBuffer = 0.7f;
    grindDepth = 0.45f;
    normalGrindDepth = 0.45f;
    smithGrindDepth = 2;
    ledgeGrindDepth = 0.9f;
    ledgeSmithGrindDepth = 2.3f;
    slamBuffer = 2.7f;
    flatTileAngle = 0.0001f;
}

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

bool Tile::SnapTo(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint, double t) {
    const double d = D(collisionPoint->position());
    engine::Vector3 p = skaterTransform->position();
    p.y += d - t;  // the point rises by d - t and ends at depth t
    skaterTransform->SetPosition(p);
    return true;
}
