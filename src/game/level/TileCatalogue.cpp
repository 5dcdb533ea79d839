// Stand-in catalogue until every tile class has its shape: each id answers with its number, and
// tile 1 (flat ground through the middle of the cell) has its real contact.
#include "game/level/TileCatalogue.h"

#include "engine/core/SceneObject.h"

namespace {

class NumberedTile : public Tile {
public:
    explicit NumberedTile(int id) : id_(id) {}
    int GetTileID() override { return id_; }

private:
    int id_;
};

class Tile1 : public Tile {
public:
    int GetTileID() override { return 1; }
    float GetSlopeAtCollisionPoint(engine::SceneObject*) override { return flatTileAngle; }
    bool CheckCollision(engine::SceneObject* skater, engine::SceneObject* point, bool forceSnapTo) override {
        const double t = tileWidth / 2.0 + collisionBuffer;
        if (D(point->position()) > t || forceSnapTo) return SnapTo(skater, point, t);
        return false;
    }
};

}  // namespace

std::unique_ptr<Tile> MakeBaseTile(int id) {
    if (id == 1) return std::make_unique<Tile1>();
    if (id < 1 || id > 120) return nullptr;
    return std::make_unique<NumberedTile>(id);
}

std::unique_ptr<Tile> MakeLocationTile(int classNumber) { return std::make_unique<NumberedTile>(classNumber); }
