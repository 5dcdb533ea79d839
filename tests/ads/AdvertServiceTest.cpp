// The local advert service: callbacks come only from its frame tick, the panels sit in front of the
// camera and take the input, the close button is hit with a ray, a rewarded video counts down. And
// its no-adverts twin, which answers every load that there are none.
#include <gtest/gtest.h>

#include "ads/AdsTestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "engine/services/NoAdvertService.h"

namespace {

using engine::AdvertPtr;

// Drives the local advert service through hand-run frames and checks what comes out in order. A
// test gets an advert from Make or Loaded, shows it, runs frames, then compares the messages its
// callbacks left in `heard` with an exact list. It also looks at the scene objects the panel is
// made of and at the probe, which tells whether the game got input or game time. Answers arrive in
// the service's tick, so a check made straight after Load or Show, before a Frame, expects
// silence.
class AdvertServiceTest : public AdsWorld {
protected:
    // Without this start each load would be answered with the failure that
    // BeforeTheServiceStartsLoadsFail expects.
    AdvertServiceTest() { service().Initialize("test-app"); }

    // An advert whose callbacks write what happened into `heard`.
    AdvertPtr Make(engine::AdvertFormat format) {
        // A format that is neither of the first two becomes a banner.
        AdvertPtr a = format == engine::AdvertFormat::Interstitial    ? service().CreateInterstitial("unit")
                      : format == engine::AdvertFormat::RewardedVideo ? service().CreateRewardedVideo("unit")
                                                                      : service().CreateBanner("unit");
        // The callbacks write through `this`, so an advert made here must not deliver after the
        // fixture is gone. A test may replace single callbacks afterwards; the others keep writing
        // to `heard`.
        engine::AdvertCallbacks& cb = a->callbacks;
        cb.onLoaded = [this] { heard.push_back("loaded"); };
        cb.onFailedToLoad = [this](const std::string& m) { heard.push_back("failed to load: " + m); };
        cb.onOpening = [this] { heard.push_back("opening"); };
        cb.onClosed = [this] { heard.push_back("closed"); };
        cb.onLeavingApplication = [this] { heard.push_back("leaving"); };
        cb.onEarnedReward = [this](const engine::AdReward& r) { heard.push_back("reward " + r.type); };
        cb.onFailedToShow = [this](const std::string& m) { heard.push_back("failed to show: " + m); };
        return a;
    }
    // Gives an advert ready to show. The 1.1 seconds outlast the default load delay, and the clear
    // drops "loaded", so a test's list starts with what Show causes. It drops whatever earlier
    // adverts wrote too, so load all the adverts a test needs before the part it checks.
    AdvertPtr Loaded(engine::AdvertFormat format) {
        AdvertPtr a = Make(format);
        a->Load({});
        RunFor(1.1);
        EXPECT_TRUE(a->IsLoaded());
        heard.clear();
        return a;
    }

    // Shared by all adverts from Make and not marked with which one spoke; with two adverts, only
    // the kind and order of the messages tell them apart.
    std::vector<std::string> heard;
};

// With no delay at all, only the wait for the tick can keep the answer out of Load, which is what
// the first checks need.
TEST_F(AdvertServiceTest, CallbacksComeFromTheTickNeverFromTheCall) {
    service().behaviour.loadDelay = 0;
    AdvertPtr a = Make(engine::AdvertFormat::Interstitial);
    a->Load({});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(a->IsLoaded());
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});

    // A callback that asks again hears the answer on a later frame, not inside its own delivery.
    int answers = 0;
    // Counts the answers and asks again after the first and second. Were a new request answered in
    // the same tick, one Frame would take the count from 1 straight to 3.
    a->callbacks.onLoaded = [&] {
        ++answers;
        if (answers < 3) a->Load({});
    };
    a->Load({});
    Frame();
    EXPECT_EQ(answers, 1);
    Frame();
    EXPECT_EQ(answers, 2);
    // The first of these frames brings the third answer, which asks for nothing more; the second
    // shows that no fourth one follows.
    Frame();
    Frame();
    EXPECT_EQ(answers, 3);

    heard.clear();
    a->callbacks.onLoaded = nullptr;
    a->Show();
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});
}

// The two runs bracket the default delay: silence after 0.9 seconds, an answer by 1.1. A change to
// that default must stay within this gap, or this test and Loaded need new times.
TEST_F(AdvertServiceTest, LoadsAnswerAfterTheDelayOnTheFrameClock) {
    AdvertPtr a = Make(engine::AdvertFormat::RewardedVideo);
    a->Load({});
    RunFor(0.9);
    EXPECT_TRUE(heard.empty());
    RunFor(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});

    // Formats listed here get "No fill" in place of an advert. The failure still waits out the
    // load delay, hence the 1.1 seconds below.
    service().behaviour.noFill = {engine::AdvertFormat::RewardedVideo};
    AdvertPtr b = Make(engine::AdvertFormat::RewardedVideo);
    heard.clear();
    b->Load({});
    RunFor(1.1);
    EXPECT_EQ(heard, std::vector<std::string>{"failed to load: No fill"});
    EXPECT_EQ(b->status(), engine::Advert::Status::Failed);
}

// Uses a service of its own that is never initialised. Frame ticks only the context's service, so
// this one is ticked by hand; a single tick with the clock standing still is enough, so this
// failure does not wait for the load delay.
TEST_F(AdvertServiceTest, BeforeTheServiceStartsLoadsFail) {
    engine::LocalAdvertService fresh(ctx);
    AdvertPtr a = fresh.CreateInterstitial("unit");
    std::string why;
    a->callbacks.onFailedToLoad = [&](const std::string& m) { why = m; };
    a->Load({});
    fresh.Tick(&scene());
    EXPECT_EQ(why, "The advert service has not been started");
}

TEST_F(AdvertServiceTest, TheInterstitialPanelCoversTheViewAndTakesTheInput) {
    AdvertPtr a = Loaded(engine::AdvertFormat::Interstitial);
    a->Show();
    Frame();
    engine::SceneObject* panel = Find(engine::LocalAdvertService::kPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), Find("Main Camera"));
    // The camera looks along +z, so a local z of 1 puts the panel one unit in front of it.
    EXPECT_DOUBLE_EQ(panel->localPosition().z, 1);
    engine::SceneObject* picture = Find("AdvertPicture");
    ASSERT_TRUE(picture && picture->meshRenderer());
    EXPECT_EQ(picture->meshRenderer()->sharedMaterial->mainTexture->name, "location2_background");
    // The picture fills the view: 45 units high, 80 wide on a 16:9 screen.
    const auto& v = picture->meshRenderer()->mesh->vertices;
    // Corners 0 and 1 span the width, and corner 3 lies below corner 0. The height is twice the
    // camera's orthographicSize, 2 * 22.5 = 45, and the width is 45 * 16 / 9 = 80.
    EXPECT_NEAR(v[1].x - v[0].x, 80, 1e-4);
    EXPECT_NEAR(v[0].y - v[3].y, 45, 1e-4);
    EXPECT_EQ(Find("AdvertTitle")->textLabel()->text, "RIDGELINE");
    EXPECT_EQ(Find("AdvertCloseText")->textLabel()->text, "CLOSE");

    // A tap on the picture is a click on the advert: the player is sent away, the panel stays.
    Tap(640, 300);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "leaving"}));
    EXPECT_TRUE(PanelUp());
    ctx.input.KeyDown("space");
    Frame();
    // The tap and the key are both hidden: the probe has counted no press, and a direct question
    // to the input says that space is not held.
    EXPECT_EQ(probe().presses, 0);
    EXPECT_FALSE(ctx.input.GetKey("space"));

    TapClose();
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(probe().presses, 0);  // the closing tap was the advert's too
    // A load is good for one showing; after it the advert has to be loaded again.
    EXPECT_EQ(a->status(), engine::Advert::Status::Shown);
    EXPECT_FALSE(a->IsLoaded());
    // The game has its input back.
    Tap(640, 300);
    EXPECT_EQ(probe().presses, 1);
}

TEST_F(AdvertServiceTest, TheGameIsHeldStillWhileAnAdvertIsUp) {
    ctx.time.SetTimeScale(0.5);  // the game's own scale is put back afterwards
    AdvertPtr a = Loaded(engine::AdvertFormat::RewardedVideo);
    // Taken after loading, since the game runs normally until Show.
    const double before = probe().played;
    a->Show();
    RunFor(6);  // the video still counts down on the real clock
    // An exact comparison: every frame under the advert must give the game a delta of zero, not
    // just a small one.
    EXPECT_EQ(probe().played, before);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward Continue"}));
    PressEscape();
    EXPECT_FLOAT_EQ(ctx.time.timeScale(), 0.5f);
    // Read after the closing frames, so that only the next second is measured: 1 second at scale
    // 0.5 is 0.5 seconds of game time.
    const double closed = probe().played;
    RunFor(1);
    EXPECT_NEAR(probe().played - closed, 0.5, 1e-3);
}

TEST_F(AdvertServiceTest, EscapeClosesThePanelAndTheGameNeverSeesIt) {
    AdvertPtr a = Loaded(engine::AdvertFormat::Interstitial);
    a->Show();
    Frame();
    PressEscape();
    // One key press gives one "closed", though PressEscape runs two frames, and the probe misses
    // the press even in the frame that closes the panel.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(probe().escapes, 0);
    // The same key again, with no panel up, reaches the game.
    PressEscape();
    EXPECT_EQ(probe().escapes, 1);
}

TEST_F(AdvertServiceTest, TheRewardedVideoCountsDownAndRewardsOnlyAtTheEnd) {
    AdvertPtr a = Loaded(engine::AdvertFormat::RewardedVideo);
    a->Show();
    Frame();
    // Looks the label up afresh on each call and needs the panel to be up, since a missing object
    // would be dereferenced.
    auto countdown = [&] { return Find(engine::LocalAdvertService::kCountdownName)->textLabel()->text; };
    EXPECT_EQ(countdown(), "REWARD IN 5");
    // The label rounds the time left up to whole seconds. Of 5 seconds, 1.5 played leaves 3.5,
    // shown as 4; 4.9 played leaves 0.1, shown as 1; at 5.1 the reward has been given.
    RunFor(1.5);
    EXPECT_EQ(countdown(), "REWARD IN 4");
    RunFor(3.4);
    EXPECT_EQ(countdown(), "REWARD IN 1");
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});
    RunFor(0.2);
    EXPECT_EQ(countdown(), "REWARD EARNED");
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward Continue"}));
    RunFor(5);  // the panel waits for the player
    ASSERT_TRUE(PanelUp());
    TapClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward Continue", "closed"}));
}

TEST_F(AdvertServiceTest, ShowingWhatCannotBeShownIsReportedOnTheNextFrame) {
    // Made but never loaded, so Show has nothing to put up.
    AdvertPtr notLoaded = Make(engine::AdvertFormat::RewardedVideo);
    notLoaded->Show();
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"failed to show: The advert is not loaded"});
    EXPECT_FALSE(service().advertOnScreen());

    AdvertPtr first = Loaded(engine::AdvertFormat::Interstitial);
    AdvertPtr second = Loaded(engine::AdvertFormat::RewardedVideo);
    // Both are shown before a tick. The first takes the screen and the second is refused, and the
    // refusal is heard before the first one's "opening".
    first->Show();
    second->Show();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed to show: Another advert is on screen", "opening"}));
    EXPECT_TRUE(second->IsLoaded());  // still good for later
}

TEST_F(AdvertServiceTest, DestroyingAnAdvertInItsOwnCallbackIsSafe) {
    AdvertPtr a = Loaded(engine::AdvertFormat::RewardedVideo);
    // Replaces the callback from Make, so the entry is plain "reward" without a type. It empties
    // the test's own handle, so `a` must not be used after the run below.
    a->callbacks.onEarnedReward = [&](const engine::AdReward&) {
        heard.push_back("reward");
        a->Destroy();
        a.reset();  // the last handle goes while its callback runs
    };
    // Shortened so that the reward falls well inside the one-second run.
    service().behaviour.rewardedVideoLength = 0.5;
    a->Show();
    RunFor(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward"}));
    // Destroyed on screen: the panel goes at once, without a closed callback.
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(service().advertOnScreen());
    // Another second must add nothing to the two entries: no late "closed" and no second reward.
    RunFor(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdvertServiceTest, ThePanelFollowsTheGameIntoTheNextScene) {
    AdvertPtr a = Loaded(engine::AdvertFormat::RewardedVideo);
    a->Show();
    Frame();
    // Only asks for the load; the scene changes in EndFrame, after this frame's tick and update.
    ctx.scenes.LoadScene(1);
    Frame();  // the old scene, and the panel with it, go at the end of this frame
    RunFor(2);
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), 1);
    ASSERT_TRUE(PanelUp());
    // The video goes on where it was rather than starting again.
    EXPECT_EQ(Find(engine::LocalAdvertService::kCountdownName)->textLabel()->text, "REWARD IN 3");
    TapClose();
    // The panel put up in the new scene does not announce "opening" again, and closing before the
    // end earns no reward.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdvertServiceTest, ThePanelFitsAResizedScreen) {
    AdvertPtr a = Loaded(engine::AdvertFormat::Interstitial);
    a->Show();
    Frame();
    // On a square screen the view stays 45 units high and becomes 45 wide, where it was 80.
    camera().SetPixelSize(1000, 1000);
    Frame();
    const auto& v = Find("AdvertPicture")->meshRenderer()->mesh->vertices;
    EXPECT_NEAR(v[1].x - v[0].x, 45, 1e-4);
    // The tap point is worked out with the new screen size, so this also checks that the button is
    // hit where it is now drawn.
    TapClose();
    EXPECT_EQ(heard.back(), "closed");
}

TEST_F(AdvertServiceTest, ABannerSitsAtTheBottomOnceLoadedUntilHidden) {
    AdvertPtr banner = Make(engine::AdvertFormat::Banner);
    banner->Load({});
    // One frame is far short of the load delay, so no strip may be there yet. Once loaded it
    // appears without a call to Show.
    Frame();
    EXPECT_FALSE(Find(engine::LocalAdvertService::kBannerName));
    RunFor(1.1);
    engine::SceneObject* strip = Find(engine::LocalAdvertService::kBannerName);
    ASSERT_NE(strip, nullptr);
    // The strip is 40 wide in the proportion 320 to 50, so 6.25 high; its centre lies half of that
    // above the bottom edge: -22.5 + 3.125 = -19.375.
    EXPECT_NEAR(strip->localPosition().y, -22.5 + 40 * 50.0 / 320.0 / 2, 1e-9);  // on the bottom edge
    // A banner does not take the input.
    Tap(640, 20);
    EXPECT_EQ(probe().presses, 1);
    banner->Hide();
    Frame();
    EXPECT_FALSE(Find(engine::LocalAdvertService::kBannerName));
    // A hidden banner comes back without another Load.
    banner->Show();
    Frame();
    EXPECT_TRUE(Find(engine::LocalAdvertService::kBannerName));
    banner->Destroy();
    Frame();
    EXPECT_FALSE(Find(engine::LocalAdvertService::kBannerName));
}

TEST_F(AdvertServiceTest, WithAdvertsOffEveryLoadAnswersOnTheNextFrameThatThereAreNoneAndNothingShows) {
    // Takes the place of the local service, so the test goes through `off` from here on. Make
    // would still ask the service the fixture remembers, which is why the adverts are built by
    // hand below.
    ctx.SetAdverts(std::make_unique<engine::NoAdvertService>(ctx));
    engine::AdvertService& off = ctx.adverts();
    off.Initialize("test-app");
    for (engine::AdvertFormat format : {engine::AdvertFormat::Interstitial,
                                        engine::AdvertFormat::RewardedVideo, engine::AdvertFormat::Banner}) {
        SCOPED_TRACE(engine::AdvertFormatName(format));
        AdvertPtr a = format == engine::AdvertFormat::Interstitial    ? off.CreateInterstitial("unit")
                      : format == engine::AdvertFormat::RewardedVideo ? off.CreateRewardedVideo("unit")
                                                                      : off.CreateBanner("unit");
        std::vector<std::string> answers;
        a->callbacks.onLoaded = [&] { answers.push_back("loaded"); };
        a->callbacks.onFailedToLoad = [&](const std::string& m) {
            answers.push_back("failed to load: " + m);
        };
        a->callbacks.onFailedToShow = [&](const std::string& m) {
            answers.push_back("failed to show: " + m);
        };
        a->Load({});
        EXPECT_TRUE(answers.empty()) << "not from inside the call";
        // One tick without any time passing is enough: this service has no load delay.
        off.Tick(&scene());
        EXPECT_EQ(answers, std::vector<std::string>{"failed to load: Adverts are off"});
        a->Show();
        off.Tick(&scene());
        // Longer than the local service's load delay, so a late answer or a panel would have had
        // time to turn up.
        RunFor(2);
        EXPECT_FALSE(off.advertOnScreen());
        EXPECT_FALSE(PanelUp());
        EXPECT_FALSE(Find(engine::LocalAdvertService::kBannerName));
        EXPECT_EQ(ctx.time.timeScale(), 1) << "the game is never held";
        // Only the two full-screen formats must report the refused Show; for a banner the test
        // asks no more than that nothing appears.
        if (format != engine::AdvertFormat::Banner) {
            EXPECT_EQ(answers.back(), "failed to show: The advert is not loaded");
        }
    }
}

}  // namespace
