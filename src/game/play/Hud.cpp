// The heads-up display of play: showing and hiding its elements, the centre message with the line
// under it, the token count and the colours of the labels.
#include <initializer_list>

#include "engine/render/TextLabel.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

// Shows, hides, fills and colours the on-screen elements of play. Visibility and content are
// separate: hiding and showing go through the outofsight helpers, while the text setters write to
// the labels whether or not they are in sight. The centre message and its smaller line each have a
// shadow label that must carry the same words, so they are written in pairs. Missing labels are
// skipped.
void SkaterControl::HideGUIPart(engine::SceneObject* t) {
    outofsight::MoveOutOfSight(t);
}

void SkaterControl::ShowGUIPart(engine::SceneObject* t) {
    outofsight::BringIntoSight(t);
}

// The centre message.

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, const std::string& subText) {
    if (hud.levelInfoText) hud.levelInfoText->text = theText;
    if (hud.levelInfoShadowText) hud.levelInfoShadowText->text = theText;
    if (hud.levelInfoSmallerText) hud.levelInfoSmallerText->text = subText;
    if (hud.levelInfoSmallerShadowText) hud.levelInfoSmallerShadowText->text = subText;
}

void SkaterControl::SetGuiLevelInfoText(const std::string& theText, bool append) {
    // Each label appends to its own text, so the pair stays equal only if it was equal before: "A"
    // with "B" appended gives "AB" in both.
    for (engine::TextLabel* label : {hud.levelInfoText, hud.levelInfoShadowText})
        if (label) label->text = append ? label->text + theText : theText;
}

void SkaterControl::SetGuiLevelInfoSubText(const std::string& subText, bool append) {
    for (engine::TextLabel* label : {hud.levelInfoSmallerText, hud.levelInfoSmallerShadowText})
        if (label) label->text = append ? label->text + subText : subText;
}

void SkaterControl::ShowLevelInfo() {
    ShowGUIPart(hud.GUI_levelInfo);
    ShowGUIPart(hud.GUI_levelInfoShadow);
    ShowGUIPart(hud.GUI_levelInfoSmaller);
    ShowGUIPart(hud.GUI_levelInfoSmallerShadow);
}

// The texts stay in the labels, so a later ShowLevelInfo brings back the last message unless it
// was replaced.
void SkaterControl::HideLevelInfo() {
    HideGUIPart(hud.GUI_levelInfo);
    HideGUIPart(hud.GUI_levelInfoShadow);
    HideGUIPart(hud.GUI_levelInfoSmaller);
    HideGUIPart(hud.GUI_levelInfoSmallerShadow);
}

// Must be called after the count changes, as the label holds a copy: 3 tokens read "3/5".
void SkaterControl::RefreshTokenDisplay() {
    if (hud.tokensTextMesh)
        hud.tokensTextMesh->text = std::to_string(GlobalSettings::levelSelectTokensCollectedLevel) + "/5";
}

void SkaterControl::ColourTextLabels() {
    // Comes first because the labels below copy the combo colours; run later, it would leave them
    // with the previous ones.
    SetComboColoursForLocation(GlobalSettings::levelSelectCurrentLocationNumber);
    if (hud.livesTextMesh) hud.livesTextMesh->color = combo.guiComboLandedColor;
    if (hud.scoreTextMesh) hud.scoreTextMesh->color = combo.guiComboLandedColor;
    if (hud.tokensTextMesh) hud.tokensTextMesh->color = combo.guiComboLandedColor;
    if (ghost.ghostModeTextMesh) ghost.ghostModeTextMesh->color = combo.guiComboLandedColor;
    if (hud.tricksTextMesh) hud.tricksTextMesh->color = combo.guiTextColor;
    // The centre message keeps fixed colours in every location; the shadow is the text colour at
    // 40 percent, 0.5 becoming 0.2.
    const engine::Color text{1, 0.5f, 0, 1}, shadow{0.4f, 0.2f, 0, 1};
    if (hud.levelInfoText) hud.levelInfoText->color = text;
    if (hud.levelInfoSmallerText) hud.levelInfoSmallerText->color = text;
    if (hud.levelInfoShadowText) hud.levelInfoShadowText->color = shadow;
    if (hud.levelInfoSmallerShadowText) hud.levelInfoSmallerShadowText->color = shadow;
}
