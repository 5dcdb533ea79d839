#include "engine/services/AdvertService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"

namespace engine {

namespace {

// Marks a panel as gone when its objects are destroyed, whether the service removed it or its scene
// went away under it.
class PanelLifetime : public Component {
public:
    explicit PanelLifetime(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    void OnDestroy() override { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

// Pictures of the game's own locations, in the order the interstitials show them.
const char* const kPictures[] = {"location2_background", "location3_background", "location4_background",
                                 "location1_background"};

const Color kOrange{1, 0.5f, 0, 1};
const Color kWhite{1, 1, 1, 1};

SceneObject* Quad(Scene& scene, const char* name, SceneObject* parent, double w, double h, const Vector3& at,
                  TexturePtr texture, const Color& color) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(at);
    MeshRenderer& mr = o->AddMeshRenderer();
    mr.mesh = MakeQuadMesh(static_cast<float>(w), static_cast<float>(h));
    auto material = std::make_shared<Material>();
    material->name = name;
    material->mainTexture = std::move(texture);
    material->color = color;
    mr.sharedMaterial = std::move(material);
    return o;
}

SceneObject* Text(Scene& scene, const char* name, SceneObject* parent, const std::string& text, double size,
                  const Vector3& at, const Color& color) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(at);
    TextLabel& label = o->AddTextLabel();
    label.text = text;
    label.characterSize = size;
    label.anchor = TextAnchor::MiddleCenter;
    label.alignment = TextAlignment::Center;
    label.color = color;
    return o;
}

std::string CountdownText(double left) {
    if (left <= 0) return "REWARD EARNED";
    return "REWARD IN " + std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
}

}  // namespace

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

void Advert::Show() {
    if (status_ == Status::Destroyed || !service_) return;
    service_->RequestShow(*this);
}

void Advert::Hide() {
    if (format_ == AdvertFormat::Banner) bannerVisible_ = false;
}

void Advert::Destroy() {
    if (status_ == Status::Destroyed) return;
    if (service_) service_->Release(*this);
    status_ = Status::Destroyed;
    // A callback running right now is a copy (see Deliver), so it is safe to drop these.
    callbacks = {};
}

// --- Service

AdvertService::AdvertService(Context& context) : context_(context) {}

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
    banner_ = banner;
    return banner;
}

void AdvertService::Queue(const AdvertPtr& advert, EventKind kind, std::string message, double delay) {
    Pending p;
    p.advert = advert;
    p.kind = kind;
    p.message = std::move(message);
    p.dueAt = clock_ + delay;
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
    ++advert.loadSerial_;
    const AdvertPtr self = advert.shared_from_this();
    // Whether there is an advert to fill the request is decided when the answer comes.
    if (!initialized_)
        Queue(self, EventKind::FailedToLoad, "The advert service has not been started");
    else
        Queue(self, EventKind::Loaded, {}, behaviour.loadDelay);
}

void AdvertService::RequestShow(Advert& advert) {
    const AdvertPtr self = advert.shared_from_this();
    if (advert.format_ == AdvertFormat::Banner) {
        advert.bannerVisible_ = true;
        banner_ = self;
        return;
    }
    if (advert.status_ == Advert::Status::Showing) return;
    if (shown_.advert) {
        Queue(self, EventKind::FailedToShow, "Another advert is on screen");
        return;
    }
    if (advert.status_ != Advert::Status::Loaded) {
        Queue(self, EventKind::FailedToShow, "The advert is not loaded");
        return;
    }
    advert.status_ = Advert::Status::Showing;
    shown_ = Shown{};
    shown_.advert = self;
    shown_.picture = showCount_++;
    HoldGame();
}

void AdvertService::HoldGame() {
    heldTimeScale_ = context_.time.timeScale();
    context_.time.SetTimeScale(0);
}

void AdvertService::ReleaseGame() {
    // Unless the game set a time scale of its own meanwhile.
    if (context_.time.timeScale() == 0) context_.time.SetTimeScale(heldTimeScale_);
}

void AdvertService::Release(Advert& advert) {
    if (shown_.advert.get() == &advert) {
        RemovePanel(shown_.panel);
        shown_ = Shown{};
        ReleaseGame();
    }
    if (banner_.lock().get() == &advert) {
        RemovePanel(bannerPanel_);
        banner_.reset();
    }
    // Its answers still waiting go too (any being delivered right now are skipped by its status).
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& p) { return p.advert.get() == &advert; }),
                   pending_.end());
}

void AdvertService::Tick(Scene* scene) {
    if (delivering_) return;
    clock_ += context_.time.unscaledDeltaTime();
    UpdateShown(scene);
    UpdateBanner(scene);
    Deliver();
}

Camera* AdvertService::TopCamera(Scene& scene) {
    const std::vector<Camera*>& cameras = scene.Cameras();
    return cameras.empty() ? nullptr : cameras.back();
}

void AdvertService::UpdateShown(Scene* scene) {
    if (!shown_.advert) return;
    Shown& s = shown_;
    const bool rewarded = s.advert->format_ == AdvertFormat::RewardedVideo;
    if (!s.opened) {
        s.opened = true;
        Queue(s.advert, EventKind::Opening);
    } else if (rewarded) {
        s.watched += context_.time.unscaledDeltaTime();
    }
    if (rewarded && !s.rewardEarned && s.watched >= behaviour.rewardedVideoLength - 1e-9) {
        s.rewardEarned = true;
        if (!behaviour.rewardAfterClose) Queue(s.advert, EventKind::EarnedReward);
    }

    // Keep the panel in front of the scene's top camera; a scene load takes the old one with it.
    Camera* camera = scene ? TopCamera(*scene) : nullptr;
    if (camera) {
        const double h = 2.0 * camera->orthographicSize;
        const double w = h * camera->aspect();
        const bool stale =
            !s.panel.Alive() || s.panel.camera != camera || s.panel.width != w || s.panel.height != h;
        if (stale) {
            RemovePanel(s.panel);
            s.panel = BuildPanel(*scene, *camera, rewarded, s.picture);
        }
    } else if (s.panel.Alive() && scene && s.panel.root->scene() != scene) {
        RemovePanel(s.panel);
    }
    if (rewarded && s.panel.Alive() && s.panel.countdown)
        s.panel.countdown->textLabel()->text = CountdownText(behaviour.rewardedVideoLength - s.watched);

    // The panel has the player's whole attention: it reads the input, then the game gets none.
    Input& input = context_.input;
    bool close = input.GetKeyDown("escape");
    bool clickedAdvert = false;
    if (!close && input.GetMouseButtonDown(0)) {
        RaycastHit hit;
        if (s.panel.Alive()) {
            const Vector2 p = input.mousePosition();
            const Ray ray = s.panel.camera->ScreenPointToRay(Vector3(p.x, p.y, 0));
            close = RaycastCollider(*s.panel.closeButton, ray, s.panel.camera->farClipPlane, hit);
        }
        clickedAdvert = !close;
    }
    input.Reset();
    if (clickedAdvert && !rewarded) Queue(s.advert, EventKind::LeavingApplication);
    if (close) Close();
}

void AdvertService::Close() {
    const AdvertPtr advert = shown_.advert;
    const bool rewardLater = shown_.rewardEarned && behaviour.rewardAfterClose;
    advert->status_ = Advert::Status::Shown;
    RemovePanel(shown_.panel);
    shown_ = Shown{};
    ReleaseGame();
    Queue(advert, EventKind::Closed);
    if (rewardLater) Queue(advert, EventKind::EarnedReward);
}

void AdvertService::UpdateBanner(Scene* scene) {
    const AdvertPtr banner = banner_.lock();
    Camera* camera = scene ? TopCamera(*scene) : nullptr;
    const bool wanted =
        banner && banner->status_ == Advert::Status::Loaded && banner->bannerVisible_ && camera;
    if (!wanted) {
        RemovePanel(bannerPanel_);
        return;
    }
    const double h = 2.0 * camera->orthographicSize;
    const double w = h * camera->aspect();
    if (!bannerPanel_.Alive() || bannerPanel_.camera != camera || bannerPanel_.width != w ||
        bannerPanel_.height != h) {
        RemovePanel(bannerPanel_);
        bannerPanel_ = BuildBanner(*scene, *camera);
    }
}

void AdvertService::Deliver() {
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : pending_)
        (p.dueAt <= clock_ + 1e-9 ? due : later).push_back(std::move(p));
    pending_ = std::move(later);

    delivering_ = true;
    for (Pending& p : due) {
        Advert& a = *p.advert;
        if (a.status_ == Advert::Status::Destroyed) continue;
        // Copies: a callback may destroy or replace the advert (and its callbacks) while it runs.
        const AdvertCallbacks cb = a.callbacks;
        switch (p.kind) {
            case EventKind::Loaded:
                if (p.loadSerial != a.loadSerial_ || a.status_ != Advert::Status::Loading) break;
                if (behaviour.noFill.count(a.format_)) {
                    a.status_ = Advert::Status::Failed;
                    if (cb.onFailedToLoad) cb.onFailedToLoad("No fill");
                    break;
                }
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
                if (cb.onEarnedReward) cb.onEarnedReward(behaviour.reward);
                break;
            case EventKind::FailedToShow:
                if (cb.onFailedToShow) cb.onFailedToShow(p.message);
                break;
        }
    }
    delivering_ = false;
}

void AdvertService::RemovePanel(Panel& panel) {
    if (panel.Alive()) panel.root->scene()->Destroy(panel.root);
    panel = Panel{};
}

AdvertService::Panel AdvertService::BuildPanel(Scene& scene, Camera& camera, bool rewarded, int picture) {
    Panel p;
    p.camera = &camera;
    p.height = 2.0 * camera.orthographicSize;
    p.width = p.height * camera.aspect();
    p.alive = std::make_shared<bool>(true);
    const double w = p.width, h = p.height;

    // One unit in front of the camera, nearer than anything of the game's screen; the parts stack
    // towards the camera from there.
    p.root = scene.CreateObject(kPanelName, camera.gameObject());
    p.root->SetLocalPosition({0, 0, 1});
    p.root->AddComponent<PanelLifetime>(p.alive);

    const int count = static_cast<int>(std::size(kPictures));
    const char* pictureName = kPictures[((picture % count) + count) % count];
    Quad(scene, "AdvertPicture", p.root, w, h, {0, 0, 0}, context_.resources.LoadTexture(pictureName),
         rewarded ? Color{0.55f, 0.55f, 0.6f, 1} : kWhite);
    Quad(scene, "AdvertBand", p.root, w, h * 0.34, {0, h * 0.16, -0.05}, nullptr, {0, 0, 0, 0.45f});
    Text(scene, "AdvertTitle", p.root, "RIDGELINE", h * 0.16, {0, h * 0.2, -0.1}, kOrange);
    Text(scene, "AdvertLine", p.root,
         rewarded ? "WATCH TO THE END TO CONTINUE" : "FOUR LOCATIONS - SIX RIDES", h * 0.05,
         {0, h * 0.06, -0.1}, kWhite);
    if (rewarded)
        p.countdown = Text(scene, kCountdownName, p.root, CountdownText(behaviour.rewardedVideoLength),
                           h * 0.08, {0, -h * 0.22, -0.1}, kWhite);

    const double bw = h * 0.3, bh = h * 0.11, margin = h * 0.04;
    p.closeButton =
        Quad(scene, kCloseButtonName, p.root, bw, bh,
             {w / 2 - margin - bw / 2, h / 2 - margin - bh / 2, -0.1}, nullptr, {0.08f, 0.08f, 0.1f, 0.85f});
    Collider& collider = p.closeButton->AddCollider();
    collider.kind = Collider::Kind::Box;
    collider.size = {bw, bh, 0.02};
    Text(scene, "AdvertCloseText", p.closeButton, "CLOSE", bh * 0.55, {0, 0, -0.1}, kWhite);
    return p;
}

AdvertService::Panel AdvertService::BuildBanner(Scene& scene, Camera& camera) {
    Panel p;
    p.camera = &camera;
    p.height = 2.0 * camera.orthographicSize;
    p.width = p.height * camera.aspect();
    p.alive = std::make_shared<bool>(true);
    // A standard banner, 320 by 50, across half the screen's width at its bottom edge.
    const double bw = p.width * 0.5, bh = bw * 50.0 / 320.0;
    p.root = scene.CreateObject(kBannerName, camera.gameObject());
    p.root->SetLocalPosition({0, -p.height / 2 + bh / 2, 1.2});
    p.root->AddComponent<PanelLifetime>(p.alive);
    Quad(scene, "AdvertBannerPicture", p.root, bw, bh, {0, 0, 0}, nullptr, {0.08f, 0.08f, 0.1f, 0.9f});
    Text(scene, "AdvertBannerText", p.root, "RIDGELINE", bh * 0.6, {0, 0, -0.05}, kOrange);
    return p;
}

}  // namespace engine
