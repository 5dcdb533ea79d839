// The no-adverts twin of the advert service, for a game run without adverts: every load answers
// (on a later frame, like any load) that there are no adverts, nothing is ever shown, and the game
// is never held.
#pragma once

#include "engine/services/AdvertService.h"

namespace engine {

class NoAdvertService : public AdvertService {
public:
    explicit NoAdvertService(Context& context) : AdvertService(context) {}

    static constexpr const char* kNoAdverts = "Adverts are off";

protected:
    std::string NoFillReason(const Advert&) const override { return kNoAdverts; }
    double LoadDelay() const override { return 0; }
    void ShowLoaded(Advert&) override {}  // never reached: nothing loads
    void TakeBanner(Advert&) override {}
    void Remove(Advert&) override {}
    void Update(Scene*) override {}
    AdReward Reward() const override { return {}; }
};

}  // namespace engine
