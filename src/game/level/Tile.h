// The behaviour of one kind of level cell. There is one shared object per tile class; a lookup
// points it at a concrete cell by writing `tilePos` (the cell centre), and every operation
// computes from the current `tilePos`.
//
// Local measures of a probe point p: u = p.x - (tilePos.x - tileWidth/2), the offset from the cell's
// left edge; d = (tilePos.y + tileHeight/2) - p.y, the depth below the cell's top edge.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

class Tile {
public:
    Tile();
    virtual ~Tile() = default;

    // In the order of the behaviour contract; the base answers are those of empty air.
    virtual bool IsSlowRotation(engine::SceneObject* skaterTransform);
    virtual bool IsGrind(engine::SceneObject* skaterTransform);
    virtual bool ApplyRotation(engine::SceneObject* skaterTransform);
    virtual bool IsLedge(engine::SceneObject* skaterTransform);
    virtual bool IsJumpTile();
    virtual bool CheckSlam(engine::SceneObject* collisionPoint);
    virtual bool CheckBoost(engine::SceneObject* skaterTransform);
    virtual bool IsRolling();
    virtual int GetTileID();
    virtual float GetSlope();
    virtual float GetSlopeAtCollisionPoint(engine::SceneObject* theSkater);
    virtual bool IsCurvedTile();
    virtual bool IsVehicle(engine::SceneObject* skaterTransform);
    virtual int TestCollision(engine::SceneObject* skaterTransform);
    virtual bool CheckCollision(engine::SceneObject* skaterTransform);
    // The ground-contact test and snap: when the point has sunk to the contact depth (or when
    // forceSnapTo), moves skaterTransform vertically so the point sits exactly at that depth.
    virtual bool CheckCollision(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint,
                                bool forceSnapTo);
    virtual float GetTargetRotation();

    // Helpers for the concrete tiles: the local measures of a world point in the current cell, and
    // the snap that puts the point at contact depth t (returns true).
    double U(const engine::Vector3& p) const { return p.x - (tilePos.x - tileWidth / 2.0); }
    double D(const engine::Vector3& p) const { return (tilePos.y + tileHeight / 2.0) - p.y; }
    bool SnapTo(engine::SceneObject* skaterTransform, engine::SceneObject* collisionPoint, double t);

    float tileX = 0, tileY = 0;
    float tileWidth, tileHeight;
    float skaterWidth, skaterHeight;
    engine::Vector3 tilePos{0, 0, 0};

    static float gentleCurveSmall;
    static float gentleCurveLarge;
    static float gentleCurve2Small;
    static float gentleCurve2Large;
    static float collisionBuffer;
    static float grindDepth;
    static float normalGrindDepth;
    static float smithGrindDepth;
    static float ledgeGrindDepth;
    static float ledgeSmithGrindDepth;
    static float slamBuffer;
    static float flatTileAngle;
    static constexpr int COLLISION_NONE = 0;
    static constexpr int COLLISION_ROLL = 1;
    static constexpr int COLLISION_GRIND = 2;
    static constexpr int COLLISION_SLAM = 3;

    // Restores the statics to their start-up values.
    static void ResetStatics();
};
