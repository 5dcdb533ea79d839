// The parts of GlobalSettings that read the screen and the progress grids: screen classes, corner
// anchoring, achievements, the location name and the score targets.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/persistence/GlobalSettings.h"
#include "persistence/PersistenceTestSupport.h"

namespace {

using GS = GlobalSettings;

// Holds the context whose screen size the functions under test read, as they take no size
// themselves. The settings are static, so they are reset on both sides of each test, each time
// while the context exists.
class GlobalSettingsScreenTest : public ::testing::Test {
protected:
    GlobalSettingsScreenTest() { GS::ResetToDefaults(); }
    ~GlobalSettingsScreenTest() override { GS::ResetToDefaults(); }

    void SetScreen(int w, int h) {
        context.screen.width = w;
        context.screen.height = h;
    }

    persistence_test::LogCapture log;
    engine::Context context;
};

// The classes go by the short side over the long one: wide up to and including 0.6, tablet from
// 0.7 on. 1920 x 1080 gives 0.5625, wide but not ultra wide, while 2000 x 1000 gives 0.5 and is
// both. 960 x 640 gives 0.667 and falls in neither class.
TEST_F(GlobalSettingsScreenTest, AspectClassesInBothOrientations) {
    const struct {
        int w, h;
        bool wide, ultraWide, tablet;
    } cases[] = {
        {1920, 1080, true, false, false},  // 16:9
        {2000, 1000, true, true, false},   // 2:1
        {1024, 768, false, false, true},   // 4:3
        {960, 640, false, false, false},   // 3:2
        {1000, 600, true, false, false},   // exactly 0.6
        {2340, 1080, true, true, false},   // 19.5:9
        {1000, 700, false, false, true},   // exactly 0.7
    };
    for (const auto& c : cases) {
        for (bool portrait : {false, true}) {
            // The same screen turned on its side must give the same answers.
            SetScreen(portrait ? c.h : c.w, portrait ? c.w : c.h);
            SCOPED_TRACE(std::to_string(context.screen.width) + "x" + std::to_string(context.screen.height));
            EXPECT_EQ(GS::IsWideScreenAspect(), c.wide);
            EXPECT_EQ(GS::IsUltraWideScreenAspect(), c.ultraWide);
            EXPECT_EQ(GS::IsIpadAspect(), c.tablet);
            // The shorter side stays on top in portrait too: 1080 x 1920 is still 0.5625.
            EXPECT_FLOAT_EQ(GS::GetAspectRatio(), static_cast<float>(c.h) / static_cast<float>(c.w));
            EXPECT_EQ(GS::GetMaxScreenDimension(), static_cast<float>(c.w));
        }
    }
}

// Despite its name, GetDeviceScreenWidth returns a device class. Turning the screen does not
// change it, but a single row can: 1024 x 768 is one class and 1024 x 769 another.
TEST_F(GlobalSettingsScreenTest, DeviceClassFromThePixelCount) {
    const struct {
        int w, h, device;
    } cases[] = {
        {2048, 1536, GS::DEVICE_IPAD},  {1536, 2048, GS::DEVICE_IPAD},  {1024, 768, GS::DEVICE_IPAD},
        {480, 320, GS::DEVICE_NORMAL},  {320, 480, GS::DEVICE_NORMAL},  {1920, 1080, GS::DEVICE_RETINA},
        {1280, 720, GS::DEVICE_RETINA}, {1024, 769, GS::DEVICE_RETINA},
    };
    for (const auto& c : cases) {
        SetScreen(c.w, c.h);
        EXPECT_EQ(GS::GetDeviceScreenWidth(), c.device) << c.w << "x" << c.h;
    }
}

// A 1280 x 720 camera of orthographic size 22.5 at (100, 50, -10): the view spans x 60 to 140 and
// y 27.5 to 72.5.
TEST_F(GlobalSettingsScreenTest, AnchoringKeepsTheDistanceFromTheCorner) {
    engine::Scene scene(context);
    engine::SceneObject* cameraObject = scene.CreateObject("Main Camera");
    engine::Camera& camera = cameraObject->AddCamera();
    camera.orthographicSize = 22.5;
    // The size of 22.5 is half the view's height; half its width is 22.5 * 1280 / 720 = 40, which
    // gives the spans above.
    camera.SetPixelSize(1280, 720);
    cameraObject->SetPosition({100, 50, -10});

    // The parent stands away from the origin, so a position set relative to it instead of in the
    // world would be off by (-7, 3).
    engine::SceneObject* parent = scene.CreateObject("gui parent");
    parent->SetPosition({-7, 3, 0});

    // The pads run inward from the corner. Top left is 60 + 5 = 65 and 72.5 - 4.1 = 68.4; bottom
    // right is 140 - 8 = 132 and 27.5 + 7 = 34.5. The value 4 is none of the four corners above
    // it, and sends the element to 0, 0.
    const struct {
        GUICorner corner;
        float xPad, yPad;
        double x, y;
    } cases[] = {
        {GUICorner::CORNER_TOP_LEFT, 5.0f, 4.1f, 65.0, 68.4},
        {GUICorner::CORNER_TOP_RIGHT, 2.0f, 5.0f, 138.0, 67.5},
        {GUICorner::CORNER_BOTTOM_LEFT, 8.0f, 5.0f, 68.0, 32.5},
        {GUICorner::CORNER_BOTTOM_RIGHT, 8.0f, 7.0f, 132.0, 34.5},
        {static_cast<GUICorner>(4), 8.0f, 7.0f, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        // The cast gives both entries of the list one type, which the loop needs. Each corner is
        // tried without a parent and with one.
        for (engine::SceneObject* p : {static_cast<engine::SceneObject*>(nullptr), parent}) {
            engine::SceneObject* element = scene.CreateObject("element", p);
            // Starts away from 0, 0, so the unknown corner is seen to move the element too.
            element->SetPosition({1, 2, -1});
            GS::SetTransformRelativeToCorner(c.corner, c.xPad, c.yPad, element, &camera);
            const engine::Vector3 at = element->position();
            // The pads are floats, and 4.1f is not exactly 4.1, hence the tolerance.
            EXPECT_NEAR(at.x, c.x, 1e-5);
            EXPECT_NEAR(at.y, c.y, 1e-5);
            EXPECT_EQ(at.z, -1.0);  // the element keeps its depth
        }
    }
}

// The grid is indexed from 0 but asked from 1: [0][0] is level 1-1 and [3][29] is level 4-30.
TEST_F(GlobalSettingsScreenTest, AchievementBitsAndTheirBounds) {
    GS::achievementValues[0][0] = GS::ACHIEVE_TYPE_TOKENS | GS::ACHIEVE_TYPE_LIVES;  // 5
    GS::achievementValues[3][29] = 7;
    // A type made of several bits is held only if all of them are: the 5 of level 1-1 answers yes
    // to tokens with lives, but no to tokens with score. Asking for no bits is true inside the
    // grid. Levels past 30 are false even then, while a location of 9 is read as 4 and a level of
    // 0 as 1.
    const struct {
        int location, level, type;
        bool held;
    } cases[] = {
        {1, 1, GS::ACHIEVE_TYPE_TOKENS, true},
        {1, 1, GS::ACHIEVE_TYPE_LIVES, true},
        {1, 1, GS::ACHIEVE_TYPE_SCORE, false},
        {1, 1, GS::ACHIEVE_TYPE_TOKENS | GS::ACHIEVE_TYPE_LIVES, true},
        {1, 1, GS::ACHIEVE_TYPE_TOKENS | GS::ACHIEVE_TYPE_SCORE, false},
        {1, 2, GS::ACHIEVE_TYPE_NONE, true},
        {4, 30, GS::ACHIEVE_TYPE_SCORE, true},
        {4, 31, GS::ACHIEVE_TYPE_NONE, false},  // past the grid
        {1, 31, GS::ACHIEVE_TYPE_TOKENS, false},
        // Numbers outside the grid are brought onto its edge rather than read out of bounds.
        {0, 1, GS::ACHIEVE_TYPE_LIVES, true},
        {-3, 0, GS::ACHIEVE_TYPE_TOKENS, true},
        {9, 30, GS::ACHIEVE_TYPE_SCORE, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GS::HasAchievement(c.location, c.level, c.type), c.held)
            << c.location << "-" << c.level << " type " << c.type;
}

TEST_F(GlobalSettingsScreenTest, LocationNames) {
    const std::pair<int, const char*> cases[] = {
        {1, "SLOPE STYLIN'"}, {2, "LUMBER YARD"}, {3, "ARCTIC ATTACK"},
        {4, "NIGHT SLIDER"},  {0, "NOT_SET"},     {5, "NOT_SET"},
    };
    for (const auto& [location, name] : cases) {
        // The name follows the location picked in level select. 0 and 5 lie just outside the four
        // locations and show the fallback.
        GS::levelSelectCurrentLocationNumber = location;
        EXPECT_EQ(GS::GetLocationText(), name);
    }
}

// Indexes start at 0, so [0][29] is level 1-30 and [3][2] is level 4-3. The cells are spread over
// all four rows, so a table in another order would show.
TEST_F(GlobalSettingsScreenTest, ScoreTargetsAreByLocationThenLevel) {
    EXPECT_EQ(GS::levelScoresToBeat[0][0], 4300);
    EXPECT_EQ(GS::levelScoresToBeat[0][29], 18000);
    EXPECT_EQ(GS::levelScoresToBeat[1][15], 7000);
    EXPECT_EQ(GS::levelScoresToBeat[2][17], 22000);
    EXPECT_EQ(GS::levelScoresToBeat[3][2], 7000);
    EXPECT_EQ(GS::levelScoresToBeat[3][26], 12500);
}

// Moves a number of settings off their start values, then resets. It needs no fixture: the reset
// under test also leaves the settings clean for the next test.
TEST(GlobalSettingsDefaults, ResetRestoresTheStartUpValues) {
    GS::levelSelectCurrentLocationNumber = 2;
    GS::soundVolume = 3;
    GS::currentPlayerName = std::string("X");  // a move: GCC 12 -O3 misreads assigning a literal
    GS::numberOfLevelsUnlocked = {5, 5, 5, 5};
    GS::levelScores[2][3] = 900;
    GS::lastAdLoadTime = 12;
    // The entry is null because only the length of the list matters here.
    GS::shroomList.push_back(nullptr);
    GS::ResetToDefaults();
    // The start values are not all zero or one: level select begins at location 4, level 8.
    EXPECT_EQ(GS::levelSelectCurrentLocationNumber, 4);
    EXPECT_EQ(GS::levelSelectCurrentLevelNumber, 8);
    EXPECT_EQ(GS::soundVolume, 95.0f);
    EXPECT_EQ(GS::currentPlayerName, "ANONYMOUS");
    EXPECT_EQ(GS::numberOfLevelsUnlocked, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(GS::levelScores[2][3], 0);
    EXPECT_EQ(GS::lastAdLoadTime, -99999.0f);
    EXPECT_TRUE(GS::shroomList.empty());
    // This and the two checks after it look at values the test did not change itself.
    EXPECT_EQ(GS::numberOfRacesUnlocked, 1);
    EXPECT_EQ(GS::maxTilesWide, 180);
    EXPECT_TRUE(GS::firstLoadApp);
}

}  // namespace
