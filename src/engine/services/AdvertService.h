// The advert service: interstitials, rewarded videos and banners, each made for an ad-unit
// identifier, loaded, shown and destroyed, with their results reported through callbacks.
//
// AdvertService is the interface the game talks to, with the bookkeeping every backend shares: the
// advert handles and the callbacks waiting to be delivered. Two backends stand behind it: the local
// stand-in (LocalAdvertService.h), whose adverts are panels of our own, and the no-adverts twin
// (NoAdvertService.h), for a game run without adverts.
//
// Callbacks are only ever delivered from Tick, which the run loop calls once per frame on the main
// thread before the scene updates; never from inside Load, Show or any other call of the caller.
// A callback that starts something new (a fresh load, say) hears about it on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Context;
class Scene;
class AdvertService;

enum class AdvertFormat { Interstitial, RewardedVideo, Banner };

const char* AdvertFormatName(AdvertFormat format);

// What goes with a load: the devices that must be served test adverts.
struct AdRequest {
    std::vector<std::string> testDevices;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// Results of one advert. Unset callbacks are skipped. All run on the main thread, from Tick.
struct AdvertCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
    std::function<void(const AdReward& reward)> onEarnedReward;
    std::function<void(const std::string& message)> onFailedToShow;
};

// One advert, made by the service. Keep the handle while you want its callbacks; Destroy ends it
// for good (no further callbacks, off the screen at once).
class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class Status { Idle, Loading, Loaded, Showing, Shown, Failed, Destroyed };

    AdvertFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    Status status() const { return status_; }

    AdvertCallbacks callbacks;

    // Asks for an advert; loaded or failed-to-load follows on a later frame. A new load replaces
    // one in progress. Refused (with a log line) while the advert is on screen.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return status_ == Status::Loaded; }
    // Puts a loaded interstitial or rewarded video on screen (once: it must be loaded again to be
    // shown again). One that cannot be shown reports failed-to-show. A banner is shown at the bottom
    // of the screen once loaded.
    void Show();
    // Banners only: takes the banner off the screen until the next Show.
    void Hide();
    void Destroy();

private:
    friend class AdvertService;
    Advert(AdvertService* service, AdvertFormat format, std::string unitId)
        : service_(service), format_(format), unitId_(std::move(unitId)) {}

    AdvertService* service_;
    AdvertFormat format_;
    std::string unitId_;
    Status status_ = Status::Idle;
    std::uint64_t loadSerial_ = 0;  // the load a pending answer belongs to
    bool bannerVisible_ = true;
};

using AdvertPtr = std::shared_ptr<Advert>;

class AdvertService {
public:
    virtual ~AdvertService();
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;

    // Starts the service for an application. Loads asked for before it fail.
    void Initialize(const std::string& applicationId);
    bool initialized() const { return initialized_; }

    AdvertPtr CreateInterstitial(const std::string& unitId);
    AdvertPtr CreateRewardedVideo(const std::string& unitId);
    AdvertPtr CreateBanner(const std::string& unitId);

    // Once per frame, before the scene updates: the backend's own frame (see Update), then every
    // callback that is due.
    void Tick(Scene* scene);

    // A full-screen advert is on screen (or about to open).
    virtual bool advertOnScreen() const { return false; }
    // The request of the latest load.
    const AdRequest& lastRequest() const { return lastRequest_; }

protected:
    explicit AdvertService(Context& context);

    enum class EventKind {
        Loaded,
        FailedToLoad,
        Opening,
        Closed,
        LeavingApplication,
        EarnedReward,
        FailedToShow
    };

    // --- What a backend decides.
    // Why a load of this advert cannot be filled when its answer comes ("" when it can).
    virtual std::string NoFillReason(const Advert& advert) const = 0;
    // How long a load takes to answer, in seconds of the frame clock.
    virtual double LoadDelay() const = 0;
    // Puts a loaded interstitial or rewarded video on screen (it is not showing, and is loaded).
    virtual void ShowLoaded(Advert& advert) = 0;
    // This banner is the one the screen shows (once it is loaded, while it is not hidden): the newest
    // banner made, or the one last shown.
    virtual void TakeBanner(Advert& banner) = 0;
    // The advert goes for good: off the screen at once.
    virtual void Remove(Advert& advert) = 0;
    // The backend's part of a frame, before the callbacks are delivered.
    virtual void Update(Scene* scene) = 0;
    // What a watched rewarded video earns.
    virtual AdReward Reward() const = 0;

    // --- For the backends.
    Context& context() { return context_; }
    double clock() const { return clock_; }
    void Queue(const AdvertPtr& advert, EventKind kind, std::string message = {}, double delay = 0);
    static Advert::Status& StatusOf(Advert& advert) { return advert.status_; }
    static bool BannerVisible(const Advert& advert) { return advert.bannerVisible_; }

private:
    friend class Advert;

    struct Pending {
        AdvertPtr advert;
        EventKind kind;
        std::string message;
        double dueAt = 0;
        std::uint64_t loadSerial = 0;  // for load answers: dropped when a newer load replaced it
    };

    AdvertPtr Create(AdvertFormat format, const std::string& unitId);
    void RequestLoad(Advert& advert, const AdRequest& request);
    void RequestShow(Advert& advert);
    void Release(Advert& advert);
    void Deliver();

    Context& context_;
    bool initialized_ = false;
    bool delivering_ = false;
    double clock_ = 0;
    std::vector<std::weak_ptr<Advert>> adverts_;
    std::vector<Pending> pending_;
    AdRequest lastRequest_;
};

}  // namespace engine
