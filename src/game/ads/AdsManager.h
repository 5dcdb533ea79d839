// The advert component: the one place that talks to the advert service. It keeps an interstitial
// and a rewarded video loaded ahead of need, holds adverts back under a cooldown (a minute after
// start, two minutes after each advert, at least half a minute after the player comes back to the
// game), and hands the reward of a rewarded video to whoever listens (the play scene's continue
// after a game over). Its host object survives scene loads.
//
// With adverts turned off (the settings file or --no-ads) it never asks the service for anything:
// no advert is ever available and the game carries on without them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdvertService.h"
#include "game/ads/AdEvent.h"
#include "game/persistence/DesktopSettings.h"

class AdsManager : public engine::Component {
public:
    AdsManager();
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // --- Timing (seconds).
    static constexpr float adCooldownDelay = 120;  // after an advert is shown, and again when it closes
    static constexpr float adColdStartDelay = 60;  // whenever the manager is initialised
    static constexpr float adWarmBootMinDelay =
        30;  // least cooldown after the application is paused or resumed
    static constexpr float rewardedHintPrizeDelay = 90;  // kept for a hint prize; nothing uses it yet

    // Time left before an interstitial may show; counts down every frame.
    static float adCooldownTimer;
    static bool hasInitialised;
    // Numbers the host objects the manager makes for itself.
    static int generationCount;
    // Whether there are adverts and the identifiers to ask with; set at start from the settings file.
    static AdvertConfiguration configuration;

    // The one manager, or nullptr when there is none (before Initialise, or with no scene to host it).
    static AdsManager* Instance() { return _instance; }
    // Makes the manager if there is none (its host survives scene loads), starts the advert service
    // and caches one advert of each kind once per run, and sets the cooldown to adColdStartDelay.
    static void Initialise();
    // Back to the state of a fresh start of the application (the run's start, and tests).
    static void ResetStaticState();
    // Turns adverts on or off while the game runs (the desktop settings screen): off lets go of
    // every advert held, so none shows from then on; on starts the service if it never was and
    // loads one advert of each kind ahead.
    static void SetAdvertsEnabled(bool on);

    // --- The service's adverts (nullptr until asked for).
    engine::AdvertPtr bannerView, interstitial, rewardedAd;
    bool isPlayingAd = false;  // an advert is on screen
    bool rewardedClosed = false;
    bool rewardedAwarded = false;

    // --- Events other components join.
    AdEvent<> onRewardedVideoAdRewardedEvent;  // a rewarded video was watched to the end and closed
    AdEvent<> onRewardedVideoAdClosedEvent;
    AdEvent<bool> onRewardedVideoAvailabilityChangedEvent;
    AdEvent<const std::string&> onRewardedVideoAdShowFailedEvent;
    AdEvent<> onInterstitialAdFailEvent;
    AdEvent<> onInterstitialAdClosedEvent;

    // --- Requests.
    bool InterstitialAvailable();
    void ShowInterstitial();
    bool RewardedVideoAvailable() const;
    void ShowRewardedVideo();
    void CacheInterstitial();
    void CacheRewardedVideo();
    void ShowBannerAd();
    void HideBannerAd();
    void CreateBannerAd();

    // --- Service callbacks.
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad(const std::string& message);
    void OnInterstitialOpening();
    void OnInterstitialClosed();
    void OnInterstitialLeavingApplication();
    void OnRewardedVideoLoaded();
    void OnRewardedVideoFailedToLoad(const std::string& message);
    void OnRewardedVideoOpening();
    void OnRewardedVideoFailedToShow(const std::string& message);
    void OnRewardedVideoEarnedReward(const engine::AdReward& reward);
    void OnRewardedVideoClosed();

    // --- Component.
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static AdsManager* _instance;

    engine::AdRequest MakeRequest() const;
    // Callbacks hold this, not the manager: a late callback after the manager is gone does nothing.
    template <class Method>
    auto Bind(Method method);
    void CheckRewardHandOver();
    void DestroyAdverts();

    std::shared_ptr<AdsManager*> self_;
};
