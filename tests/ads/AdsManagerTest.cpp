// The advert component: its cooldowns, the reward hand-over, the failures and the off switch, run
// against the local advert service with the frame clock advanced by hand.
#include <gtest/gtest.h>

#include "ads/AdsTestSupport.h"

namespace {

class AdsManagerTest : public AdsWorld {
protected:
    AdsManager& Start() {
        AdsManager::Initialise();
        AdsManager* ads = AdsManager::Instance();
        EXPECT_NE(ads, nullptr);
        return *ads;
    }
    // Runs until the cooldown of the cold start is over and an interstitial is loaded.
    void PastColdStart() { RunUntil(60.5); }

    std::vector<std::string> events;
    void Listen(AdsManager& ads) {
        ads.onRewardedVideoAdRewardedEvent.Add(this, [this] { events.push_back("rewarded"); });
        ads.onRewardedVideoAdClosedEvent.Add(this, [this] { events.push_back("rewarded closed"); });
        ads.onRewardedVideoAdShowFailedEvent.Add(
            this, [this](const std::string& m) { events.push_back("failed " + m); });
        ads.onInterstitialAdClosedEvent.Add(this, [this] { events.push_back("interstitial closed"); });
        ads.onInterstitialAdFailEvent.Add(this, [this] { events.push_back("interstitial failed"); });
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

TEST_F(AdsManagerTest, InitialiseMakesOneManagerThatSurvivesSceneLoads) {
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    AdsManager& ads = Start();
    EXPECT_EQ(ads.gameObject()->name(), "Generated AdsManager_1");
    EXPECT_EQ(AdsManager::generationCount, 2);
    AdsManager::Initialise();  // again: the same manager, the cooldown back at 60
    EXPECT_EQ(AdsManager::Instance(), &ads);
    EXPECT_EQ(AdsManager::generationCount, 2);

    Frame();
    ctx.scenes.LoadScene(1);
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), 1);
    EXPECT_EQ(AdsManager::Instance(), &ads);
    EXPECT_EQ(ads.gameObject()->scene(), &scene());
}

TEST_F(AdsManagerTest, NoInterstitialInTheFirstMinuteThenOne) {
    AdsManager& ads = Start();
    EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, 60);
    RunUntil(2);
    ASSERT_TRUE(ads.interstitial && ads.interstitial->IsLoaded());
    RunUntil(59.8);
    EXPECT_FALSE(ads.InterstitialAvailable());
    RunUntil(60.2);
    EXPECT_TRUE(ads.InterstitialAvailable());
    // The cooldown stops at or just below zero.
    EXPECT_LE(AdsManager::adCooldownTimer, 0);
    EXPECT_GT(AdsManager::adCooldownTimer, -kDt - 1e-6);
}

TEST_F(AdsManagerTest, AfterAnInterstitialTheNextWaitsTwoMinutesFromItsClose) {
    AdsManager& ads = Start();
    Listen(ads);
    PastColdStart();
    ASSERT_TRUE(ads.InterstitialAvailable());
    ads.ShowInterstitial();
    EXPECT_TRUE(ads.isPlayingAd);
    EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, 120);
    Frame();
    ASSERT_TRUE(PanelUp());
    RunFor(10);
    TapClose();
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(ads.isPlayingAd);
    EXPECT_EQ(Count("interstitial closed"), 1);
    const double closedAt = elapsed;
    // A fresh interstitial is asked for and loads, but the cooldown holds it back.
    RunFor(2);
    ASSERT_TRUE(ads.interstitial->IsLoaded());
    RunUntil(closedAt + 119.7);
    EXPECT_FALSE(ads.InterstitialAvailable());
    RunUntil(closedAt + 120.3);
    EXPECT_TRUE(ads.InterstitialAvailable());
}

TEST_F(AdsManagerTest, ReturningToTheGameHoldsAdvertsBackAtLeastHalfAMinute) {
    AdsManager& ads = Start();
    struct Case {
        float left;
        bool advertOnScreen;
        float after;
    } cases[] = {{5, false, 30}, {100, false, 100}, {0, false, 30}, {5, true, 5}};
    PastColdStart();
    for (const Case& c : cases) {
        if (c.advertOnScreen) {
            AdsManager::adCooldownTimer = 0;
            ASSERT_TRUE(ads.InterstitialAvailable());
            ads.ShowInterstitial();
            Frame();
        }
        AdsManager::adCooldownTimer = c.left;
        scene().ApplicationPause(true);
        EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, c.after)
            << c.left << (c.advertOnScreen ? " on screen" : "");
        AdsManager::adCooldownTimer = c.left;
        scene().ApplicationPause(false);
        EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, c.after) << c.left << " on resume";
    }
}

TEST_F(AdsManagerTest, ShowingAnInterstitialThatIsNotLoadedDoesNothing) {
    AdsManager& ads = Start();
    ASSERT_TRUE(ads.interstitial);
    ASSERT_FALSE(ads.interstitial->IsLoaded());
    AdsManager::adCooldownTimer = 7;
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.isPlayingAd);
    EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, 7);
    Frame();
    EXPECT_FALSE(PanelUp());
}

// The reward reaches the game once, after both halves, in either order.
class RewardOrder : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardOrder, TheRewardArrivesOnceAfterTheVideoClosed) {
    service().behaviour.rewardAfterClose = GetParam();
    AdsManager& ads = Start();
    Listen(ads);
    RunUntil(2);
    ASSERT_TRUE(ads.RewardedVideoAvailable());
    ads.ShowRewardedVideo();
    EXPECT_TRUE(ads.isPlayingAd);
    EXPECT_FLOAT_EQ(AdsManager::adCooldownTimer, 120);
    RunFor(5.5);  // watched to the end
    EXPECT_EQ(ads.rewardedAwarded, !GetParam());
    EXPECT_TRUE(events.empty());
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded closed", "rewarded"}));
    EXPECT_FALSE(ads.rewardedAwarded || ads.rewardedClosed);
    EXPECT_FALSE(ads.isPlayingAd);
    // The halves came in the order asked for, and the reward followed the later one.
    const auto earned = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("earned its reward") != std::string::npos;
    });
    const auto closed = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("rewarded video closed") != std::string::npos;
    });
    ASSERT_TRUE(earned != log.end() && closed != log.end());
    EXPECT_EQ(earned > closed, GetParam());
    // A fresh video is on its way; nothing more is handed out.
    RunFor(3);
    EXPECT_TRUE(ads.RewardedVideoAvailable());
    EXPECT_EQ(Count("rewarded"), 1);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, RewardOrder, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? "RewardAfterClose" : "RewardBeforeClose";
});

TEST_F(AdsManagerTest, ClosingARewardedVideoEarlyGivesNothing) {
    for (bool afterClose : {false, true}) {
        service().behaviour.rewardAfterClose = afterClose;
        events.clear();
        AdsManager& ads = Start();
        Listen(ads);
        RunFor(2);
        ASSERT_TRUE(ads.RewardedVideoAvailable());
        ads.ShowRewardedVideo();
        RunFor(2);
        PressEscape();
        RunFor(10);
        EXPECT_EQ(events, std::vector<std::string>{"rewarded closed"}) << afterClose;
        EXPECT_EQ(LogCount("earned its reward"), 0);
        EXPECT_TRUE(ads.rewardedClosed);  // the half that came stays until the next show clears it
    }
}

TEST_F(AdsManagerTest, WithAdvertsOffNothingIsEverAvailable) {
    AdsManager::configuration.enabled = false;
    AdsManager& ads = Start();
    EXPECT_EQ(LogCount("adverts are turned off"), 1);
    RunUntil(200, 0.1);
    EXPECT_FALSE(ads.InterstitialAvailable());
    EXPECT_FALSE(ads.RewardedVideoAvailable());
    ads.ShowInterstitial();
    ads.ShowRewardedVideo();
    ads.ShowBannerAd();
    RunFor(10, 0.1);
    EXPECT_FALSE(ads.isPlayingAd);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Find(engine::LocalAdvertService::kBannerName));
    // The service was never asked for anything.
    EXPECT_FALSE(service().initialized());
    EXPECT_FALSE(ads.interstitial || ads.rewardedAd || ads.bannerView);
    // The cooldown still runs, as the game expects of it.
    EXPECT_LE(AdsManager::adCooldownTimer, 0);
}

TEST_F(AdsManagerTest, RequestsNameTheTestDevices) {
    AdsManager::configuration.testDeviceIds = {"00112233445566778899AABBCCDDEEFF"};
    AdsManager::configuration.interstitialUnitId = "unit/i";
    AdsManager& ads = Start();
    EXPECT_EQ(service().lastRequest().testDevices, AdsManager::configuration.testDeviceIds);
    EXPECT_EQ(ads.interstitial->unitId(), "unit/i");
    EXPECT_EQ(ads.rewardedAd->unitId(), AdvertConfiguration{}.rewardedVideoUnitId);
}

TEST_F(AdsManagerTest, InterstitialLoadFailuresAreRetriedAtOnce) {
    service().behaviour.noFill = {engine::AdvertFormat::Interstitial};
    AdsManager& ads = Start();
    Listen(ads);
    RunFor(3.5);  // one answer a second: three failures, each asked again straight away
    EXPECT_EQ(Count("interstitial failed"), 3);
    EXPECT_EQ(ads.interstitial->status(), engine::Advert::Status::Loading);
    EXPECT_EQ(LogCount("interstitial failed to load: No fill"), 3);
    service().behaviour.noFill.clear();
    RunFor(1);
    EXPECT_TRUE(ads.interstitial->IsLoaded());
}

TEST_F(AdsManagerTest, ARewardedVideoThatFailedToLoadIsAskedForAgainAtTheNextShow) {
    service().behaviour.noFill = {engine::AdvertFormat::RewardedVideo};
    AdsManager& ads = Start();
    RunFor(5);
    const engine::Advert* failed = ads.rewardedAd.get();
    EXPECT_EQ(failed->status(), engine::Advert::Status::Failed);
    EXPECT_EQ(LogCount("rewarded video failed to load"), 1);  // not retried on its own
    EXPECT_FALSE(ads.RewardedVideoAvailable());

    service().behaviour.noFill.clear();
    ads.ShowRewardedVideo();  // the player taps the greyed video-continue button
    EXPECT_FALSE(ads.isPlayingAd);
    EXPECT_NE(ads.rewardedAd.get(), failed);
    RunFor(1.1);
    EXPECT_TRUE(ads.RewardedVideoAvailable());
}

TEST_F(AdsManagerTest, ARewardedVideoCannotShowOverAnInterstitial) {
    AdsManager& ads = Start();
    Listen(ads);
    PastColdStart();
    ASSERT_TRUE(ads.RewardedVideoAvailable());
    const engine::Advert* video = ads.rewardedAd.get();
    ads.ShowInterstitial();
    Frame();
    ASSERT_TRUE(PanelUp());
    ads.ShowRewardedVideo();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"failed Another advert is on screen"});
    // The interstitial is still up; a fresh video is asked for.
    EXPECT_TRUE(ads.isPlayingAd);
    EXPECT_NE(ads.rewardedAd.get(), video);
    PressEscape();
    EXPECT_FALSE(ads.isPlayingAd);
    RunFor(1.1);
    EXPECT_TRUE(ads.RewardedVideoAvailable());
}

TEST_F(AdsManagerTest, ASecondManagerStaysOutOfTheWay) {
    AdsManager& ads = Start();
    engine::SceneObject* other = scene().CreateObject("Scene AdsManager");
    other->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), &ads);
    RunFor(10);
    EXPECT_NEAR(AdsManager::adCooldownTimer, 50, 0.01);  // counted down once per frame, not twice
    EXPECT_EQ(LogCount("there is an advert manager already"), 1);
}

TEST_F(AdsManagerTest, AManagerThatGoesAwayHearsNoMoreCallbacks) {
    AdsManager& ads = Start();
    Listen(ads);
    scene().Destroy(ads.gameObject());
    Frame();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    RunFor(3);
    EXPECT_EQ(LogCount("loaded"), 0);
    // A new one can be made.
    AdsManager::hasInitialised = false;
    AdsManager& again = Start();
    EXPECT_EQ(again.gameObject()->name(), "Generated AdsManager_2");
    RunFor(1.5);
    EXPECT_TRUE(again.RewardedVideoAvailable());
}

TEST_F(AdsManagerTest, AnInterstitialShownAtTheTapStaysUpWhileTheNextSceneLoads) {
    // The replay button shows the advert right at the tap and loads the scene a moment later.
    AdsManager& ads = Start();
    Listen(ads);
    PastColdStart();
    ads.ShowInterstitial();
    Frame();
    ASSERT_TRUE(PanelUp());
    ctx.scenes.LoadScene(1);
    Frame();
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneNumber(), 1);
    ASSERT_TRUE(PanelUp());
    EXPECT_EQ(Find(engine::LocalAdvertService::kPanelName)->parent(), Find("Main Camera"));
    EXPECT_TRUE(ads.isPlayingAd);
    TapClose();
    EXPECT_EQ(Count("interstitial closed"), 1);
    EXPECT_FALSE(PanelUp());
}

TEST(AdEvents, SubscribersJoinAndLeaveByTheirAddress) {
    AdEvent<> event;
    int a = 0, b = 0, c = 0;
    const int ownerA = 0, ownerB = 0, ownerC = 0;
    event.Add(&ownerA, [&] { ++a; });
    event.Add(&ownerA, [&] { a += 10; });  // joining again replaces the handler
    // B leaves C (and itself) while the event is raised; C is not called any more.
    event.Add(&ownerB, [&] {
        ++b;
        event.Remove(&ownerC);
        event.Remove(&ownerB);
    });
    event.Add(&ownerC, [&] { ++c; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(a, 20);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(event.size(), 1u);
}

}  // namespace
