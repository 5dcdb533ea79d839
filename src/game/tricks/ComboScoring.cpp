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
        guiComboLandedColor = {0.8f, 0.9f, 0.9f, 1};
    else
        guiComboLandedColor = {0.2f, 0.2f, 0.2f, 1};
    // The trick label is bright in a dark outline everywhere: white while the combo runs, gold once
    // landed, red once failed.
    guiTextColor = {1, 1, 1, 1};
    trickLandedColor = {1, 0.82f, 0.2f, 1};
    guiComboFailedColor = {1, 0.3f, 0.3f, 1};
}

void SkaterControl::StyleTrickLabel() {
    if (!tricksTextMesh) return;
    // Letters a little larger where the camera shows more of the level, so the label keeps its
    // size on screen.
    double size = 2.4;
    if (isIpad)
        size = 2.75;
    else if (GlobalSettings::IsUltraWideScreenAspect())
        size = 2.3;
    tricksTextMesh->characterSize = size;
    tricksTextMesh->lineSpacing = trickRowOffsetAmount / size;
    tricksTextMesh->effect.outlineColor = trickOutlineColor;
    tricksTextMesh->effect.outlineWidth = 0.09;
    tricksTextMesh->effect.shadowColor = {0, 0, 0, 0.45f};
    tricksTextMesh->effect.shadowOffset = 0.07;
}

float SkaterControl::CalculateTrickScore(int trickType) {
    float score = 0;
    if (GlobalSettings::levelSelectAutoMode)
        // Under the automatic controls every trick is worth the same, the plain grind a quarter.
        score = trickType == defaultGrindTrick ? autoModeTrickScore * 0.25f : autoModeTrickScore;
    else
        score = static_cast<float>(TrickScoreOf(trickType));
    // A long time in the air makes this trick worth half again; the clock then starts over.
    if (timeInAirSinceLastTrick >= bigGapHangTime) {
        timeInAirSinceLastTrick = 0;
        return score * 1.5f;
    }
    return score;
}

void SkaterControl::StartTrickCombo() {
    FlushDisplayTricks();
    if (tricksTextMesh) tricksTextMesh->color = guiTextColor;
    inTrickCombo = true;
}

void SkaterControl::AddTrickToCombo(int trickType) {
    if (trickType == TRICK_VICTORY || trickType == TRICK_RACE_LOST || trickType == TRICK_PUSH_OFF) return;
    // A grind asked for before the board is on the rail waits until the rider actually grinds.
    if (IsGrindTrick(trickType) && currentMoveType != MOVE_GRINDING) {
        fillerTrickInWaiting = trickType;
        return;
    }
    if (inTrickCombo)
        currentComboScore += CalculateTrickScore(trickType);
    else
        StartTrickCombo();
    currentScoringTrick = trickType;
    currentComboList.push_back(trickType);
    RefreshTrickDisplay();
}

void SkaterControl::EndTrickCombo() {
    if (!inTrickCombo) return;
    // Landing in the middle of the last trick is sketchy; its first two entries and its last three
    // still count as clean.
    const int length = static_cast<int>(TrickFramesOf(currentScoringTrick).size());
    if (currentFrame < length - 3 && currentFrame > 1) dudLanding = true;

    inTrickCombo = false;
    currentComboScore += CalculateTrickScore(currentScoringTrick);
    if (tricksTextMesh) tricksTextMesh->color = trickLandedColor;
    trickDisplayTimer = 0;
    AddCurrentComboScore();
    RefreshTrickDisplay();

    comboList.push_back(ArrayListToString(currentComboList));
    currentComboList.clear();
    dudLanding = false;
}

void SkaterControl::AddCurrentComboScore() {
    const std::string key = ArrayListToString(currentComboList);
    const auto repeats = std::count(comboList.begin(), comboList.end(), key);
    const auto tricks = static_cast<float>(currentComboList.size());

    // Three tricks or more multiply the combo by half their number.
    const float multiplier = std::max(tricks * 0.5f, 1.0f);
    currentComboScore = currentComboScore / static_cast<float>(repeats + 1) * multiplier;
    if (multiplier > 1) {
        comboBonus = true;
        comboMultiplier = static_cast<int>(multiplier);
    }
    if (vehicleBonus) currentComboScore *= 1.5f;
    if (dudLanding) currentComboScore *= 0.5f;

    // One extra life whenever the run score passes a multiple of extraLifeScore, however many
    // multiples this one combo passes.
    const float before = GlobalSettings::levelSelectCurrentScore;
    GlobalSettings::levelSelectCurrentScore += std::trunc(currentComboScore);
    const float after = GlobalSettings::levelSelectCurrentScore;
    if (std::trunc(before / extraLifeScore) < std::trunc(after / extraLifeScore)) AddLife();
    UpdateCurrentScore();
}

void SkaterControl::RefreshTrickDisplay() {
    std::string text;
    for (int trick : currentComboList) {
        text += " + ";
        // A boost pickup throws the rider with the ride's plain jump; the list calls it a boost.
        text += trick == defaultJumpTrick && boostingCombo ? std::string("BOOST") : TrickDescriptionOf(trick);
        text += "\n";
    }
    if (dudLanding) text += "  SKETCHY!!!";

    // Beyond the lines that fit, the label scrolls up a line per trick.
    const auto lines = static_cast<float>(currentComboList.size());
    if (lines > textRowsVisible) trickDisplayOffsetY = (lines - textRowsVisible) * trickRowOffsetAmount;

    if (comboBonus) {
        comboBonus = false;
        comboMultiplier = 0;
        // An odd-length bonus combo loses the blank at the start of its first line.
        if (currentComboList.size() % 2 == 1 && EndsWithNewline(text)) text = Trimmed(text) + "\n";
    }
    if (!inTrickCombo) {
        if (!EndsWithNewline(text)) text += "\n";
        text += "   " + std::to_string(static_cast<long long>(currentComboScore)) + " pts";
    }
    tricksDisplayText = text;
    if (tricksTextMesh) tricksTextMesh->text = tricksDisplayText;
}

void SkaterControl::FlushDisplayTricks() {
    tricksDisplayText.clear();
    if (tricksTextMesh) tricksTextMesh->text.clear();
    if (GUI_tricks3DText) GUI_tricks3DText->SetLocalPosition(trickTextStartPosition);
    trickDisplayOffsetY = 0;
    if (!boosting) boostingCombo = false;
    ClearRunningCombo();
}

void SkaterControl::ClearRunningCombo() {
    currentComboList.clear();
    inTrickCombo = false;
    timeInAirSinceLastTrick = 0;
    vehicleBonus = false;
    comboBonus = false;
    trickDisplayTimer = 0;
    fillerTrickInWaiting = TRICK_NONE;
    comboMultiplier = 0;
    currentComboScore = 0;
    currentScoringTrick = TRICK_NONE;
}

void SkaterControl::CancelCombo() {
    // The list stays up in the failed colour, with the "bailed" banner, until the next flush; its
    // score is lost.
    if (tricksTextMesh) tricksTextMesh->color = guiComboFailedColor;
    ShowGUIPart(GUI_bailedTransform);
    boostingCombo = false;
    tricksDisplayText.clear();
    ClearRunningCombo();
}

void SkaterControl::UpdateTrickDisplay() {
    if (inTrickCombo) {
        // Hang time counts only off the rails.
        if (currentMoveType != MOVE_GRINDING)
            timeInAirSinceLastTrick += currentDelta;
        else
            timeInAirSinceLastTrick = 0;
        if (currentMoveType == MOVE_GRINDING && fillerTrickInWaiting != TRICK_NONE) {
            AddTrickToCombo(fillerTrickInWaiting);
            fillerTrickInWaiting = TRICK_NONE;
        }
        return;
    }
    // A landed or failed combo leaves the screen a moment after it ended.
    trickDisplayTimer += currentDelta;
    if (trickDisplayTimer >= trickDisplayDelay) {
        trickDisplayTimer = 0;
        FlushDisplayTricks();
    }
}

void SkaterControl::UpdateScrollingTrickText() {
    if (!GUI_tricks3DText) return;
    const engine::Vector3 target = trickTextStartPosition + engine::Vector3(0, trickDisplayOffsetY, 0);
    const double t = std::min(static_cast<double>(context().time.deltaTime()) * 5.0, 1.0);
    const engine::Vector3 from = GUI_tricks3DText->localPosition();
    GUI_tricks3DText->SetLocalPosition(from + (target - from) * t);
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
    if (scoreTextMesh) scoreTextMesh->text = std::to_string(static_cast<long long>(score));

    const int target = GlobalSettings::GetLevelScoreToBeat(GlobalSettings::levelSelectCurrentLocationNumber,
                                                           GlobalSettings::levelSelectCurrentLevelNumber);
    const int step = StarStepForScore(score, target);
    for (engine::SceneObject* star : GUI_stars)
        HideGUIPart(star);
    ShowGUIPart(GUI_stars[static_cast<std::size_t>(step - 1)]);
}
