/*
 * Plays full-screen adverts and banners as panels attached to the scene's last camera. ShowLoaded
 * only records the advert and stops game time; the next Update opens it, builds its panel, counts
 * the watched time and reads the input until Close or Remove ends it. Results go back through the
 * base class's queue, which is delivered right after Update. Panels are rebuilt whenever their
 * scene, camera or view size changes, so the state that must survive this, such as the watched
 * time, lives in Shown and not in the panel.
 */
#include "engine/services/LocalAdvertService.h"

#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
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
    // Shared with the Panel, so either side may go first. Each panel gets a flag of its own, so an
    // old panel's destruction cannot mark its replacement as gone.
    std::shared_ptr<bool> alive_;
};

const Color kWhite{1, 1, 1, 1};

SceneObject* Quad(Scene& scene, const char* name, SceneObject* parent, double w, double h, const Vector3& at,
                  TexturePtr texture, const Color& color) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(at);
    MeshRenderer& mr = o->AddMeshRenderer();
    mr.mesh = MakeQuadMesh(static_cast<float>(w), static_cast<float>(h));
    // Each quad has its own material, so its colour and texture affect no other part.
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
    // Rounds up to whole seconds: 4.2 left shows 5. The small subtraction keeps a rounding error
    // just above 3 from showing 4.
    return "REWARD IN " + std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
}

}  // namespace

LocalAdvertService::LocalAdvertService(Context& context, AdvertArt advertArt)
    : AdvertService(context), art(std::move(advertArt)) {}

std::string LocalAdvertService::NoFillReason(const Advert& advert) const {
    return behaviour.noFill.count(advert.format()) ? "No fill" : "";
}

// The base class calls this only for a loaded advert while no other is on screen. Setting
// shown_.advert makes advertOnScreen true at once, before there is a panel.
void LocalAdvertService::ShowLoaded(Advert& advert) {
    StatusOf(advert) = Advert::Status::Showing;
    shown_ = Shown{};
    shown_.advert = advert.shared_from_this();
    // Counts shows over the service's life, so successive adverts step through the pictures,
    // starting with the first.
    shown_.picture = showCount_++;
    HoldGame();
}

void LocalAdvertService::TakeBanner(Advert& banner) {
    banner_ = banner.shared_from_this();
}

// Must not run twice without ReleaseGame between, or the saved scale would be the 0 set here and
// the game would stay stopped. A game already paused at 0 gets 0 back.
void LocalAdvertService::HoldGame() {
    heldTimeScale_ = context().time.timeScale();
    context().time.SetTimeScale(0);
}

void LocalAdvertService::ReleaseGame() {
    // Unless the game set a time scale of its own meanwhile.
    if (context().time.timeScale() == 0) context().time.SetTimeScale(heldTimeScale_);
}

// Ends a destroyed advert without a closed event. The weak banner reference is compared through
// lock, so a banner nobody holds any more simply does not match.
void LocalAdvertService::Remove(Advert& advert) {
    if (shown_.advert.get() == &advert) {
        RemovePanel(shown_.panel);
        shown_ = Shown{};
        ReleaseGame();
    }
    if (banner_.lock().get() == &advert) {
        RemovePanel(bannerPanel_);
        banner_.reset();
    }
}

void LocalAdvertService::Update(Scene* scene) {
    UpdateShown(scene);
    UpdateBanner(scene);
}

// The last camera in the scene's list counts as the top one; null when the scene has none.
Camera* LocalAdvertService::TopCamera(Scene& scene) {
    const std::vector<Camera*>& cameras = scene.Cameras();
    return cameras.empty() ? nullptr : cameras.back();
}

void LocalAdvertService::UpdateShown(Scene* scene) {
    if (!shown_.advert) return;
    Shown& s = shown_;
    const bool rewarded = s.advert->format() == AdvertFormat::RewardedVideo;
    // The opening frame adds no watched time, since its delta covers the time before the advert
    // opened. Later frames use the unscaled delta because the time scale is held at 0.
    if (!s.opened) {
        s.opened = true;
        Queue(s.advert, EventKind::Opening);
    } else if (rewarded) {
        s.watched += context().time.unscaledDeltaTime();
    }
    if (rewarded && !s.rewardEarned && s.watched >= behaviour.rewardedVideoLength - 1e-9) {
        // Latched so that the reward is queued once. With rewardAfterClose set, Close reads this
        // flag and queues the reward instead.
        s.rewardEarned = true;
        if (!behaviour.rewardAfterClose) Queue(s.advert, EventKind::EarnedReward);
    }

    // Keep the panel in front of the scene's top camera; a scene load takes the old one with it.
    Camera* camera = scene ? TopCamera(*scene) : nullptr;
    if (camera) {
        const double h = 2.0 * camera->orthographicSize;
        const double w = h * camera->aspect();
        // Exact comparison of the sizes works because BuildPanel computes them with the same
        // formulas from the same camera; a changed aspect or orthographic size forces a rebuild.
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
    Input& input = context().input;
    // Escape closes the advert even when no camera exists to carry a panel, so the player is never
    // stuck behind an invisible one.
    bool close = input.GetKeyDown("escape");
    bool clickedAdvert = false;
    if (!close && input.GetMouseButtonDown(0)) {
        RaycastHit hit;
        if (s.panel.Alive()) {
            const Vector2 p = input.mousePosition();
            const Ray ray = s.panel.camera->ScreenPointToRay(Vector3(p.x, p.y, 0));
            close = RaycastCollider(*s.panel.closeButton, ray, s.panel.camera->farClipPlane, hit);
        }
        // A click anywhere but on the close button counts as a click on the advert; it leaves the
        // panel up.
        clickedAdvert = !close;
    }
    // Comes after the panel's own reads, which would otherwise find nothing.
    input.Reset();
    if (clickedAdvert && !rewarded) Queue(s.advert, EventKind::LeavingApplication);
    if (close) Close();
}

void LocalAdvertService::Close() {
    // Both values are taken before shown_ is cleared, which would drop the reference and the
    // earned flag. A video closed after 3 of its 5 seconds earns nothing.
    const AdvertPtr advert = shown_.advert;
    const bool rewardLater = shown_.rewardEarned && behaviour.rewardAfterClose;
    StatusOf(*advert) = Advert::Status::Shown;
    RemovePanel(shown_.panel);
    // Cleared before the closed event is delivered, so onClosed may show another loaded advert
    // straight away.
    shown_ = Shown{};
    ReleaseGame();
    Queue(advert, EventKind::Closed);
    if (rewardLater) Queue(advert, EventKind::EarnedReward);
}

void LocalAdvertService::UpdateBanner(Scene* scene) {
    const AdvertPtr banner = banner_.lock();
    Camera* camera = scene ? TopCamera(*scene) : nullptr;
    // A banner stays Loaded while it is displayed. Loading it again therefore takes it off the
    // screen until the new answer arrives.
    const bool wanted =
        banner && banner->status() == Advert::Status::Loaded && BannerVisible(*banner) && camera;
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

void LocalAdvertService::RemovePanel(Panel& panel) {
    // Alive must be asked first: once the scene has destroyed the objects, root is a dangling
    // pointer. Calling this on an empty panel is harmless.
    if (panel.Alive()) panel.root->scene()->Destroy(panel.root);
    panel = Panel{};
}

LocalAdvertService::Panel LocalAdvertService::BuildPanel(Scene& scene, Camera& camera, bool rewarded,
                                                         int picture) {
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

    TexturePtr pictureTexture;
    // With no pictures the texture stays null and the division is skipped. Otherwise the index
    // wraps: show 7 of 3 pictures gives 1, and the added count keeps even a negative number in
    // range.
    if (const int count = static_cast<int>(art.pictures.size()); count > 0)
        pictureTexture = context().resources.LoadTexture(
            art.pictures[static_cast<std::size_t>(((picture % count) + count) % count)]);
    Quad(scene, "AdvertPicture", p.root, w, h, {0, 0, 0}, pictureTexture,
         rewarded ? Color{0.55f, 0.55f, 0.6f, 1} : kWhite);
    Quad(scene, "AdvertBand", p.root, w, h * 0.34, {0, h * 0.16, -0.05}, nullptr, {0, 0, 0, 0.45f});
    Text(scene, "AdvertTitle", p.root, art.title, h * 0.16, {0, h * 0.2, -0.1}, art.titleColor);
    Text(scene, "AdvertLine", p.root, rewarded ? art.rewardedLine : art.interstitialLine, h * 0.05,
         {0, h * 0.06, -0.1}, kWhite);
    if (rewarded)
        p.countdown = Text(scene, kCountdownName, p.root, CountdownText(behaviour.rewardedVideoLength),
                           h * 0.08, {0, -h * 0.22, -0.1}, kWhite);

    // Placed by its centre in the top right corner. For a view 15 by 10 the button is 3 by 1.1
    // with a margin of 0.4, so its centre is at x 5.6 and y 4.05.
    const double bw = h * 0.3, bh = h * 0.11, margin = h * 0.04;
    p.closeButton =
        Quad(scene, kCloseButtonName, p.root, bw, bh,
             {w / 2 - margin - bw / 2, h / 2 - margin - bh / 2, -0.1}, nullptr, {0.08f, 0.08f, 0.1f, 0.85f});
    Collider& collider = p.closeButton->AddCollider();
    collider.kind = Collider::Kind::Box;
    // Matches the drawn quad, so the clickable area is what the player sees.
    collider.size = {bw, bh, 0.02};
    Text(scene, "AdvertCloseText", p.closeButton, "CLOSE", bh * 0.55, {0, 0, -0.1}, kWhite);
    return p;
}

LocalAdvertService::Panel LocalAdvertService::BuildBanner(Scene& scene, Camera& camera) {
    Panel p;
    p.camera = &camera;
    p.height = 2.0 * camera.orthographicSize;
    p.width = p.height * camera.aspect();
    p.alive = std::make_shared<bool>(true);
    // A standard banner, 320 by 50, across half the screen's width at its bottom edge.
    const double bw = p.width * 0.5, bh = bw * 50.0 / 320.0;
    p.root = scene.CreateObject(kBannerName, camera.gameObject());
    // Raised by half its height so that its lower edge meets the bottom of the view. At depth 1.2
    // it lies behind a full-screen panel, whose root is at 1.
    p.root->SetLocalPosition({0, -p.height / 2 + bh / 2, 1.2});
    p.root->AddComponent<PanelLifetime>(p.alive);
    Quad(scene, "AdvertBannerPicture", p.root, bw, bh, {0, 0, 0}, nullptr, {0.08f, 0.08f, 0.1f, 0.9f});
    Text(scene, "AdvertBannerText", p.root, art.bannerText, bh * 0.6, {0, 0, -0.05}, art.titleColor);
    return p;
}

}  // namespace engine
