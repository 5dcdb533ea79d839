// Reading level texts, and what the loader builds from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/level/LevelGrid.h"
#include "game/level/LevelSetup.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"
#include "support/LevelBuilder.h"
#include "support/PlayHarness.h"

namespace {

// One accepted text with the grid size it must give. The cells list holds only the cells worth
// checking, so a case passes without covering its whole grid.
struct ParseCase {
    const char* name;
    const char* text;
    int rows, columns;
    // Row comes before column here, as in LevelGrid's At. The builder helper further down and the
    // point lists take the column first, so swapping the two reads a different cell.
    std::vector<std::pair<std::pair<int, int>, int>> cells;  // {{row, column}, id}
};

class LevelTextParses : public testing::TestWithParam<ParseCase> {};

TEST_P(LevelTextParses, GridMatches) {
    const ParseCase& c = GetParam();
    // The text is parsed directly, with no scene or file involved. The assertion after it ends the
    // case on a refused text, so the size and cell checks run only on a grid that was accepted.
    const LevelParseResult r = ParseLevelText(c.text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.grid.rows(), c.rows);
    EXPECT_EQ(r.grid.columns(), c.columns);
    for (const auto& [at, id] : c.cells)
        EXPECT_EQ(r.grid.At(at.first, at.second), id) << at.first << "," << at.second;
}

// The lambda at the end turns each case's name into its test name. GoogleTest needs these to be
// unique and free of blanks and punctuation, so a new case needs a plain alphanumeric name.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelTextParses,
    testing::Values(
        ParseCase{"LfOnly", "1,2,3\n4,5,6\n", 2, 3, {{{0, 0}, 1}, {{1, 2}, 6}}},
        ParseCase{"CrLf", "1,2,3\r\n4,5,6\r\n", 2, 3, {{{0, 2}, 3}, {{1, 0}, 4}}},
        ParseCase{"BlanksAroundCells", "  1 , 2,3  \n\t4,5 ,6\t\n", 2, 3, {{{0, 1}, 2}, {{1, 1}, 5}}},
        // Only the lines before the first blank line are the grid.
        ParseCase{"StopsAtBlankLine", "1,2\n3,4\n\n5,6\n7,8\n", 2, 2, {{{1, 1}, 4}}},
        ParseCase{"WhitespaceLineIsBlank", "1,2\n \r\n9,9\n", 1, 2, {{{0, 1}, 2}}},
        ParseCase{"NoTrailingNewline", "7,8", 1, 2, {{{0, 0}, 7}, {{0, 1}, 8}}},
        // A shorter line leaves its missing cells as air.
        ParseCase{"ShortLineIsPadded", "1,1,1,1\n2,2\n", 2, 4, {{{1, 1}, 2}, {{1, 2}, 0}, {{1, 3}, 0}}},
        ParseCase{"PlusSign", "+5,0\n", 1, 2, {{{0, 0}, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines and cells are counted from 1 in the messages. In "1,2," the last comma opens a third,
// empty cell, so the error names cell 3. A line longer than the first is refused, whereas a
// shorter one is padded.
TEST(LevelText, MalformedTextsAreRefusedNamingTheLineAndCell) {
    struct Bad {
        const char* text;
        const char* where;
    } cases[] = {
        {"1,2,3\n4,x,6\n", "line 2, cell 2"}, {"1,2\n3,4,5\n", "line 2 has 3 cells"},
        {"1,,3\n", "line 1, cell 2"},         {"1,2,\n", "line 1, cell 3"},
        {"1.5,2\n", "line 1, cell 1"},
    };
    for (const Bad& b : cases) {
        const LevelParseResult r = ParseLevelText(b.text);
        EXPECT_FALSE(r.ok) << b.text;
        EXPECT_NE(r.error.find(b.where), std::string::npos) << r.error;
        // A refused text must leave no partly filled grid behind, even when the lines before the
        // bad one were fine.
        EXPECT_TRUE(r.grid.empty());
    }
    EXPECT_FALSE(ParseLevelText("").ok);
    EXPECT_FALSE(ParseLevelText("\n1,2\n").ok);  // the first line is blank: no grid
}

// Being out of range is not a parse error: the text is accepted and each such cell becomes 0. The
// ids 121 and -3 lie on either side of 0-120, while 120 is kept. The twenty-digit number is too
// large for a 64-bit integer, yet it must be handled like the others instead of wrapping or being
// refused.
TEST(LevelText, TileIdsOutsideTheTableBecomeAirAndAreReported) {
    const LevelParseResult r = ParseLevelText("1,121,-3\n120,0,99999999999999999999\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.grid.At(0, 1), 0);
    EXPECT_EQ(r.grid.At(0, 2), 0);
    EXPECT_EQ(r.grid.At(1, 0), 120);
    EXPECT_EQ(r.grid.At(1, 2), 0);
    ASSERT_EQ(r.warnings.size(), 3u);
    EXPECT_EQ(r.warningCount, 3);
    EXPECT_NE(r.warnings[0].find("line 1, cell 2"), std::string::npos);
}

// A text of `lines` lines of `cells` cells of `cell`.
std::string Grid(std::size_t cells, std::size_t lines, const std::string& cell = "1") {
    std::string line;
    // The comma goes in front of each cell but the first. One after the last cell would open an
    // empty cell, and the text would be refused for that instead of its size.
    for (std::size_t i = 0; i < cells; ++i)
        line += (i ? "," : "") + cell;
    std::string text;
    for (std::size_t j = 0; j < lines; ++j)
        text += line + "\n";
    return text;
}

// Both limits are inclusive: 4096 cells by 512 lines loads, one more of either is refused. The
// third text breaks both limits but must be refused for its number of lines, which pins down which
// check reports first.
TEST(LevelText, GridsPastTheLargestLevelAreRefusedBeforeTheyAreMade) {
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"one cell too wide", Grid(4097, 2), "line 1 has 4097 cells; a level may be at most 4096 cells wide"},
        {"one line too high", Grid(1, 513), "more than 512 lines"},
        // 200 KB that would make a grid of 50 000 x 50 000 cells (10 GB).
        {"a long first line over many short ones", Grid(50000, 1) + Grid(1, 50000), "more than 512 lines"},
    };
    for (const auto& c : cases) {
        const LevelParseResult r = ParseLevelText(c.text);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
        EXPECT_TRUE(r.grid.empty()) << c.name;
    }
    const LevelParseResult largest = ParseLevelText(Grid(4096, 512, "0"));
    ASSERT_TRUE(largest.ok) << largest.error;
    EXPECT_EQ(largest.grid.columns(), 4096);
    EXPECT_EQ(largest.grid.rows(), 512);
}

TEST(LevelLoad, OutOfRangeCellsAreLoggedOnceTheFirstFewByNameTheRestAsACount) {
    std::vector<std::string> log;
    // The lambda writes into the local log, so the previous sink has to be put back before log
    // goes out of scope. The inner block also destroys the harness first, so lines logged while it
    // shuts down are still captured.
    const engine::LogSink previous =
        engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    {
        // 10 000 cells of id 121 above a floor.
        PlayHarness h({Grid(100, 100, "121") + Grid(100, 1, "1")});
        h.Frames(1);
        EXPECT_FALSE(h.play().flow.levelLoadFailed) << h.play().flow.levelLoadError;
    }
    engine::SetLogSink(previous);
    const auto named = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("tile id 121 is outside 0-120") != std::string::npos;
    });
    // Five cells are named one by one and the other 10 000 - 5 = 9995 are summed up in a single
    // line, so a badly broken level cannot flood the log.
    EXPECT_EQ(named, 5);
    const auto counted = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("... and 9995 more cells outside 0-120") != std::string::npos;
    });
    EXPECT_EQ(counted, 1);
}

// A level text of the given size, air everywhere but the listed cells.
std::string Level(int columns, int rows, std::vector<std::tuple<int, int, int>> cells) {
    LevelBuilder level(columns, rows);
    // The tuples are column, row, id, the order that Put takes.
    for (auto [c, r, id] : cells)
        level.Put(c, r, id);
    return level.Text();
}

int SegmentCount(const LevelSetup& level) {
    int n = 0;
    for (const auto& o : level.gameObject()->scene()->objects())
        if (o->name() == "MapSegment") ++n;
    return n;
}

// Counts drawn cells through the meshes: each quad has four vertices of its own, so 12 vertices in
// all segments together mean 3 quads.
int QuadCount(const LevelSetup& level) {
    int quads = 0;
    for (const auto& o : level.gameObject()->scene()->objects())
        if (o->name() == "MapSegment")
            quads += static_cast<int>(o->meshRenderer()->mesh->vertices.size() / 4);
    return quads;
}

// The 8 x 4 level splits into four column bands of 2 and two row bands of 2. The eight cells are
// placed one to a segment, so each segment has something to draw.
TEST(LevelLoad, DrawsEightSegmentsSharingOneMaterial) {
    PlayHarness h({Level(
        8, 4, {{0, 0, 1}, {3, 1, 1}, {7, 3, 1}, {4, 0, 5}, {1, 2, 2}, {2, 3, 3}, {5, 2, 9}, {6, 1, 8}})});
    h.Frames(1);
    LevelSetup& level = h.level();
    EXPECT_EQ(SegmentCount(level), 8);
    const engine::Material* shared = nullptr;
    for (const auto& o : level.gameObject()->scene()->objects()) {
        if (o->name() != "MapSegment") continue;
        if (!shared) shared = o->meshRenderer()->sharedMaterial.get();
        // Compares addresses, not contents: an equal copy of the material would fail.
        EXPECT_EQ(o->meshRenderer()->sharedMaterial.get(), shared);
    }
    EXPECT_EQ(shared->mainTexture->name, "location1_tiles_HD");
    EXPECT_EQ(GlobalSettings::maxTilesWide, 8);
    EXPECT_EQ(GlobalSettings::maxTilesHigh, 4);
}

// Bands are whole cells: 181 / 4 gives 45 columns and 5 / 2 gives 2 rows, so 4 x 45 = 180 columns
// and 2 x 2 = 4 rows are covered. The remainder gets no quads, finish points or tokens, though its
// ids stay readable in levelMap.
TEST(LevelLoad, OnlyTheDrawnAreaIsDrawnAndScannedButTheGridKeepsEverything) {
    // 181 columns and 5 rows: columns 0-179 and rows 0-3 are drawn; column 180 and row 4 are not.
    PlayHarness h(
        {Level(181, 5, {{2, 1, 1}, {180, 1, 1}, {179, 1, 96}, {10, 4, 96}, {180, 2, 99}, {5, 3, 94}})});
    h.Frames(1);
    LevelSetup& level = h.level();
    EXPECT_EQ(level.tilesWide, 181);
    EXPECT_EQ(level.tilesHigh, 5);
    EXPECT_EQ(level.levelMap.At(1, 180), 1);
    EXPECT_EQ(level.levelMap.At(4, 10), 96);
    EXPECT_EQ(QuadCount(level), 3);  // (2,1), (179,1), (5,3)
    ASSERT_EQ(level.finishPoints.size(), 1u);
    EXPECT_EQ(level.finishPoints[0], glm::vec2(179, 1));
    EXPECT_TRUE(level.tokenHash.empty());
    ASSERT_EQ(level.checkPoints.size(), 1u);
}

// With 3 columns over four bands and 1 row over two, each band is 0 cells wide and high. No
// segment results, and that must not count as a failed load.
TEST(LevelLoad, TooSmallToDrawStillLoads) {
    PlayHarness h({Level(3, 1, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}})});
    h.Frames(1);
    EXPECT_EQ(SegmentCount(h.level()), 0);
    EXPECT_EQ(h.level().tilesWide, 3);
    EXPECT_FALSE(h.play().flow.levelLoadFailed);
}

TEST(LevelLoad, QuadsHaveTheCellCornersAndTheInsetAtlasCell) {
    PlayHarness h({Level(4, 2, {{1, 0, 23}})});
    h.Frames(1);
    const engine::SceneObject* seg = nullptr;
    // Keeps the last segment found, so the test relies on the one holding the quad not being
    // followed by an empty one.
    for (const auto& o : h.level().gameObject()->scene()->objects())
        if (o->name() == "MapSegment") seg = o.get();
    ASSERT_NE(seg, nullptr);
    const engine::Mesh& m = *seg->meshRenderer()->mesh;
    ASSERT_EQ(m.vertices.size(), 4u);
    // Cell (1, 0): left edge 5, top edge 5.
    EXPECT_EQ(m.vertices[0], glm::vec3(5, 5, 0));
    // Vertex 0 is the top left corner and vertex 2 the bottom right, 10 units away on both axes.
    EXPECT_EQ(m.vertices[2], glm::vec3(15, -5, 0));
    // Picture 23 sits in atlas column 1, row 2.
    const float a = 11.130435f, e = 0.00685f;
    // The inset e moves each edge inwards, which keeps sampling off the neighbouring pictures: u
    // runs from 1.00685 / 11.130435 = 0.0905 to 1.99315 / 11.130435 = 0.1791. Atlas rows count
    // from the top while v grows upwards, hence the 1 - in the v values.
    EXPECT_FLOAT_EQ(m.uv[0].x, (1 + e) / a);
    EXPECT_FLOAT_EQ(m.uv[0].y, 1 - (2 + e) / a);
    EXPECT_FLOAT_EQ(m.uv[2].x, (2 - e) / a);
    EXPECT_FLOAT_EQ(m.uv[2].y, 1 - (3 - e) / a);
    // Two triangles share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

// Keys are column_row, so the token at column 3, row 0 is "3_0". Id 101 is in neither count: it is
// not filed in tokenHash, and the single quad is the ground cell at (0, 1).
TEST(LevelLoad, TokensAndStarsAreFiledByCellKeyAndNotDrawn) {
    PlayHarness h({Level(8, 2, {{0, 1, 1}, {3, 0, 99}, {6, 1, 100}, {5, 0, 101}})});
    h.Frames(1);
    LevelSetup& level = h.level();
    EXPECT_EQ(level.tokenHash.size(), 2u);
    ASSERT_TRUE(level.tokenHash.count("3_0"));
    ASSERT_TRUE(level.tokenHash.count("6_1"));
    // A token sits at the middle of its cell's bottom edge: (L + w/2, T - h).
    EXPECT_EQ(level.tokenHash["3_0"]->position(), engine::Vector3(30, -5, 0));
    EXPECT_EQ(QuadCount(level), 1);
}

TEST(LevelLoad, CheckpointsAreListedInSegmentOrder) {
    // 16 x 4: column bands of 4, row bands of 2. A checkpoint in the upper band's fourth column band
    // comes before one in the lower band's first column band.
    PlayHarness h({Level(16, 4, {{14, 1, 94}, {1, 2, 97}, {5, 0, 94}})});
    h.Frames(1);
    const auto& cp = h.level().checkPoints;
    ASSERT_EQ(cp.size(), 3u);
    // With bands of 4 columns, 5 / 4 = 1 comes before 14 / 4 = 3 in the upper band. The cells are
    // put in another order above, so the list cannot simply follow that order.
    EXPECT_EQ(cp[0], glm::vec2(5, 0));
    EXPECT_EQ(cp[1], glm::vec2(14, 1));
    EXPECT_EQ(cp[2], glm::vec2(1, 2));
}

// What one location must make of ids 119 and 111, which are the same two cells in each run.
struct LocationCase {
    int location;
    const char* spawnedName;  // name of the object cloned for id 119, or "" for none
    bool checkpoint111;
};

TEST(LevelLoad, Id119And111DependOnTheLocation) {
    for (const LocationCase& c :
         {LocationCase{1, "", false}, LocationCase{2, "", false},
          LocationCase{3, "CliffHanger(Clone)", false}, LocationCase{4, "PoliceCar(Clone)", true}}) {
        PlaySetup s{Level(8, 2, {{2, 1, 119}, {4, 1, 111}, {0, 1, 1}})};
        s.location = c.location;
        PlayHarness h(s);
        h.Frames(1);
        const auto* scene = h.level().gameObject()->scene();
        // Tests the first character, which is the terminator for "", so no object is looked up
        // when none is expected.
        const bool spawned = *c.spawnedName && scene->FindObject(c.spawnedName) != nullptr;
        EXPECT_EQ(spawned, *c.spawnedName != 0) << "location " << c.location;
        EXPECT_EQ(h.level().checkPoints.size(), c.checkpoint111 ? 1u : 0u) << "location " << c.location;
        EXPECT_EQ(h.level().levelMap.At(1, 2), 119);  // loading never changes the grid
    }
}

TEST(LevelLoad, BouldersFollowTheMovingObjectsSwitch) {
    for (bool add : {true, false}) {
        PlayHarness h({Level(8, 2, {{2, 1, 102}, {3, 1, 1}})});
        // Set after the harness is built but before its first frame, because the level is loaded
        // in that frame.
        h.level().addMovingObjects = add;
        h.Frames(1);
        // The list is global and outlives each harness, so the second pass finds 0 only if the
        // boulder of the first has been cleared.
        EXPECT_EQ(GlobalSettings::boulderList.size(), add ? 1u : 0u);
        EXPECT_EQ(QuadCount(h.level()), 2) << "a boulder cell is drawn as flat ground either way";
        if (add) {
            EXPECT_EQ(GlobalSettings::boulderList[0]->tag(), "boulder");
            // Row 1's top edge is at -5: (T - h + h / 1.42).
            EXPECT_NEAR(GlobalSettings::boulderStartPositions[0].y, -5 - 10 + 10 / 1.42, 1e-6);
        }
    }
}

TEST(LevelLoad, LevelZeroLoadsLevelOneOfTheSameLocation) {
    PlaySetup s;
    s.location = 1;
    PlayHarness h(s);
    // Overrides the number after the harness is set up and before the load. The load must then
    // write 1 back everywhere the number is kept, not just read the other level's text.
    GlobalSettings::levelSelectCurrentLevelNumber = 0;
    h.Frames(1);
    EXPECT_FALSE(h.play().flow.levelLoadFailed) << h.play().flow.levelLoadError;
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(h.play().levelValues.levelNumberAtStart, 1);
    EXPECT_EQ(h.level().loadedLevel, 1);
}

TEST(LevelLoad, AMissingLevelSaysSoAndGoesBackToTheLevelSelect) {
    PlayHarness h(PlaySetup{});
    // The play scene is asked for a level its asset folder does not have.
    h.context().resources.SetRoots({h.dir().path()});
    GlobalSettings::levelSelectCurrentLocationNumber = 4;
    GlobalSettings::levelSelectCurrentLevelNumber = 29;
    h.Frames(5);
    EXPECT_TRUE(h.play().flow.levelLoadFailed);
    EXPECT_NE(h.play().flow.levelLoadError.find("Levels/Location4/Level29"), std::string::npos);
    EXPECT_EQ(h.play().currentGameState, 0);
    EXPECT_TRUE(h.level().levelMap.empty());
    ASSERT_NE(h.play().hud.levelInfoText, nullptr);
    EXPECT_EQ(h.play().hud.levelInfoText->text, "LEVEL NOT LOADED");

    // The message stays a few seconds, then the menus take over on the same location, with their
    // choice back on a level that exists (none of location 4 does here).
    h.Frames(60 * 3);
    // At 60 frames a second about 3 seconds have passed and the message is still up. The next 2
    // seconds must bring the menu, so the wait may end anywhere between the two checks.
    EXPECT_EQ(h.context().scenes.activeSceneNumber(), GlobalSettings::SCENE_INGAME);
    h.Frames(60 * 2);
    EXPECT_EQ(h.context().scenes.activeSceneNumber(), GlobalSettings::SCENE_MENU_B);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLocationNumber, 4);
    EXPECT_EQ(GlobalSettings::levelSelectCurrentLevelNumber, 1);
    EXPECT_EQ(GlobalSettings::menuCurrentPanelNumber, 4);
}

TEST(LevelLoad, ATapLeavesTheMessageAtOnce) {
    PlayHarness h(PlaySetup{});
    h.context().resources.SetRoots({h.dir().path()});
    h.Frames(2);
    // The load has to have failed before the finger goes down; otherwise the tap would not be
    // landing on the message.
    ASSERT_TRUE(h.play().flow.levelLoadFailed);
    h.context().input.FingerDown(0, 640, 360);
    // Two frames are far short of the timed wait, so only the tap can have caused the change of
    // scene.
    h.Frames(2);
    EXPECT_EQ(h.context().scenes.activeSceneNumber(), GlobalSettings::SCENE_MENU_B);
}

}  // namespace
