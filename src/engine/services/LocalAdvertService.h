// The local stand-in of an advert SDK: no network. An advert "loads" after a short delay counted on
// the engine's frame clock, so a headless run behaves the same every time. Interstitials and
// rewarded videos are full-screen panels of our own, built as scene objects in front of the active
// camera; the player closes them with the CLOSE button or Escape. While a panel is up the game is
// held still and gets no input, as when an advert covers the game on a phone: the clock's time scale
// is 0 from the frame after the advert is shown to the frame it closes (and then put back), and the
// panel reads the input before the game and clears it.
//
// What the panels advertise (pictures and lines) is the game's to give (AdvertArt); without it they
// are plain panels with a neutral title.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/AdvertService.h"

namespace engine {

class Camera;
class SceneObject;

struct AdvertArt {
    std::vector<std::string> pictures;  // texture names, in the order the full-screen adverts show them
    std::string title = "ADVERT";
    Color titleColor{1, 1, 1, 1};
    std::string interstitialLine;
    std::string rewardedLine;
    std::string bannerText = "ADVERT";
};

class LocalAdvertService : public AdvertService {
public:
    // How the stand-in behaves; the defaults are what a player sees.
    struct Behaviour {
        double loadDelay = 1.0;            // seconds from Load to loaded (or failed-to-load)
        double rewardedVideoLength = 5.0;  // seconds a rewarded video must be watched
        bool rewardAfterClose = false;     // deliver the reward after closed rather than before
        AdReward reward{"Continue", 1};    // what a watched rewarded video earns
        std::set<AdvertFormat> noFill;     // formats whose loads fail ("No fill")
    };

    explicit LocalAdvertService(Context& context, AdvertArt art = {});

    bool advertOnScreen() const override { return static_cast<bool>(shown_.advert); }

    Behaviour behaviour;
    AdvertArt art;

    // Names of the panel's objects, for anyone who needs to find them (tests, screenshots).
    static constexpr const char* kPanelName = "AdvertPanel";
    static constexpr const char* kCloseButtonName = "AdvertCloseButton";
    static constexpr const char* kCountdownName = "AdvertCountdown";
    static constexpr const char* kBannerName = "AdvertBanner";

protected:
    std::string NoFillReason(const Advert& advert) const override;
    double LoadDelay() const override { return behaviour.loadDelay; }
    void ShowLoaded(Advert& advert) override;
    void TakeBanner(Advert& banner) override;
    void Remove(Advert& advert) override;
    void Update(Scene* scene) override;
    AdReward Reward() const override { return behaviour.reward; }

private:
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

    void UpdateShown(Scene* scene);
    void UpdateBanner(Scene* scene);
    void Close();
    void HoldGame();
    void ReleaseGame();

    Panel BuildPanel(Scene& scene, Camera& camera, bool rewarded, int picture);
    Panel BuildBanner(Scene& scene, Camera& camera);
    static void RemovePanel(Panel& panel);
    static Camera* TopCamera(Scene& scene);

    Shown shown_;
    int showCount_ = 0;
    double heldTimeScale_ = 1;  // the game's time scale while an advert holds it at 0
    std::weak_ptr<Advert> banner_;
    Panel bannerPanel_;
};

}  // namespace engine
