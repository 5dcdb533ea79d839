/*
 * Runs adverts as a chain of requests and callbacks. Initialise finds a host for the manager and
 * asks for the first adverts; each Cache method makes an advert, binds its callbacks to the
 * manager and loads it, and a close starts the chain again with a fresh one. The cooldown,
 * configuration and initialised flag are static, so they outlast a manager, while adverts and
 * events belong to one. Only the manager in _instance counts the cooldown down. A reward takes two
 * callbacks, earned and closed, which meet in CheckRewardHandOver.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/NoAdvertService.h"
#include "game/ads/StandInAdverts.h"

float AdsManager::adCooldownTimer = 0;
bool AdsManager::hasInitialised = false;
int AdsManager::generationCount = 1;
AdvertConfiguration AdsManager::configuration;
AdsManager* AdsManager::_instance = nullptr;

namespace {
void Say(const std::string& line) {
    engine::Log("AdsManager: " + line);
}
}  // namespace

// self_ is a shared cell holding this manager's address. Bind gives callbacks weak references to
// the cell, so they never keep the manager alive.
AdsManager::AdsManager() : self_(std::make_shared<AdsManager*>(this)) {
    // A manager made while there is one already stays out of the way: two would count the shared
    // cooldown down twice as fast and answer each callback twice.
    if (!_instance) _instance = this;
}

// The cell is emptied before the adverts are destroyed, so a callback fired from within Destroy()
// finds no manager and does not run on a half-destroyed one.
AdsManager::~AdsManager() {
    *self_ = nullptr;
    DestroyAdverts();
    if (_instance == this) _instance = nullptr;
}

// Leaves _instance alone: a living manager stays current and only the shared values go back.
void AdsManager::ResetStaticState() {
    adCooldownTimer = 0;
    hasInitialised = false;
    generationCount = 1;
    configuration = AdvertConfiguration{};
}

void AdsManager::Initialise() {
    engine::Context& ctx = engine::Context::Get();
    if (!_instance) {
        if (engine::Scene* scene = ctx.scenes.activeScene()) {
            engine::SceneObject* host =
                scene->CreateObject("Generated AdsManager_" + std::to_string(generationCount));
            // Gives each host a name of its own: "Generated AdsManager_1", then "Generated
            // AdsManager_2" if a later call has to make another.
            generationCount += 1;
            host->AddComponent<AdsManager>();
            ctx.scenes.DontDestroyOnLoad(host);
        } else {
            Say("no scene to keep the advert manager in; no adverts for now");
        }
    }
    // Set even when adverts are turned off, so a later call does not start them; that is left to
    // SetAdvertsEnabled. Without a manager it stays false, and the next call tries again.
    if (_instance && !hasInitialised) {
        hasInitialised = true;
        if (configuration.enabled) {
            ctx.adverts().Initialize(configuration.applicationId);
            _instance->CacheRewardedVideo();
            _instance->CacheInterstitial();
        } else {
            Say("adverts are turned off");
        }
    }
    // Runs on every call, not just the first, so calling again puts the cooldown back to 60
    // whatever was left.
    adCooldownTimer = adColdStartDelay;
}

// The new setting is stored even with no manager; Initialise reads it once one exists. An
// unchanged setting returns early, so adverts already loaded are not thrown away.
void AdsManager::SetAdvertsEnabled(bool on) {
    if (configuration.enabled == on) return;
    configuration.enabled = on;
    Say(on ? "adverts are turned on" : "adverts are turned off");
    if (!_instance) return;
    if (!on) {
        _instance->DestroyAdverts();
        _instance->isPlayingAd = false;
        return;
    }
    // A run that began without adverts has the no-adverts twin serving: the stand-in takes over.
    engine::Context& ctx = engine::Context::Get();
    // Whatever is still held came from the service about to be replaced, so it is let go before
    // the swap.
    if (dynamic_cast<engine::NoAdvertService*>(&ctx.adverts())) {
        _instance->DestroyAdverts();
        ctx.SetAdverts(MakeAdvertService(ctx, true));
    }
    ctx.adverts().Initialize(configuration.applicationId);
    _instance->CacheRewardedVideo();
    _instance->CacheInterstitial();
}

// Wraps a method as a callback that looks the manager up at the time of the call. Both checks
// count: lock() fails once the cell is gone, and *self is null while the destructor is still
// running. The auto return type has to be deduced before use, so this definition must stay above
// the Cache methods.
template <class Method>
auto AdsManager::Bind(Method method) {
    std::weak_ptr<AdsManager*> weak = self_;
    return [weak, method](auto&&... args) {
        if (const auto self = weak.lock(); self && *self)
            ((**self).*method)(std::forward<decltype(args)>(args)...);
    };
}

engine::AdRequest AdsManager::MakeRequest() const {
    engine::AdRequest request;
    request.testDevices = configuration.testDeviceIds;
    return request;
}

// --- Component

void AdsManager::Start() {
    if (_instance != this) {
        Say("there is an advert manager already; " + gameObject()->name() + " does nothing");
        return;
    }
    // A manager a scene carries keeps its host across scene loads, as a made one does.
    engine::Context& ctx = context();
    if (ctx.scenes.activeScene() == gameObject()->scene()) ctx.scenes.DontDestroyOnLoad(gameObject());
}

void AdsManager::Update() {
    if (_instance != this) return;
    // Stops at or just below zero, which is why availability is tested with <= 0.
    if (adCooldownTimer > 0) adCooldownTimer -= context().time.deltaTime();
}

void AdsManager::OnApplicationPause(bool /*paused*/) {
    if (_instance != this) return;
    // Only ever raises the cooldown: 12 seconds left become 30, while 90 stay 90. While an advert
    // is playing nothing changes, as showing it has already set 120.
    if (!isPlayingAd) adCooldownTimer = std::max(adCooldownTimer, adWarmBootMinDelay);
}

void AdsManager::OnDestroy() {
    DestroyAdverts();
    if (_instance == this) _instance = nullptr;
}

// Resetting each pointer makes a second call harmless, which matters because OnDestroy and the
// destructor both come here.
void AdsManager::DestroyAdverts() {
    for (engine::AdvertPtr* a : {&interstitial, &rewardedAd, &bannerView}) {
        if (*a) (*a)->Destroy();
        a->reset();
    }
}

// --- Interstitials

void AdsManager::CacheInterstitial() {
    if (!configuration.enabled) return;
    // Unlike a rewarded video, the old interstitial has nothing left to deliver, so it is
    // destroyed at once.
    if (interstitial) interstitial->Destroy();
    interstitial = context().adverts().CreateInterstitial(configuration.interstitialUnitId);
    engine::AdvertCallbacks& cb = interstitial->callbacks;
    // The callbacks are in place before Load, so even a service that answers during that call is
    // heard.
    cb.onLoaded = Bind(&AdsManager::OnInterstitialLoaded);
    cb.onFailedToLoad = Bind(&AdsManager::OnInterstitialFailedToLoad);
    cb.onOpening = Bind(&AdsManager::OnInterstitialOpening);
    cb.onClosed = Bind(&AdsManager::OnInterstitialClosed);
    cb.onLeavingApplication = Bind(&AdsManager::OnInterstitialLeavingApplication);
    interstitial->Load(MakeRequest());
}

// With nothing held this asks for an interstitial and still answers false; a later call can find
// it loaded. Otherwise the cooldown must have run out and the advert be ready.
bool AdsManager::InterstitialAvailable() {
    if (!interstitial) {
        CacheInterstitial();
        return false;
    }
    return adCooldownTimer <= 0 && interstitial->IsLoaded();
}

// Does not look at the cooldown; a caller that wants it respected asks InterstitialAvailable
// first. If nothing is loaded the call has no effect beyond asking for an advert.
void AdsManager::ShowInterstitial() {
    if (!interstitial) CacheInterstitial();
    if (!interstitial || !interstitial->IsLoaded()) return;
    isPlayingAd = true;
    adCooldownTimer = adCooldownDelay;
    interstitial->Show();
}

void AdsManager::OnInterstitialLoaded() {
    Say("interstitial loaded");
}

void AdsManager::OnInterstitialFailedToLoad(const std::string& message) {
    Say("interstitial failed to load: " + message);
    isPlayingAd = false;
    onInterstitialAdFailEvent.Raise();
    CacheInterstitial();
}

void AdsManager::OnInterstitialOpening() {
    Say("interstitial opening");
}

void AdsManager::OnInterstitialClosed() {
    Say("interstitial closed");
    isPlayingAd = false;
    // Set again because the countdown may go on while the advert is up: after 30 seconds on screen
    // only 90 of the 120 would be left.
    adCooldownTimer = adCooldownDelay;
    // The replacement is asked for before listeners are told, so a handler already finds the next
    // advert in place, not the closed one.
    CacheInterstitial();
    onInterstitialAdClosedEvent.Raise();
}

void AdsManager::OnInterstitialLeavingApplication() {
    Say("interstitial leaving the application");
}

// --- Rewarded videos

void AdsManager::CacheRewardedVideo() {
    if (!configuration.enabled) return;
    // The previous video is only let go of, not destroyed: one that has just closed may still have
    // its reward to deliver.
    rewardedAd = context().adverts().CreateRewardedVideo(configuration.rewardedVideoUnitId);
    engine::AdvertCallbacks& cb = rewardedAd->callbacks;
    cb.onLoaded = Bind(&AdsManager::OnRewardedVideoLoaded);
    cb.onFailedToLoad = Bind(&AdsManager::OnRewardedVideoFailedToLoad);
    cb.onOpening = Bind(&AdsManager::OnRewardedVideoOpening);
    cb.onFailedToShow = Bind(&AdsManager::OnRewardedVideoFailedToShow);
    cb.onEarnedReward = Bind(&AdsManager::OnRewardedVideoEarnedReward);
    cb.onClosed = Bind(&AdsManager::OnRewardedVideoClosed);
    rewardedAd->Load(MakeRequest());
}

// Takes no account of the cooldown and, unlike InterstitialAvailable, never asks for an advert.
bool AdsManager::RewardedVideoAvailable() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void AdsManager::ShowRewardedVideo() {
    // Clears what an earlier video left behind, so an old reward or close cannot pair up with this
    // one.
    rewardedClosed = false;
    rewardedAwarded = false;
    // A video that failed to load is asked for again now, when the player wants one; otherwise a
    // single failure would leave the run without rewarded videos for good.
    if (!rewardedAd || rewardedAd->status() == engine::Advert::Status::Failed) CacheRewardedVideo();
    if (!rewardedAd || !rewardedAd->IsLoaded()) return;
    isPlayingAd = true;
    adCooldownTimer = adCooldownDelay;
    rewardedAd->Show();
}

void AdsManager::OnRewardedVideoLoaded() {
    Say("rewarded video loaded");
    onRewardedVideoAvailabilityChangedEvent.Raise(true);
}

void AdsManager::OnRewardedVideoFailedToLoad(const std::string& message) {
    // Not asked for again until the next close, show failure or show attempt.
    Say("rewarded video failed to load: " + message);
}

void AdsManager::OnRewardedVideoOpening() {
    Say("rewarded video opening");
}

void AdsManager::OnRewardedVideoFailedToShow(const std::string& message) {
    Say("rewarded video failed to show: " + message);
    onRewardedVideoAdShowFailedEvent.Raise(message);
    CacheRewardedVideo();
}

void AdsManager::OnRewardedVideoEarnedReward(const engine::AdReward& reward) {
    Say("rewarded video earned its reward: " + std::to_string(reward.amount) + " " + reward.type);
    rewardedAwarded = true;
    CheckRewardHandOver();
}

void AdsManager::OnRewardedVideoClosed() {
    Say("rewarded video closed");
    isPlayingAd = false;
    rewardedClosed = true;
    adCooldownTimer = adCooldownDelay;
    // The replacement comes first, then the closed event, then the reward. When the reward was
    // earned before the close, listeners therefore hear of the close before the reward; when it
    // comes later, OnRewardedVideoEarnedReward completes the pair.
    CacheRewardedVideo();
    onRewardedVideoAdClosedEvent.Raise();
    CheckRewardHandOver();
}

// The reward reaches the game only once the video has closed with the reward earned, in whichever
// order the two arrive.
void AdsManager::CheckRewardHandOver() {
    if (!rewardedAwarded || !rewardedClosed) return;
    // Both flags are cleared before the event is raised, so one video pays out once and a handler
    // that shows another video starts from a clean pair.
    rewardedAwarded = false;
    rewardedClosed = false;
    onRewardedVideoAdRewardedEvent.Raise();
}

// --- Banner (no screen of the game shows one)

void AdsManager::CreateBannerAd() {
    if (!configuration.enabled) return;
    if (bannerView) bannerView->Destroy();
    bannerView = context().adverts().CreateBanner(configuration.bannerUnitId);
    engine::AdvertCallbacks& cb = bannerView->callbacks;
    // These callbacks only log and capture nothing, so they need no Bind.
    cb.onLoaded = [] { Say("banner loaded"); };
    cb.onFailedToLoad = [](const std::string& message) { Say("banner failed to load: " + message); };
    cb.onOpening = [] { Say("banner opening"); };
    cb.onClosed = [] { Say("banner closed"); };
    cb.onLeavingApplication = [] { Say("banner leaving the application"); };
    bannerView->Load(MakeRequest());
}

void AdsManager::ShowBannerAd() {
    if (bannerView)
        bannerView->Show();
    else
        CreateBannerAd();
}

void AdsManager::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}
