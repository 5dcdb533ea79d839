// The advert service: interstitials, rewarded videos and banners, each made for an ad-unit
// identifier, loaded, shown and destroyed, with their results reported through callbacks.
//
// This build's service is entirely local (no network): an advert "loads" after a short delay counted
// on the engine's frame clock, so a headless run behaves the same every time. Interstitials and
// rewarded videos are full-screen panels of our own, built as scene objects in front of the active
// camera; the player closes them with the CLOSE button or Escape. While a panel is up the game is
// held still and gets no input, as when an advert covers the game on a phone: the clock's time scale
// is 0 from the frame after the advert is shown to the frame it closes (and then put back), and the
// panel reads the input before the game and clears it.
//
// Callbacks are only ever delivered from Tick, which the run loop calls once per frame on the main
// thread before the scene updates; never from inside Load, Show or any other call of the caller.
// A callback that starts something new (a fresh load, say) hears about it on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Context;
class Scene;
class SceneObject;
class Camera;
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
    // How the stand-in behaves; the defaults are what a player sees.
    struct Behaviour {
        double loadDelay = 1.0;            // seconds from Load to loaded (or failed-to-load)
        double rewardedVideoLength = 5.0;  // seconds a rewarded video must be watched
        bool rewardAfterClose = false;     // deliver the reward after closed rather than before
        AdReward reward{"Continue", 1};    // what a watched rewarded video earns
        std::set<AdvertFormat> noFill;     // formats whose loads fail ("No fill")
    };

    explicit AdvertService(Context& context);
    ~AdvertService();
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;

    // Starts the service for an application. Loads asked for before it fail.
    void Initialize(const std::string& applicationId);
    bool initialized() const { return initialized_; }

    AdvertPtr CreateInterstitial(const std::string& unitId);
    AdvertPtr CreateRewardedVideo(const std::string& unitId);
    AdvertPtr CreateBanner(const std::string& unitId);

    // Once per frame, before the scene updates: counts load delays and the rewarded video's time,
    // keeps the panel in front of the scene's camera (building it again in a newly loaded scene),
    // reads the player's taps on it, and delivers every callback that is due.
    void Tick(Scene* scene);

    // A full-screen advert is on screen (or about to open).
    bool advertOnScreen() const { return static_cast<bool>(shown_.advert); }
    // The request of the latest load.
    const AdRequest& lastRequest() const { return lastRequest_; }

    Behaviour behaviour;

    // Names of the panel's objects, for anyone who needs to find them (tests, screenshots).
    static constexpr const char* kPanelName = "AdvertPanel";
    static constexpr const char* kCloseButtonName = "AdvertCloseButton";
    static constexpr const char* kCountdownName = "AdvertCountdown";
    static constexpr const char* kBannerName = "AdvertBanner";

private:
    friend class Advert;

    enum class EventKind {
        Loaded,
        FailedToLoad,
        Opening,
        Closed,
        LeavingApplication,
        EarnedReward,
        FailedToShow
    };
    struct Pending {
        AdvertPtr advert;
        EventKind kind;
        std::string message;
        double dueAt = 0;
        std::uint64_t loadSerial = 0;  // for load answers: dropped when a newer load replaced it
    };
    struct Panel {
        SceneObject* root = nullptr;
        SceneObject* closeButton = nullptr;
        SceneObject* countdown = nullptr;
        Camera* camera = nullptr;
        // Cleared when the panel's objects are destroyed (with their scene, say).
        std::shared_ptr<bool> alive;
        double width = 0, height = 0;
        bool Alive() const { return root && alive && *alive; }
    };
    struct Shown {
        AdvertPtr advert;
        bool opened = false;
        double watched = 0;
        bool rewardEarned = false;
        int picture = 0;
        Panel panel;
    };

    AdvertPtr Create(AdvertFormat format, const std::string& unitId);
    void RequestLoad(Advert& advert, const AdRequest& request);
    void RequestShow(Advert& advert);
    void Release(Advert& advert);
    void Queue(const AdvertPtr& advert, EventKind kind, std::string message = {}, double delay = 0);

    void UpdateShown(Scene* scene);
    void UpdateBanner(Scene* scene);
    void Close();
    void HoldGame();
    void ReleaseGame();
    void Deliver();

    Panel BuildPanel(Scene& scene, Camera& camera, bool rewarded, int picture);
    Panel BuildBanner(Scene& scene, Camera& camera);
    static void RemovePanel(Panel& panel);
    static Camera* TopCamera(Scene& scene);

    Context& context_;
    bool initialized_ = false;
    bool delivering_ = false;
    double clock_ = 0;
    std::vector<std::weak_ptr<Advert>> adverts_;
    std::vector<Pending> pending_;
    Shown shown_;
    int showCount_ = 0;
    AdRequest lastRequest_;
    double heldTimeScale_ = 1;  // the game's time scale while an advert holds it at 0
    std::weak_ptr<Advert> banner_;
    Panel bannerPanel_;
};

}  // namespace engine
