/*
 * Chooses the advert service for a run and supplies the game's own pictures and wording for the
 * local one.
 */
#include "game/ads/StandInAdverts.h"

#include "engine/services/NoAdvertService.h"

engine::AdvertArt StandInAdvertArt() {
    engine::AdvertArt art;
    // The game's own locations, in the order the full-screen adverts show them.
    art.pictures = {"location2_background", "location3_background", "location4_background",
                    "location1_background"};
    art.title = "RIDGELINE";
    art.titleColor = {1, 0.5f, 0, 1};
    art.interstitialLine = "FOUR LOCATIONS - SIX RIDES";
    art.rewardedLine = "WATCH TO THE END TO CONTINUE";
    art.bannerText = "RIDGELINE";
    return art;
}

// The caller owns the result. The art is built only for the local service; the no-adverts one
// takes just the context.
std::unique_ptr<engine::AdvertService> MakeAdvertService(engine::Context& context, bool advertsOn) {
    if (!advertsOn) return std::make_unique<engine::NoAdvertService>(context);
    return std::make_unique<engine::LocalAdvertService>(context, StandInAdvertArt());
}
