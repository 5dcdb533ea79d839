// A rider with its board point two units below its centre, and a probe cell for asking tiles about points in
// local measures. The probe cell is centred at (5, -5), so its left edge is x = 0 and its top edge y = 0: a
// point at offset u and depth d sits exactly at (u, -d), and the local measures come back without rounding.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/level/Tile.h"

// The tile constants as the game holds them (floats), so boundary probes sit exactly on the line.
constexpr double kB = 0.7f;    // collisionBuffer
constexpr double kS = 2.7f;    // slamBuffer
constexpr double kG = 0.45f;   // grindDepth at scene start with the BMX values
constexpr float kF = 0.0001f;  // flatTileAngle
// "The rider does not move."
constexpr double kStay = std::numeric_limits<double>::quiet_NaN();

// One probe point of a tile (by class number) and the tile's answers there.
struct Probe {
    int id;
    double u, d;
    bool lands;    // CheckCollision with forceSnapTo false
    bool held;     // CheckCollision with forceSnapTo true
    double depth;  // depth of the board point after a true answer; kStay: the rider is not moved
    float slope;
    bool slam;
    bool grind;
};

class TileProbe : public ::testing::Test {
protected:
    // The tiles' own log lines are kept out of the test output; tests that read them set a sink.
    void SetUp() override {
        Tile::ResetStatics();
        previousSink_ = engine::SetLogSink([](std::string_view) {});
    }
    void TearDown() override {
        Tile::ResetStatics();
        engine::SetLogSink(previousSink_);
    }

    // Binds the tile to the probe cell and puts the rider's board point at (u, d).
    void Place(Tile& tile, double u, double d) {
        tile.tilePos = engine::Vector3(5, -5, 0);
        rider->SetPosition(engine::Vector3(u, -d + 2, 0));
    }
    // Asks the tile everything the probe states, falling (forceSnapTo false) and held.
    void ExpectAnswers(Tile& tile, const Probe& p) {
        for (bool forceSnapTo : {false, true}) {
            SCOPED_TRACE("tile " + std::to_string(p.id) + " at u=" + std::to_string(p.u) +
                         " d=" + std::to_string(p.d) + (forceSnapTo ? " (held)" : " (falling)"));
            Place(tile, p.u, p.d);
            const bool expected = forceSnapTo ? p.held : p.lands;
            EXPECT_EQ(tile.CheckCollision(rider, point, forceSnapTo), expected);
            EXPECT_EQ(Offset(), p.u) << "contact only ever moves the rider vertically";
            if (expected && !std::isnan(p.depth))
                EXPECT_NEAR(Depth(), p.depth, 1e-5);
            else
                EXPECT_NEAR(Depth(), p.d, 1e-9) << "the rider must not move";
            EXPECT_EQ(point->localPosition(), engine::Vector3(0, -2, 0)) << "the rider moves, not its point";

            Place(tile, p.u, p.d);
            EXPECT_NEAR(tile.GetSlopeAtCollisionPoint(point), p.slope, 1e-5);
            EXPECT_EQ(tile.CheckSlam(point), p.slam);
            EXPECT_EQ(tile.IsGrind(point), p.grind);
        }
    }

    // Depth of the board point below the probe cell's top edge.
    double Depth() const { return -point->position().y; }
    double Offset() const { return point->position().x; }

    engine::Context context;
    engine::Scene scene{context};
    engine::SceneObject* rider = scene.CreateObject("Rider");
    engine::SceneObject* point = MakePoint();

private:
    engine::LogSink previousSink_;
    engine::SceneObject* MakePoint() {
        engine::SceneObject* p = scene.CreateObject("MidPoint", rider);
        p->SetLocalPosition(engine::Vector3(0, -2, 0));
        return p;
    }
};
