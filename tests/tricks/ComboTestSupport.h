// A snowboarder in a real play scene, in the air and ready to string tricks together, for the combo
// tests. Tricks go straight to the combo (the way DoTrick hands them over), so a test chooses exactly
// which tricks a combo holds and on which frame of the last one the rider lands.
#pragma once

#include <initializer_list>

#include "engine/render/TextLabel.h"
#include "tricks/TrickTestSupport.h"

namespace combotest {

struct ComboRider : tricktest::Rider {
    explicit ComboRider(VehicleType ride = VehicleType::SNOWBOARD) : Rider(ride) {
        GlobalSettings::levelSelectAutoMode = false;  // the manual controls, unless a test says otherwise
        GlobalSettings::levelSelectCurrentScore = 0;
        InAir();
    }

    void InAir() {
        Rolling();
        sc.currentMoveType = sc.MOVE_JUMPING;
    }
    void Tricks(std::initializer_list<int> tricks) {
        for (int t : tricks)
            sc.AddTrickToCombo(t);
    }
    // Lands the running combo while the last trick shows entry `frame` of its list (1: the trick has
    // ended). Returns what the combo added to the run score.
    float Land(int frame = 1) {
        const float before = GlobalSettings::levelSelectCurrentScore;
        sc.currentFrame = frame;
        sc.EndTrickCombo();
        return GlobalSettings::levelSelectCurrentScore - before;
    }
    float Combo(std::initializer_list<int> tricks, int frame = 1) {
        InAir();
        Tricks(tricks);
        return Land(frame);
    }
    // The frame loop's trick-display step, `seconds` at a time.
    void Display(float seconds) {
        sc.currentDelta = seconds;
        sc.UpdateTrickDisplay();
    }

    const std::string& Label() const { return sc.hud.tricksTextMesh->text; }
    engine::Color LabelColour() const { return sc.hud.tricksTextMesh->color; }
};

// Hidden screen elements sit far back along the view axis.
inline bool IsShown(const engine::SceneObject* o) {
    return o->position().z > -999999;
}

}  // namespace combotest
