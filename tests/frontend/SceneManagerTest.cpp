// Scene loads: immediate and asynchronous loads, objects kept across loads, and the loaders that
// only pass through into play.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/SceneLoaders.h"
#include "game/persistence/GlobalSettings.h"

namespace {

// Counts its frames into a counter that outlives its scene.
class FrameCounter : public engine::Component {
public:
    explicit FrameCounter(int& frames) : frames_(frames) {}
    void Update() override { ++frames_; }

private:
    int& frames_;
};

constexpr int kA = 10, kB = 11;

class Scenes : public ::testing::Test {
protected:
    // Each scene is built with one object of its own, so finding that object tells which builder
    // ran. Play is registered under the game's own number because the loaders ask for it by that
    // number.
    Scenes() {
        ctx.scenes.Register(kA, "a", [](engine::Scene& s) { s.CreateObject("A"); });
        ctx.scenes.Register(kB, "b", [](engine::Scene& s) { s.CreateObject("B"); });
        ctx.scenes.Register(GlobalSettings::SCENE_INGAME, "play",
                            [](engine::Scene& s) { s.CreateObject("Play"); });
    }
    // One turn of the game loop by hand. The active scene updates before EndFrame, so a scene
    // being replaced still gets its update in the frame that replaces it.
    void Frame() {
        ctx.input.BeginFrame();
        ctx.time.Advance(1.0 / 60, 0);
        if (engine::Scene* s = ctx.scenes.activeScene()) s->Update();
        ctx.scenes.EndFrame();
    }
    // Looked up anew on each call, since a finished load makes another scene the active one.
    engine::Scene& active() { return *ctx.scenes.activeScene(); }

    engine::Context ctx;
};

// The counter reaches 3 from one frame before the request and two after it. The new scene is in
// place only at the end of the second of those two.
TEST_F(Scenes, AnAsynchronousLoadKeepsTheOldSceneRunningUntilTheNewOneIsReady) {
    ctx.scenes.LoadNow(kA);
    int oldSceneFrames = 0;
    active().CreateObject("Counter")->AddComponent<FrameCounter>(oldSceneFrames);
    Frame();
    auto op = ctx.scenes.LoadSceneAsync(kB);
    EXPECT_EQ(ctx.scenes.loadingSceneNumber(), kB);
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), kA);
    EXPECT_FALSE(op->isDone);
    Frame();
    EXPECT_EQ(oldSceneFrames, 3);  // the old scene ran every one of those frames
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), kB);
    EXPECT_NE(active().FindObject("B"), nullptr);
    EXPECT_EQ(ctx.scenes.loadingSceneNumber(), -1);
}

TEST_F(Scenes, AskingAgainForTheSceneOnItsWayDoesNotStartItOver) {
    ctx.scenes.LoadNow(kA);
    auto op = ctx.scenes.LoadSceneAsync(kB);
    for (int i = 0; i < 2; ++i) {
        // The second pass asks again one frame into the load. Were that to start it over, one more
        // frame would not be enough and kB would not be active after the loop.
        EXPECT_EQ(ctx.scenes.LoadSceneAsync(kB), op);
        Frame();
    }
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), kB);
    EXPECT_TRUE(op->isDone);
}

TEST_F(Scenes, AKeptObjectMovesIntoEachNewSceneWithItsChildren) {
    ctx.scenes.LoadNow(kA);
    engine::SceneObject* kept = active().CreateObject("Kept");
    active().CreateObject("Child", kept);
    ctx.scenes.DontDestroyOnLoad(kept);
    ctx.scenes.LoadSceneAsync(kB);
    Frame();
    Frame();
    ASSERT_EQ(ctx.scenes.activeSceneNumber(), kB);
    EXPECT_EQ(active().FindObject("Kept"), kept);
    EXPECT_EQ(kept->scene(), &active());
    EXPECT_NE(kept->Find("Child"), nullptr);
    // Unlike the asynchronous load above, this one needs a single frame to arrive.
    ctx.scenes.LoadScene(kA);
    Frame();
    EXPECT_EQ(active().FindObject("Kept"), kept);
    // The scene's own object comes last in the list, behind the objects carried into it.
    EXPECT_EQ(active().FindObject("A"), active().objects().back().get());
}

TEST_F(Scenes, ADestroyedKeptObjectIsForgottenSoNothingElseIsCarriedInItsPlace) {
    ctx.scenes.LoadNow(kA);
    engine::SceneObject* kept = active().CreateObject("Kept");
    ctx.scenes.DontDestroyOnLoad(kept);
    active().Destroy(kept);
    // Lets the destruction take effect before the new objects are made.
    Frame();
    // New objects are made after the old one is gone; one of them may well sit where it was.
    for (int i = 0; i < 8; ++i)
        active().CreateObject("Fresh");
    ctx.scenes.LoadScene(kB);
    Frame();
    EXPECT_EQ(active().FindObject("Fresh"), nullptr);
    // The one object left is the "B" its builder made, so nothing was carried over.
    EXPECT_EQ(active().objects().size(), 1u);
}

// The loader asks for play during the first frame, and that frame already counts towards the load:
// play is active after the second, with the old scene still showing after the first.
TEST_F(Scenes, LoadingSceneScriptLoadsPlayInTheBackground) {
    ctx.scenes.LoadNow(kA);
    engine::SceneObject* text = active().CreateObject("Loading");
    text->AddTextLabel().text = "Loading";
    auto* loader = active().CreateObject("Loader")->AddComponent<LoadingSceneScript>();
    loader->loading3DText = text;
    Frame();
    EXPECT_EQ(loader->loadingTextMesh, text->textLabel());
    EXPECT_EQ(ctx.scenes.loadingSceneNumber(), GlobalSettings::SCENE_INGAME);
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), kA);
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), GlobalSettings::SCENE_INGAME);
}

// One frame is enough here, where the background loader needs two.
TEST_F(Scenes, CutsceneLoaderLoadsPlayAtOnce) {
    ctx.scenes.LoadNow(kA);
    active().CreateObject("Loader")->AddComponent<CutsceneLoader>();
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), GlobalSettings::SCENE_INGAME);
    EXPECT_NE(active().FindObject("Play"), nullptr);
}

}  // namespace
