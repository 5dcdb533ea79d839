// Combos, their score, and the trick and score read-outs.
//
// A combo opens with the first scoring trick after leaving the ground and closes when the rider
// lands. The first trick adds nothing when it opens the combo; every later trick adds its score as
// it is done, and at the landing the last trick is counted once more. The landed total is divided by
// the number of times the same combo has already been landed in this attempt, multiplied for long
// combos, raised for a grind on a vehicle and halved for a sketchy landing. A slam throws the combo
// away.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

bool EndsWithNewline(const std::string& s) {
    return !s.empty() && s.back() == '\n';
}

std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r\n";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string SkaterControl::ArrayListToString(const std::vector<int>& list) {
    std::string key;
    for (int id : list)
        key += std::to_string(id) + "_";
    return key;
}

void SkaterControl::SetComboColoursForLocation(int locationNumber) {
    // The night location has a dark sky: its read-outs are light.
    if (locationNumber == 4)
        combo.guiComboLandedColor = {0.8f, 0.9f, 0.9f, 1};
    else
        combo.guiComboLandedColor = {0.2f, 0.2f, 0.2f, 1};
    // The trick label is bright in a dark outline everywhere: white while the combo runs, gold once
    // landed, red once failed.
    combo.guiTextColor = {1, 1, 1, 1};
    combo.trickLandedColor = {1, 0.82f, 0.2f, 1};
    combo.guiComboFailedColor = {1, 0.3f, 0.3f, 1};
}

void SkaterControl::StyleTrickLabel() {
    if (!hud.tricksTextMesh) return;
    // Letters a little larger where the camera shows more of the level, so the label keeps its
    // size on screen.
    double size = 2.4;
    if (cameraRig.isIpad)
        size = 2.75;
    else if (GlobalSettings::IsUltraWideScreenAspect())
        size = 2.3;
    hud.tricksTextMesh->characterSize = size;
    hud.tricksTextMesh->lineSpacing = combo.trickRowOffsetAmount / size;
    hud.tricksTextMesh->effect.outlineColor = combo.trickOutlineColor;
    hud.tricksTextMesh->effect.outlineWidth = 0.09;
    hud.tricksTextMesh->effect.shadowColor = {0, 0, 0, 0.45f};
    hud.tricksTextMesh->effect.shadowOffset = 0.07;
}

float SkaterControl::CalculateTrickScore(int trickType) {
    float score = 0;
    if (GlobalSettings::levelSelectAutoMode)
        // Under the automatic controls every trick is worth the same, the plain grind a quarter.
        score = trickType == rideTricks.defaultGrindTrick ? combo.autoModeTrickScore * 0.25f
                                                          : combo.autoModeTrickScore;
    else
        score = static_cast<float>(TrickScoreOf(trickType));
    // A long time in the air makes this trick worth half again; the clock then starts over.
    if (combo.timeInAirSinceLastTrick >= combo.bigGapHangTime) {
        combo.timeInAirSinceLastTrick = 0;
        return score * 1.5f;
    }
    return score;
}

void SkaterControl::StartTrickCombo() {
    FlushDisplayTricks();
    if (hud.tricksTextMesh) hud.tricksTextMesh->color = combo.guiTextColor;
    combo.inTrickCombo = true;
}

void SkaterControl::AddTrickToCombo(int trickType) {
    if (trickType == TRICK_VICTORY || trickType == TRICK_RACE_LOST || trickType == TRICK_PUSH_OFF) return;
    // A grind asked for before the board is on the rail waits until the rider actually grinds.
    if (IsGrindTrick(trickType) && currentMoveType != MOVE_GRINDING) {
        combo.fillerTrickInWaiting = trickType;
        return;
    }
    if (combo.inTrickCombo)
        combo.currentComboScore += CalculateTrickScore(trickType);
    else
        StartTrickCombo();
    combo.currentScoringTrick = trickType;
    combo.currentComboList.push_back(trickType);
    RefreshTrickDisplay();
}

void SkaterControl::EndTrickCombo() {
    if (!combo.inTrickCombo) return;
    // Landing in the middle of the last trick is sketchy; its first two entries and its last three
    // still count as clean.
    const int length = static_cast<int>(TrickFramesOf(combo.currentScoringTrick).size());
    if (currentFrame < length - 3 && currentFrame > 1) combo.dudLanding = true;

    combo.inTrickCombo = false;
    combo.currentComboScore += CalculateTrickScore(combo.currentScoringTrick);
    if (hud.tricksTextMesh) hud.tricksTextMesh->color = combo.trickLandedColor;
    combo.trickDisplayTimer = 0;
    AddCurrentComboScore();
    RefreshTrickDisplay();

    combo.comboList.push_back(ArrayListToString(combo.currentComboList));
    combo.currentComboList.clear();
    combo.dudLanding = false;
}

void SkaterControl::AddCurrentComboScore() {
    const std::string key = ArrayListToString(combo.currentComboList);
    const auto repeats = std::count(combo.comboList.begin(), combo.comboList.end(), key);
    const auto tricks = static_cast<float>(combo.currentComboList.size());

    // Three tricks or more multiply the combo by half their number.
    const float multiplier = std::max(tricks * 0.5f, 1.0f);
    combo.currentComboScore = combo.currentComboScore / static_cast<float>(repeats + 1) * multiplier;
    if (multiplier > 1) {
        combo.comboBonus = true;
        combo.comboMultiplier = static_cast<int>(multiplier);
    }
    if (combo.vehicleBonus) combo.currentComboScore *= 1.5f;
    if (combo.dudLanding) combo.currentComboScore *= 0.5f;

    // One extra life whenever the run score passes a multiple of extraLifeScore, however many
    // multiples this one combo passes.
    const float before = GlobalSettings::levelSelectCurrentScore;
    GlobalSettings::levelSelectCurrentScore += std::trunc(combo.currentComboScore);
    const float after = GlobalSettings::levelSelectCurrentScore;
    if (std::trunc(before / combo.extraLifeScore) < std::trunc(after / combo.extraLifeScore)) AddLife();
    UpdateCurrentScore();
}

void SkaterControl::RefreshTrickDisplay() {
    std::string text;
    for (int trick : combo.currentComboList) {
        text += " + ";
        // A boost pickup throws the rider with the ride's plain jump; the list calls it a boost.
        text += trick == rideTricks.defaultJumpTrick && combo.boostingCombo ? std::string("BOOST")
                                                                            : TrickDescriptionOf(trick);
        text += "\n";
    }
    if (combo.dudLanding) text += "  SKETCHY!!!";

    // Beyond the lines that fit, the label scrolls up a line per trick.
    const auto lines = static_cast<float>(combo.currentComboList.size());
    if (lines > combo.textRowsVisible)
        combo.trickDisplayOffsetY = (lines - combo.textRowsVisible) * combo.trickRowOffsetAmount;

    if (combo.comboBonus) {
        combo.comboBonus = false;
        combo.comboMultiplier = 0;
        // An odd-length bonus combo loses the blank at the start of its first line.
        if (combo.currentComboList.size() % 2 == 1 && EndsWithNewline(text)) text = Trimmed(text) + "\n";
    }
    if (!combo.inTrickCombo) {
        if (!EndsWithNewline(text)) text += "\n";
        text += "   " + std::to_string(static_cast<long long>(combo.currentComboScore)) + " pts";
    }
    combo.tricksDisplayText = text;
    if (hud.tricksTextMesh) hud.tricksTextMesh->text = combo.tricksDisplayText;
}

void SkaterControl::FlushDisplayTricks() {
    combo.tricksDisplayText.clear();
    if (hud.tricksTextMesh) hud.tricksTextMesh->text.clear();
    if (hud.GUI_tricks3DText) hud.GUI_tricks3DText->SetLocalPosition(hud.trickTextStartPosition);
    combo.trickDisplayOffsetY = 0;
    if (!air.boosting) combo.boostingCombo = false;
    ClearRunningCombo();
}

void SkaterControl::ClearRunningCombo() {
    combo.currentComboList.clear();
    combo.inTrickCombo = false;
    combo.timeInAirSinceLastTrick = 0;
    combo.vehicleBonus = false;
    combo.comboBonus = false;
    combo.trickDisplayTimer = 0;
    combo.fillerTrickInWaiting = TRICK_NONE;
    combo.comboMultiplier = 0;
    combo.currentComboScore = 0;
    combo.currentScoringTrick = TRICK_NONE;
}

void SkaterControl::CancelCombo() {
    // The list stays up in the failed colour, with the "bailed" banner, until the next flush; its
    // score is lost.
    if (hud.tricksTextMesh) hud.tricksTextMesh->color = combo.guiComboFailedColor;
    ShowGUIPart(sprites.GUI_bailedTransform);
    combo.boostingCombo = false;
    combo.tricksDisplayText.clear();
    ClearRunningCombo();
}

void SkaterControl::UpdateTrickDisplay() {
    if (combo.inTrickCombo) {
        // Hang time counts only off the rails.
        if (currentMoveType != MOVE_GRINDING)
            combo.timeInAirSinceLastTrick += currentDelta;
        else
            combo.timeInAirSinceLastTrick = 0;
        if (currentMoveType == MOVE_GRINDING && combo.fillerTrickInWaiting != TRICK_NONE) {
            AddTrickToCombo(combo.fillerTrickInWaiting);
            combo.fillerTrickInWaiting = TRICK_NONE;
        }
        return;
    }
    // A landed or failed combo leaves the screen a moment after it ended.
    combo.trickDisplayTimer += currentDelta;
    if (combo.trickDisplayTimer >= combo.trickDisplayDelay) {
        combo.trickDisplayTimer = 0;
        FlushDisplayTricks();
    }
}

void SkaterControl::UpdateScrollingTrickText() {
    if (!hud.GUI_tricks3DText) return;
    const engine::Vector3 target =
        hud.trickTextStartPosition + engine::Vector3(0, combo.trickDisplayOffsetY, 0);
    const double t = std::min(static_cast<double>(context().time.deltaTime()) * 5.0, 1.0);
    const engine::Vector3 from = hud.GUI_tricks3DText->localPosition();
    hud.GUI_tricks3DText->SetLocalPosition(from + (target - from) * t);
}

int SkaterControl::StarStepForScore(float score, int scoreToBeat) {
    // A level without a positive target is beaten by any score.
    if (scoreToBeat <= 0) return numberOfStarSteps;
    const double q = static_cast<double>(score) / scoreToBeat;
    // One more star for every eighth of the target; the ninth once the target is reached.
    for (int step = 1; step < numberOfStarSteps; ++step)
        if (q < step * 0.125) return step;
    return numberOfStarSteps;
}

void SkaterControl::UpdateCurrentScore() {
    const float score = GlobalSettings::levelSelectCurrentScore;
    if (hud.scoreTextMesh) hud.scoreTextMesh->text = std::to_string(static_cast<long long>(score));

    const int target = GlobalSettings::GetLevelScoreToBeat(GlobalSettings::levelSelectCurrentLocationNumber,
                                                           GlobalSettings::levelSelectCurrentLevelNumber);
    const int step = StarStepForScore(score, target);
    for (engine::SceneObject* star : sprites.GUI_stars)
        HideGUIPart(star);
    ShowGUIPart(sprites.GUI_stars[static_cast<std::size_t>(step - 1)]);
}
