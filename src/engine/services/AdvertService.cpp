/*
 * Turns calls on an advert handle into queued events and hands the due ones to the game's
 * callbacks once a frame. Load, Show and Destroy go from the handle to the service, which checks
 * the advert's status and then either queues an answer or passes control to the backend through
 * its virtual methods. Tick advances the clock, lets the backend update and then delivers, so an
 * event the backend queues there without a delay goes out in the same frame. The queue holds
 * shared pointers, so an advert with an answer waiting stays alive, while the service's own list
 * holds weak ones.
 */
#include "engine/services/AdvertService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

const char* AdvertFormatName(AdvertFormat format) {
    switch (format) {
        case AdvertFormat::Interstitial:
            return "interstitial";
        case AdvertFormat::RewardedVideo:
            return "rewarded video";
        case AdvertFormat::Banner:
            return "banner";
    }
    return "advert";
}

// --- Advert

void Advert::Load(const AdRequest& request) {
    if (status_ == Status::Destroyed) return;
    if (!service_) {
        Log(std::string("Adverts: the service is gone; the ") + AdvertFormatName(format_) + " cannot load");
        return;
    }
    service_->RequestLoad(*this, request);
}

// Without a service this does nothing and reports no failure, whereas Load writes a log line.
void Advert::Show() {
    if (status_ == Status::Destroyed || !service_) return;
    service_->RequestShow(*this);
}

void Advert::Hide() {
    // Only the flag changes here; a backend sees it through BannerVisible when it next updates.
    if (format_ == AdvertFormat::Banner) bannerVisible_ = false;
}

void Advert::Destroy() {
    if (status_ == Status::Destroyed) return;
    // Release empties the queue of this advert's events; the Destroyed status set next makes a
    // delivery already under way skip the ones it has taken out.
    if (service_) service_->Release(*this);
    status_ = Status::Destroyed;
    // A callback running right now is a copy (see Deliver), so it is safe to drop these.
    callbacks = {};
}

// --- Service

AdvertService::AdvertService(Context& context) : context_(context) {}

// Handles can outlive the service, so each living one loses its pointer here; a later Load or Show
// would otherwise follow a dangling one.
AdvertService::~AdvertService() {
    for (auto& weak : adverts_)
        if (auto a = weak.lock()) a->service_ = nullptr;
}

void AdvertService::Initialize(const std::string& applicationId) {
    if (initialized_) return;
    initialized_ = true;
    Log("Adverts: started for application " + applicationId);
}

AdvertPtr AdvertService::Create(AdvertFormat format, const std::string& unitId) {
    // Forget handles nobody holds any more.
    adverts_.erase(
        std::remove_if(adverts_.begin(), adverts_.end(), [](const auto& w) { return w.expired(); }),
        adverts_.end());
    // The constructor is private and std::make_shared is no friend of Advert, hence the plain new.
    AdvertPtr advert(new Advert(this, format, unitId));
    adverts_.push_back(advert);
    return advert;
}

AdvertPtr AdvertService::CreateInterstitial(const std::string& unitId) {
    return Create(AdvertFormat::Interstitial, unitId);
}

AdvertPtr AdvertService::CreateRewardedVideo(const std::string& unitId) {
    return Create(AdvertFormat::RewardedVideo, unitId);
}

AdvertPtr AdvertService::CreateBanner(const std::string& unitId) {
    AdvertPtr banner = Create(AdvertFormat::Banner, unitId);
    TakeBanner(*banner);
    return banner;
}

void AdvertService::Queue(const AdvertPtr& advert, EventKind kind, std::string message, double delay) {
    Pending p;
    p.advert = advert;
    p.kind = kind;
    p.message = std::move(message);
    p.dueAt = clock_ + delay;
    // Stamps the event with the advert's current load, so RequestLoad must raise the serial before
    // it queues the answer.
    p.loadSerial = advert->loadSerial_;
    pending_.push_back(std::move(p));
}

void AdvertService::RequestLoad(Advert& advert, const AdRequest& request) {
    if (advert.status_ == Advert::Status::Showing) {
        Log(std::string("Adverts: the ") + AdvertFormatName(advert.format_) +
            " is on screen; it is not loaded again");
        return;
    }
    lastRequest_ = request;
    advert.status_ = Advert::Status::Loading;
    // Makes answers to earlier loads stale: after two quick loads the serial is 2, and the first
    // answer, stamped 1, is dropped in Deliver.
    ++advert.loadSerial_;
    const AdvertPtr self = advert.shared_from_this();
    // Whether there is an advert to fill the request is decided when the answer comes.
    if (!initialized_)
        Queue(self, EventKind::FailedToLoad, "The advert service has not been started");
    else
        Queue(self, EventKind::Loaded, {}, LoadDelay());
}

void AdvertService::RequestShow(Advert& advert) {
    if (advert.format_ == AdvertFormat::Banner) {
        advert.bannerVisible_ = true;
        TakeBanner(advert);
        return;
    }
    // Showing an advert already on screen is ignored without an event; a different advert gets
    // failed-to-show below.
    if (advert.status_ == Advert::Status::Showing) return;
    const AdvertPtr self = advert.shared_from_this();
    if (advertOnScreen()) {
        Queue(self, EventKind::FailedToShow, "Another advert is on screen");
        return;
    }
    if (advert.status_ != Advert::Status::Loaded) {
        Queue(self, EventKind::FailedToShow, "The advert is not loaded");
        return;
    }
    ShowLoaded(advert);
}

void AdvertService::Release(Advert& advert) {
    Remove(advert);
    // Its answers still waiting go too (any being delivered right now are skipped by its status).
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& p) { return p.advert.get() == &advert; }),
                   pending_.end());
}

void AdvertService::Tick(Scene* scene) {
    // A callback that calls Tick must not advance the clock twice or start a second delivery
    // inside the first.
    if (delivering_) return;
    clock_ += context_.time.unscaledDeltaTime();
    Update(scene);
    Deliver();
}

void AdvertService::Deliver() {
    std::vector<Pending> due;
    std::vector<Pending> later;
    // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet
    // an answer due at 1.0 still goes out on the tenth.
    for (Pending& p : pending_)
        (p.dueAt <= clock_ + 1e-9 ? due : later).push_back(std::move(p));
    // The queue is replaced before any callback runs, so what callbacks queue lands in it and
    // waits for a later Tick, and the loop below never walks a vector that is growing.
    pending_ = std::move(later);

    delivering_ = true;
    for (Pending& p : due) {
        Advert& a = *p.advert;
        if (a.status_ == Advert::Status::Destroyed) continue;
        // Copies: a callback may destroy or replace the advert (and its callbacks) while it runs.
        const AdvertCallbacks cb = a.callbacks;
        switch (p.kind) {
            case EventKind::Loaded:
                // Drops an answer whose load was replaced; the break leaves the switch only, and
                // the next event follows.
                if (p.loadSerial != a.loadSerial_ || a.status_ != Advert::Status::Loading) break;
                if (const std::string why = NoFillReason(a); !why.empty()) {
                    a.status_ = Advert::Status::Failed;
                    if (cb.onFailedToLoad) cb.onFailedToLoad(why);
                    break;
                }
                // The status changes before the callback, so onLoaded can call Show at once.
                a.status_ = Advert::Status::Loaded;
                if (cb.onLoaded) cb.onLoaded();
                break;
            case EventKind::FailedToLoad:
                if (p.loadSerial != a.loadSerial_ || a.status_ != Advert::Status::Loading) break;
                a.status_ = Advert::Status::Failed;
                if (cb.onFailedToLoad) cb.onFailedToLoad(p.message);
                break;
            case EventKind::Opening:
                if (cb.onOpening) cb.onOpening();
                break;
            case EventKind::Closed:
                if (cb.onClosed) cb.onClosed();
                break;
            case EventKind::LeavingApplication:
                if (cb.onLeavingApplication) cb.onLeavingApplication();
                break;
            case EventKind::EarnedReward:
                if (cb.onEarnedReward) cb.onEarnedReward(Reward());
                break;
            case EventKind::FailedToShow:
                if (cb.onFailedToShow) cb.onFailedToShow(p.message);
                break;
        }
    }
    delivering_ = false;
}

}  // namespace engine
