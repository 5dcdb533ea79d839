// The trick tables of the six rides, built at scene start: names, scores, the frame from which a
// grind may cut in, the frame lists, the joystick directions and the pools of the automatic
// controls; and the ride's sheet and base frames.
#include "engine/core/Context.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

const std::string kNoDescription;
const FrameList kNoFrames;

bool IsTableIndex(int trickID) {
    return trickID >= 0 && trickID < SkaterControl::numberOfTricks;
}

}  // namespace

int SkaterControl::TrickComboFramesOf(int trickID) const {
    return IsTableIndex(trickID) ? trickComboFrames[static_cast<std::size_t>(trickID)] : 0;
}

int SkaterControl::TrickScoreOf(int trickID) const {
    return IsTableIndex(trickID) ? trickScores[static_cast<std::size_t>(trickID)] : 0;
}

const std::string& SkaterControl::TrickDescriptionOf(int trickID) const {
    return IsTableIndex(trickID) ? trickDescriptions[static_cast<std::size_t>(trickID)] : kNoDescription;
}

const FrameList& SkaterControl::TrickFramesOf(int trickID) const {
    return IsTableIndex(trickID) ? trickFrameIndexes[static_cast<std::size_t>(trickID)] : kNoFrames;
}

void SkaterControl::CreateTrickScores() {
    trickScores.fill(0);
}

void SkaterControl::BuildRideTricks() {
    // The tricks a swipe picks, by direction: N, NE, E, SE, S, SW, W, NW; grinds on the diagonals.
    auto directions = [&](int n, int ne, int e, int se, int s, int sw, int w, int nw) {
        directionalJumpAndFlatTricks = {0, n, ne, e, se, s, sw, w, nw};
    };
    auto grindDirections = [&](int ne, int se, int sw, int nw) {
        directionalGrindTricks = {0, 0, ne, 0, se, 0, sw, 0, nw};
    };

    switch (GlobalSettings::currentVehicleType) {
        case VehicleType::DISH:
            defaultJumpTrick = TRICK_SLED_OLLIE;
            defaultGrindTrick = TRICK_SLED_5050_GRIND;
            randomFlatTricks = {TRICK_SLED_INDY_GRAB, TRICK_SLED_MULE_KICK, TRICK_SLED_NO_HANDS,
                                TRICK_SLED_SHOW_OFF};
            randomJumpTricks = {TRICK_SLED_GYMNASTY, TRICK_SLED_BACK_FLIP, TRICK_SLED_FRONT_FLIP,
                                TRICK_SLED_BULLET_AIR};
            randomGrindTricks = {TRICK_SLED_HANDSTAND_GRIND, TRICK_SLED_NOSE_GRIND, TRICK_SLED_RELAX_GRIND,
                                 TRICK_SLED_TAIL_GRIND};
            directions(TRICK_SLED_INDY_GRAB, TRICK_SLED_MULE_KICK, TRICK_SLED_NO_HANDS, TRICK_SLED_SHOW_OFF,
                       TRICK_SLED_GYMNASTY, TRICK_SLED_BACK_FLIP, TRICK_SLED_FRONT_FLIP,
                       TRICK_SLED_BULLET_AIR);
            grindDirections(TRICK_SLED_HANDSTAND_GRIND, TRICK_SLED_NOSE_GRIND, TRICK_SLED_RELAX_GRIND,
                            TRICK_SLED_TAIL_GRIND);
            break;
        case VehicleType::SKI:
            defaultJumpTrick = TRICK_SKI_OLLIE;
            defaultGrindTrick = TRICK_SKI_5050_GRIND;
            randomFlatTricks = {TRICK_SKI_TAIL_GRAB, TRICK_SKI_IRON_CROSS, TRICK_SKI_DAFFY,
                                TRICK_SKI_360_TAIL_GRAB};
            randomJumpTricks = {TRICK_SKI_BACK_FLIP, TRICK_SKI_DOUBLE_BACK_FLIP, TRICK_SKI_FRONT_FLIP,
                                TRICK_SKI_BACK_SCRATCHER};
            randomGrindTricks = {TRICK_SKI_KNEE_GRIND, TRICK_SKI_RAIL_SLIDE, TRICK_SKI_ONE_FOOT,
                                 TRICK_SKI_CHINKO};
            directions(TRICK_SKI_TAIL_GRAB, TRICK_SKI_IRON_CROSS, TRICK_SKI_DAFFY, TRICK_SKI_360_TAIL_GRAB,
                       TRICK_SKI_BACK_FLIP, TRICK_SKI_DOUBLE_BACK_FLIP, TRICK_SKI_FRONT_FLIP,
                       TRICK_SKI_BACK_SCRATCHER);
            grindDirections(TRICK_SKI_KNEE_GRIND, TRICK_SKI_RAIL_SLIDE, TRICK_SKI_ONE_FOOT, TRICK_SKI_CHINKO);
            break;
        case VehicleType::SNOWSKATE:
            defaultJumpTrick = TRICK_SNOWSKATE_OLLIE;
            defaultGrindTrick = TRICK_SNOWSKATE_5050_GRIND;
            randomFlatTricks = {TRICK_SNOWSKATE_POPSHUV, TRICK_SNOWSKATE_KICKFLIP,
                                TRICK_SNOWSKATE_360_KICKFLIP, TRICK_SNOWSKATE_NOLLIEFLIP};
            randomJumpTricks = {TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP, TRICK_SNOWSKATE_BENIHANA,
                                TRICK_SNOWSKATE_NOLLIE_POPSHUV, TRICK_SNOWSKATE_BACKFLIP};
            randomGrindTricks = {TRICK_SNOWSKATE_KROOKS, TRICK_SNOWSKATE_FIVE_O, TRICK_SNOWSKATE_BOARDSLIDE,
                                 TRICK_SNOWSKATE_DARKSLIDE};
            directions(TRICK_SNOWSKATE_POPSHUV, TRICK_SNOWSKATE_KICKFLIP, TRICK_SNOWSKATE_BENIHANA,
                       TRICK_SNOWSKATE_NOLLIEFLIP, TRICK_SNOWSKATE_NOLLIE_POPSHUV, TRICK_SNOWSKATE_BACKFLIP,
                       TRICK_SNOWSKATE_360_KICKFLIP, TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP);
            grindDirections(TRICK_SNOWSKATE_KROOKS, TRICK_SNOWSKATE_FIVE_O, TRICK_SNOWSKATE_BOARDSLIDE,
                            TRICK_SNOWSKATE_DARKSLIDE);
            break;
        case VehicleType::BMX:
            defaultJumpTrick = TRICK_BMX_BUNNY_HOP;
            defaultGrindTrick = TRICK_BMX_PEG_GRIND;
            randomFlatTricks = {TRICK_BMX_360_JUMP, TRICK_BMX_BARSPIN, TRICK_BMX_TAILWHIP, TRICK_BMX_NOHANDS};
            randomJumpTricks = {TRICK_BMX_BACKFLIP, TRICK_BMX_FRONTFLIP, TRICK_BMX_SUPERMAN,
                                TRICK_BMX_NOHANDS_FLIP};
            randomGrindTricks = {TRICK_BMX_ICEPICK, TRICK_BMX_TOOTHPICK, TRICK_BMX_FEEBLE, TRICK_BMX_SMITH};
            directions(TRICK_BMX_360_JUMP, TRICK_BMX_BARSPIN, TRICK_BMX_TAILWHIP, TRICK_BMX_NOHANDS,
                       TRICK_BMX_BACKFLIP, TRICK_BMX_FRONTFLIP, TRICK_BMX_SUPERMAN, TRICK_BMX_NOHANDS_FLIP);
            grindDirections(TRICK_BMX_ICEPICK, TRICK_BMX_TOOTHPICK, TRICK_BMX_FEEBLE, TRICK_BMX_SMITH);
            break;
        case VehicleType::SNOWBOARD:
        case VehicleType::DAZEZEDI:
        default:
            defaultJumpTrick = TRICK_SNOWBOARD_OLLIE;
            defaultGrindTrick = TRICK_SNOWBOARD_5050_GRIND;
            randomFlatTricks = {TRICK_SNOWBOARD_360_INDY, TRICK_SNOWBOARD_TAIL_GRAB,
                                TRICK_SNOWBOARD_SLOB_GRAB, TRICK_SNOWBOARD_METHOD};
            randomJumpTricks = {TRICK_SNOWBOARD_BACK_FLIP, TRICK_SNOWBOARD_FRONT_FLIP,
                                TRICK_SNOWBOARD_MISTY_FLIP, TRICK_SNOWBOARD_720_FLIP};
            randomGrindTricks = {TRICK_SNOWBOARD_NOSE_GRIND, TRICK_SNOWBOARD_TAIL_GRIND,
                                 TRICK_SNOWBOARD_BACKLIP, TRICK_SNOWBOARD_BOARDSLIDE};
            directions(TRICK_SNOWBOARD_360_INDY, TRICK_SNOWBOARD_TAIL_GRAB, TRICK_SNOWBOARD_SLOB_GRAB,
                       TRICK_SNOWBOARD_METHOD, TRICK_SNOWBOARD_BACK_FLIP, TRICK_SNOWBOARD_FRONT_FLIP,
                       TRICK_SNOWBOARD_MISTY_FLIP, TRICK_SNOWBOARD_720_FLIP);
            grindDirections(TRICK_SNOWBOARD_NOSE_GRIND, TRICK_SNOWBOARD_TAIL_GRIND, TRICK_SNOWBOARD_BACKLIP,
                            TRICK_SNOWBOARD_BOARDSLIDE);
            break;
    }

    // The ride's twelve scoring tricks are exactly its three pools; the ollie and the plain grind
    // score nothing of their own.
    for (const auto* pool : {&randomFlatTricks, &randomJumpTricks, &randomGrindTricks})
        for (int id : *pool)
            trickScores[static_cast<std::size_t>(id)] = 100;
}

void SkaterControl::BuildTrickNamesAndFrames() {
    auto set = [&](int id, const char* text, int comboFrames, const FrameList& frames) {
        const auto i = static_cast<std::size_t>(id);
        trickDescriptions[i] = text;
        trickComboFrames[i] = comboFrames;
        trickFrameIndexes[i] = frames;
    };

    // The moves every ride has play from their own lists, not from this table.
    set(TRICK_NONE, "", 0, kNoFrames);
    set(TRICK_PUSH_OFF, "XXXXXXX", 2, kNoFrames);
    set(TRICK_PUSH, "XXXXXXX", 6, kNoFrames);
    set(TRICK_LAND_SOFT, "XXXXXXX", 1, kNoFrames);
    set(TRICK_LAND_HARD, "XXXXXXX", 1, kNoFrames);

    set(TRICK_SNOWBOARD_OLLIE, "Ollie", 5, SNOW_ollieFrames);
    set(TRICK_SNOWBOARD_5050_GRIND, "50-50", 6, SNOW_fiftyFiftyFrames);
    set(TRICK_SNOWBOARD_TAIL_GRIND, "Tail Press", 6, SNOW_tailGrindFrames);
    set(TRICK_SNOWBOARD_BOARDSLIDE, "Boardslide", 6, SNOW_boardSlideFrames);
    set(TRICK_SNOWBOARD_NOSE_GRIND, "Nose Press", 6, SNOW_noseGrindFrames);
    set(TRICK_SNOWBOARD_BACKLIP, "Back Lip", 6, SNOW_lipSlideFrames);
    set(TRICK_SNOWBOARD_METHOD, "Method", 6, SNOW_methodGrabFrames);
    set(TRICK_SNOWBOARD_SLOB_GRAB, "Slob Grab", 6, SNOW_slobGrabFrames);
    set(TRICK_SNOWBOARD_TAIL_GRAB, "Tail Grab", 6, SNOW_tailGrabFrames);
    set(TRICK_SNOWBOARD_360_INDY, "360 Indy", 6, SNOW_threeSixtyOllieFrames);
    set(TRICK_SNOWBOARD_BACK_FLIP, "Backflip", 6, SNOW_backFlipFrames);
    set(TRICK_SNOWBOARD_FRONT_FLIP, "Front Flip", 6, SNOW_frontFlipFrames);
    set(TRICK_SNOWBOARD_MISTY_FLIP, "Misty Flip", 6, SNOW_mistyFlipFrames);
    set(TRICK_SNOWBOARD_720_FLIP, "720", 6, SNOW_sevenTwentyFrames);

    set(TRICK_SLED_OLLIE, "Ollie", 5, SLED_ollieFrames);
    set(TRICK_SLED_5050_GRIND, "50-50", 6, SLED_fiftyFiftyFrames);
    set(TRICK_SLED_HANDSTAND_GRIND, "Handstand Grind", 6, SLED_handstandGrindFrames);
    set(TRICK_SLED_NOSE_GRIND, "Nose Grind", 6, SLED_noseGrindFrames);
    set(TRICK_SLED_RELAX_GRIND, "Relax Grind", 6, SLED_relaxGrindFrames);
    set(TRICK_SLED_TAIL_GRIND, "Tail Grind", 6, SLED_tailGrindFrames);
    set(TRICK_SLED_INDY_GRAB, "Indy Grab", 6, SLED_indyGrabFrames);
    set(TRICK_SLED_MULE_KICK, "Mule Kick", 6, SLED_muleKickFrames);
    set(TRICK_SLED_NO_HANDS, "No Hands", 6, SLED_noHandsFrames);
    set(TRICK_SLED_SHOW_OFF, "Show off", 6, SLED_showOffFrames);
    set(TRICK_SLED_GYMNASTY, "Gymnasty", 6, SLED_gymnastyFrames);
    set(TRICK_SLED_BACK_FLIP, "Back Flip", 6, SLED_backFlipFrames);
    set(TRICK_SLED_FRONT_FLIP, "Front Flip", 6, SLED_frontFlipFrames);
    set(TRICK_SLED_BULLET_AIR, "Bullet Air", 6, SLED_bulletAirFrames);

    set(TRICK_SKI_OLLIE, "Ollie", 6, SKI_ollieFrames);
    set(TRICK_SKI_5050_GRIND, "50-50", 6, SKI_fiftyfiftyGrindFrames);
    set(TRICK_SKI_KNEE_GRIND, "Knee Grind", 6, SKI_kneeGrindFrames);
    set(TRICK_SKI_RAIL_SLIDE, "Rail Slide", 6, SKI_railSlideFrames);
    set(TRICK_SKI_ONE_FOOT, "One Foot", 6, SKI_oneFooterFrames);
    set(TRICK_SKI_CHINKO, "Chinko", 6, SKI_chinkoFrames);
    set(TRICK_SKI_TAIL_GRAB, "Tail Grab", 6, SKI_tailGrabFrames);
    set(TRICK_SKI_IRON_CROSS, "Indy Cross", 6, SKI_ironCrossFrames);
    set(TRICK_SKI_DAFFY, "Daffy", 6, SKI_daffyFrames);
    set(TRICK_SKI_360_TAIL_GRAB, "360 Tail Grab", 6, SKI_threesixtytailGrabFrames);
    set(TRICK_SKI_BACK_FLIP, "Back Flip", 6, SKI_backFlipFrames);
    set(TRICK_SKI_DOUBLE_BACK_FLIP, "Dbl Back Flip", 6, SKI_doublebackFlipFrames);
    set(TRICK_SKI_FRONT_FLIP, "Front Flip", 6, SKI_frontFlipFrames);
    set(TRICK_SKI_BACK_SCRATCHER, "Back Scratcher", 6, SKI_backScratcherFrames);

    set(TRICK_SNOWSKATE_OLLIE, "Ollie", 6, SNOWSKATE_ollieFrames);
    set(TRICK_SNOWSKATE_5050_GRIND, "50-50 Grind", 6, SNOWSKATE_fiftyFiftyFrames);
    set(TRICK_SNOWSKATE_KROOKS, "Krooks", 6, SNOWSKATE_krookedGrindFrames);
    set(TRICK_SNOWSKATE_BOARDSLIDE, "Boardslide", 6, SNOWSKATE_boardslideFrames);
    set(TRICK_SNOWSKATE_DARKSLIDE, "Darkslide", 6, SNOWSKATE_darkSlideFrames);
    set(TRICK_SNOWSKATE_FIVE_O, "Five-O Grind", 6, SNOWSKATE_fiveOFrames);
    set(TRICK_SNOWSKATE_NOLLIE, "", 0, SNOWSKATE_nollieFrames);
    set(TRICK_SNOWSKATE_KICKFLIP, "Kickflip", 6, SNOWSKATE_kickflipFrames);
    set(TRICK_SNOWSKATE_NOLLIEFLIP, "Nollieflip", 6, SNOWSKATE_nollieFlipFrames);
    set(TRICK_SNOWSKATE_POPSHUV, "Popshuv", 6, SNOWSKATE_popshuvitFrames);
    set(TRICK_SNOWSKATE_NOLLIE_POPSHUV, "Nollie Popshuv", 6, SNOWSKATE_nolliePopshuvitFrames);
    set(TRICK_SNOWSKATE_360_KICKFLIP, "Tre Flip", 6, SNOWSKATE_threeSixtyKickflipFrames);
    set(TRICK_SNOWSKATE_NOLLIE_360_KICKFLIP, "Nollie Tre", 6, SNOWSKATE_nollieThreeSixtyFlipFrames);
    set(TRICK_SNOWSKATE_BACKFLIP, "Backflip", 6, SNOWSKATE_skateBackFlip);
    set(TRICK_SNOWSKATE_BENIHANA, "Benihana", 6, SNOWSKATE_BenihanaFrames);
    set(TRICK_SNOWSKATE_NOLLIEHANA, "Nolliehana", 0, SNOWSKATE_nollieBenihanaFrames);

    set(TRICK_BMX_PEDAL, "", 0, kNoFrames);
    set(TRICK_BMX_BUNNY_HOP, "Bunny Hop", 5, BMX_bunnyHopFrames);
    set(TRICK_BMX_BACKFLIP, "Backflip", 6, BMX_backflipFrames);
    set(TRICK_BMX_FRONTFLIP, "Frontflip", 6, BMX_frontflipFrames);
    set(TRICK_BMX_SUPERMAN, "Superman", 6, BMX_supermanFrames);
    set(TRICK_BMX_NOHANDS_FLIP, "No-Hands Flip", 6, BMX_noHandsFlipFrames);
    set(TRICK_BMX_360_JUMP, "360", 6, BMX_threeSixtyOllieFrames);
    set(TRICK_BMX_BARSPIN, "Barspin", 6, BMX_barSpinFrames);
    set(TRICK_BMX_TAILWHIP, "Tailwhip", 6, BMX_tailwhipFrames);
    set(TRICK_BMX_NOHANDS, "No-hands", 6, BMX_noHandsFrames);
    set(TRICK_BMX_PEG_GRIND, "Peg Grind", 6, BMX_fiftyFiftyFrames);
    set(TRICK_BMX_ICEPICK, "Icepick", 6, BMX_fiveOGrindFrames);
    set(TRICK_BMX_TOOTHPICK, "Toothpick", 6, BMX_noseGrindFrames);
    set(TRICK_BMX_FEEBLE, "Feeble Grind", 6, BMX_feebleGrindFrames);
    set(TRICK_BMX_SMITH, "Smith Grind", 6, BMX_smithGrindFrames);
}

void SkaterControl::SetUpRide() {
    struct RideSetUp {
        const char* sheet;
        int rollingFrame, pushOffStartFrame, standingStillFrame;
    };
    static const RideSetUp rides[] = {
        {"SkaterFrames_HD", 17, 6, 0},      {"SledFrames_HD", 9, 6, 0},      {"SkiFrames_HD", 0, 6, 0},
        {"SnowSkateFrames_HD", 11, 8, 112}, {"DazezediFrames_HD", 17, 6, 0}, {"BMXFrames_HD", 0, 14, 91},
    };
    const int ride = static_cast<int>(GlobalSettings::currentVehicleType);
    const RideSetUp& r = rides[ride >= 0 && ride < 6 ? ride : 0];

    // How deep the board sits on a rail.
    if (GlobalSettings::currentVehicleType == VehicleType::BMX) {
        Tile::grindDepth = 0.45f, Tile::normalGrindDepth = 0.45f, Tile::smithGrindDepth = 2;
        Tile::ledgeGrindDepth = 0.9f, Tile::ledgeSmithGrindDepth = 2.3f;
    } else {
        Tile::grindDepth = 0.25f, Tile::normalGrindDepth = -0.2f, Tile::smithGrindDepth = 0.9f;
        Tile::ledgeGrindDepth = 9, Tile::ledgeSmithGrindDepth = 9;
    }
    rollingFrame = r.rollingFrame;
    pushOffStartFrame = r.pushOffStartFrame;
    standingStillFrame = r.standingStillFrame;
    if (skaterFrames) skaterFrames->mainTexture = context().resources.LoadTexture(r.sheet);

    // The ride's own push-off, pushes, landings and victory; the lost-race pose keeps its cell 0.
    auto lists = [&](const FrameList& pushOff, const FrameList& slow, const FrameList& medium,
                     const FrameList& fast, const FrameList& soft, const FrameList& hard,
                     const FrameList& victory) {
        pushOffFrames = pushOff;
        pushSlowFrames = slow;
        pushMedFrames = medium;
        pushFastFrames = fast;
        landSoftFrames = soft;
        landHardFrames = hard;
        victoryFrames = victory;
    };
    switch (GlobalSettings::currentVehicleType) {
        case VehicleType::DISH:
            lists(SLED_startFrames, SLED_pushSlowFrames, SLED_pushMediumFrames, SLED_pushFastFrames,
                  SLED_landSoftFrames, SLED_landHardFrames, SLED_finishFrames);
            break;
        case VehicleType::SKI:
            lists(SKI_startFrames, SKI_pushSlowFrames, SKI_pushMediumFrames, SKI_pushFastFrames,
                  SKI_landSoftFrames, SKI_landHardFrames, SKI_finishFrames);
            break;
        case VehicleType::SNOWSKATE:
            lists(SNOWSKATE_pushOffFrames, SNOWSKATE_pushSlowFrames, SNOWSKATE_pushMediumFrames,
                  SNOWSKATE_pushFastFrames, SNOWSKATE_landSoftFrames, SNOWSKATE_landHardFrames,
                  SNOWSKATE_victoryFrames);
            break;
        case VehicleType::BMX:
            lists(BMX_pushOffFrames, BMX_pedalSlowFrames, BMX_pedalMediumFrames, BMX_pedalFastFrames,
                  BMX_landSoftFrames, BMX_landHardFrames, BMX_victoryFrames);
            break;
        case VehicleType::SNOWBOARD:
        case VehicleType::DAZEZEDI:
        default:
            lists(SNOW_pushOffFrames, SNOW_pushSlowFrames, SNOW_pushMediumFrames, SNOW_pushFastFrames,
                  SNOW_landSoftFrames, SNOW_landHardFrames, SNOW_victoryFrames);
            break;
    }
}
