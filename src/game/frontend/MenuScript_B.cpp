/*
 * Runs the level select screen: a grid of level slots over two pages, from which a level starts or
 * the player returns to the main menu. Start loads the saved progress, records where the master
 * objects stand and calls ShowLocation, which leads through ShowPage to BuildButtons,
 * RefreshAchievementIcons and SetPageButtons. The slots are clones of the masters, and the page
 * number and progress they reflect live in GlobalSettings, shared with other scenes. Each frame
 * Update turns input into a press, which gives the sound, and a due event, which OnButtonDue turns
 * into a page change or a scene change. Once the loading panel is up, Update only animates its
 * text.
 */
#include "game/frontend/MenuScript_B.h"

#include <algorithm>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLabel.h"
#include "game/frontend/FocusRing.h"
#include "game/frontend/LoadingText.h"
#include "game/frontend/MenuMusic.h"
#include "game/frontend/MenuSound.h"
#include "game/frontend/SceneFlow.h"
#include "game/layout/OutOfSight.h"
#include "game/persistence/GlobalSettings.h"

using outofsight::HideSideways;
using outofsight::kMenuHiding;
using outofsight::ShowSideways;

namespace {

// The hourglass waits far behind everything and comes in front of everything once a level starts.
constexpr double kHourglassAwayZ = 9999999;
constexpr double kHourglassShownZ = -0.08;
// The highlight sits a little up and to the left of the button it marks.
constexpr double kHighlightShiftX = -0.4, kHighlightShiftY = 0.4;
const engine::Color kNumberShadowColour{0.3f, 0.3f, 0.5f, 1};
// Corner insets, in the level select camera's units.
constexpr float kBackInsetX = 42, kBackInsetY = 35;
constexpr float kPageInsetX = 50, kPageInsetY = 32;
// The review prompt may come once at least this many levels are completed over all locations...
constexpr int kLevelsBeforeReview = 9;
// ... and a second time from this many on.
constexpr int kLevelsBeforeSecondReview = 20;
// Stored as the asked count after an OK answer. CheckReviewPrompt acts on the counts 0 and 1
// alone, so this value ends the asking.
constexpr int kNeverAskAgain = 999999;

void Hide(engine::SceneObject* o) {
    HideSideways(o, kMenuHiding);
}
// Hide and Show pass the same kMenuHiding so that one undoes the other; keep the pair on one
// value.
void Show(engine::SceneObject* o, bool shown = true) {
    ShowSideways(o, shown, kMenuHiding);
}

void SetDepth(engine::SceneObject* o, double z) {
    if (!o) return;
    engine::Vector3 p = o->position();
    p.z = z;
    o->SetPosition(p);
}

}  // namespace

// Slots count from 0 and levels from 1. With 15 levels a page, slot 0 of page 1 is level 1 and
// slot 0 of page 2 is 15 * 1 + 0 + 1 = 16.
int MenuScript_B::LevelOfSlot(int slot) {
    return GlobalSettings::numberOfLevelsPerLevelSelectPage * (GlobalSettings::currentPageNumber - 1) + slot +
           1;
}

// Finds the slot of the first level not yet completed, or -1 when the location is unknown, the
// level is on another page or it is still locked. With 15 levels a page and 14 completed, page 1
// gives slot 14 (level 15); with 15 completed, 15 / 15 + 1 = 2, so page 1 gives -1 and page 2
// gives slot 0 (level 16).
int MenuScript_B::HighlightedSlot(int location, int page) {
    if (location < 1 || location > GlobalSettings::numberOfLocations) return -1;
    const int perPage = GlobalSettings::numberOfLevelsPerLevelSelectPage;
    const int completed = GlobalSettings::numberOfLevelsCompleted[static_cast<std::size_t>(location - 1)];
    const int unlocked = GlobalSettings::numberOfLevelsUnlocked[static_cast<std::size_t>(location - 1)];
    if (completed < 0 || page != completed / perPage + 1) return -1;
    const int slot = completed - perPage * (page - 1);
    const int level = perPage * (page - 1) + slot + 1;
    // The level after the last completed one can still be locked, and a locked slot has no button
    // to highlight or focus.
    return level <= unlocked ? slot : -1;
}

// ------------------------------------------------------------------ scene start

void MenuScript_B::Start() {
    GlobalSettings::LoadLevelSelectUserData();
    GlobalSettings::CountTimesPlayed();
    GlobalSettings::SaveTimesPlayed();

    MenuMusic::StartMenuMusic(soundMenuMusicB);

    Hide(loadingPanelParent);
    loadingTextMesh = loadingPanel3DText ? loadingPanel3DText->textLabel() : nullptr;
    if (levelSelectButtonNumber_MASTER_Shadow && levelSelectButtonNumber_MASTER_Shadow->textLabel())
        levelSelectButtonNumber_MASTER_Shadow->textLabel()->color = kNumberShadowColour;
    // The masters' places, from which the slots are laid out (the masters themselves stay hidden).
    Show(masterControlsParent);
    const engine::SceneObject* masters[4] = {levelSelectButton_MASTER, levelSelectButtonLocked_MASTER,
                                             levelSelectButtonNumber_MASTER,
                                             levelSelectButtonNumber_MASTER_Shadow};
    // These places are read between the Show and the Hide of the parent, because SlotPosition
    // needs the masters' places in sight, not their hidden ones.
    for (std::size_t i = 0; i < 4; ++i)
        if (masters[i]) masterPositions_[i] = masters[i]->position();
    Hide(masterControlsParent);

    GlobalSettings::LoadAchievements();
    // Panel 5 does not set a location here, so the one chosen before stays current.
    if (GlobalSettings::menuCurrentPanelNumber != 5)
        GlobalSettings::levelSelectCurrentLocationNumber = GlobalSettings::menuCurrentPanelNumber;

    SetDepth(levelSelectHourglass, kHourglassAwayZ);
    GlobalSettings::LoadLevelScores();

    AnchorControls();

    currentMenuMode = MENU_LEVEL_SELECT_PRO_PACK;
    if (levelSelectMenuCamera) levelSelectMenuCamera->enabled = true;
    // A page number other than 1 or 2 (it comes from play) opens the first page.
    if (GlobalSettings::currentPageNumber != 2) GlobalSettings::currentPageNumber = 1;
    // This builds the page, so it comes after the progress is loaded, the master places are
    // recorded and the page number is brought to 1 or 2.
    ShowLocation(GlobalSettings::menuCurrentPanelNumber);
    RefreshAchievementIcons();
    FocusMainButton();
}

// Places the back and page buttons by the corners of the screen. Start calls it once and Update
// calls it again whenever the window size changes.
void MenuScript_B::AnchorControls() {
    const engine::Screen& screen = context().screen;
    // The size is noted before the camera check, so a scene without a camera does not come back
    // here on every frame.
    lastScreenW_ = screen.width;
    lastScreenH_ = screen.height;
    if (!levelSelectMenuCamera) return;
    levelSelectMenuCamera->SetPixelSize(screen.width, screen.height);
    const auto anchor = [&](GUICorner corner, float x, float y, engine::SceneObject* o) {
        if (!o) return;
        // A hidden button is shown, placed and hidden again, so that its new corner place is the
        // one a later Show brings it back to. The state has to be read before Show changes it.
        const bool hidden = !MenuButtons::IsShown(o);
        Show(o);
        GlobalSettings::SetTransformRelativeToCorner(corner, x, y, o, levelSelectMenuCamera);
        if (hidden) Hide(o);
    };
    anchor(GUICorner::CORNER_TOP_LEFT, kBackInsetX, kBackInsetY, levelSelectBackButton);
    anchor(GUICorner::CORNER_BOTTOM_RIGHT, kPageInsetX, kPageInsetY, levelSelectPageNextButton);
    anchor(GUICorner::CORNER_BOTTOM_LEFT, kPageInsetX, kPageInsetY, levelSelectPagePrevButton);
}

// ------------------------------------------------------------------ locations and pages

void MenuScript_B::ShowLocation(int location) {
    if (levelSelectBackground && levelSelectBackground->meshRenderer()) {
        engine::MaterialPtr& m = levelSelectBackground->meshRenderer()->sharedMaterial;
        if (!m) m = std::make_shared<engine::Material>();
        m->color = {1, 1, 1, 1};
        // The picture is chosen by name, so location 2 loads "location2_background". This happens
        // before the range check below: a number outside the locations still asks for a
        // background, but leaves the title and the page alone.
        m->mainTexture =
            context().resources.LoadTexture("location" + std::to_string(location) + "_background");
    }
    if (location < 1 || location > GlobalSettings::numberOfLocations) return;
    const std::size_t i = static_cast<std::size_t>(location - 1);
    if (levelSelectTitle && levelSelectTitle->meshRenderer())
        levelSelectTitle->meshRenderer()->sharedMaterial = levelSelectLocationMaterial[i];
    // The master gets the location's picture before ShowPage runs, because MakeSlotCopy copies the
    // material the master has at that moment. Buttons that already exist keep the picture they
    // were made with.
    if (levelSelectButton_MASTER && levelSelectButton_MASTER->meshRenderer())
        levelSelectButton_MASTER->meshRenderer()->sharedMaterial = levelSelectButtonLocationMaterial[i];
    ShowPage(GlobalSettings::currentPageNumber);
}

// Any page other than 2 becomes page 1. FocusMainButton and LevelOfSlot rely on this range.
void MenuScript_B::ShowPage(int page) {
    GlobalSettings::currentPageNumber = page == 2 ? 2 : 1;
    BuildButtons();
    RefreshAchievementIcons();
    const bool second = GlobalSettings::currentPageNumber == 2;
    Show(levelSelectPagePrevButton, second);
    Show(levelSelectPageNextButton, !second);
    if (levelSelectPageDotPageSelected) {
        const engine::SceneObject* dot = second ? levelSelectPageDotPage2 : levelSelectPageDotPage1;
        if (dot) {
            const engine::Vector3 d = dot->position(), p = levelSelectPageDotPageSelected->position();
            // Only x and y come from the page's dot; the marker keeps its own depth.
            levelSelectPageDotPageSelected->SetPosition({d.x, d.y, p.z});
        }
    }
    RefreshAchievementIcons();
    // The button list is filled from levelSelectButtons, so this has to follow BuildButtons.
    SetPageButtons();
}

// Lays the slots out in rows of five from the master's place. Slot 7 is column 2, row 1, so it
// stands two X gaps and one Y gap away from the master.
engine::Vector3 MenuScript_B::SlotPosition(const engine::SceneObject* master, int slot) const {
    const engine::SceneObject* masters[4] = {levelSelectButton_MASTER, levelSelectButtonLocked_MASTER,
                                             levelSelectButtonNumber_MASTER,
                                             levelSelectButtonNumber_MASTER_Shadow};
    engine::Vector3 from = master ? master->position() : engine::Vector3(0, 0, 0);
    // The four button and number masters use the places recorded in Start. Any other master, such
    // as those of the achievement icons, gives its present place, so callers bring the masters
    // into sight first.
    for (std::size_t i = 0; i < 4; ++i)
        if (master == masters[i]) from = masterPositions_[i];
    const int column = slot % 5, row = slot / 5;
    return {from.x + levelSelectButtonGapX * column, from.y + levelSelectButtonGapY * row, from.z};
}

// Clones a master into a slot and returns null when there is no master. The name counts from 1, so
// slot 0 ends in "_1".
engine::SceneObject* MenuScript_B::MakeSlotCopy(const engine::SceneObject* master, int slot) {
    if (!master) return nullptr;
    engine::Scene& scene = *gameObject()->scene();
    engine::SceneObject* copy = scene.Clone(*master, SlotPosition(master, slot));
    copy->SetName(master->name() + "_" + std::to_string(slot + 1));
    // Each copy has its own picture settings, so pressing one button greys that button alone.
    if (engine::MeshRenderer* r = copy->meshRenderer(); r && r->sharedMaterial)
        r->sharedMaterial = std::make_shared<engine::Material>(*r->sharedMaterial);
    return copy;
}

// Takes the pointer by reference and clears it, so that BuildButtons can tell an empty slot from a
// filled one and nothing keeps a pointer to the destroyed object.
void MenuScript_B::RemoveSlotCopy(engine::SceneObject*& copy) {
    if (!copy) return;
    gameObject()->scene()->Destroy(copy);
    copy = nullptr;
}

// Brings the slots in line with the current page. A slot holds either a button with its number and
// shadow, or a locked cover, and changing kind removes the other. Copies of the right kind are
// kept, since a slot stands in the same place on both pages. With 15 levels a page and 17
// unlocked, page 2 has slots 0 and 1 open (levels 16 and 17) and the rest locked.
void MenuScript_B::BuildButtons() {
    const int location = GlobalSettings::levelSelectCurrentLocationNumber;
    const bool known = location >= 1 && location <= GlobalSettings::numberOfLocations;
    // An unknown location counts as having no open levels, so every slot gets the locked cover.
    const int unlocked =
        known ? GlobalSettings::numberOfLevelsUnlocked[static_cast<std::size_t>(location - 1)] : 0;
    // Copies are made from the masters while their parent is in sight.
    Show(masterControlsParent);
    for (int s = 0; s < kSlots; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        const int level = LevelOfSlot(s);
        if (level <= unlocked) {
            RemoveSlotCopy(levelSelectButtonsLocked[i]);
            if (!levelSelectButtons[i]) levelSelectButtons[i] = MakeSlotCopy(levelSelectButton_MASTER, s);
            if (!levelSelectNumbers[i])
                levelSelectNumbers[i] = MakeSlotCopy(levelSelectButtonNumber_MASTER, s);
            if (!levelSelectNumberShadows[i])
                levelSelectNumberShadows[i] = MakeSlotCopy(levelSelectButtonNumber_MASTER_Shadow, s);
            // The text is set for kept copies too: the same slot shows 1 on page 1 and 16 on page
            // 2 when a page has 15 levels.
            for (engine::SceneObject* t : {levelSelectNumbers[i], levelSelectNumberShadows[i]})
                if (t && t->textLabel()) t->textLabel()->text = std::to_string(level);
        } else {
            RemoveSlotCopy(levelSelectButtons[i]);
            RemoveSlotCopy(levelSelectNumbers[i]);
            RemoveSlotCopy(levelSelectNumberShadows[i]);
            if (!levelSelectButtonsLocked[i])
                levelSelectButtonsLocked[i] = MakeSlotCopy(levelSelectButtonLocked_MASTER, s);
        }
    }
    Hide(masterControlsParent);

    // The next level to play, when it is on this page and open.
    const int slot = known ? HighlightedSlot(location, GlobalSettings::currentPageNumber) : -1;
    engine::SceneObject* button = slot >= 0 ? levelSelectButtons[static_cast<std::size_t>(slot)] : nullptr;
    if (button && levelSelectButtonHighlighted) {
        const engine::Vector3 b = button->position();
        const engine::Vector3 h = levelSelectButtonHighlighted->position();
        // A button at (10, 5) puts the highlight at (9.6, 5.4); the highlight keeps its own depth.
        levelSelectButtonHighlighted->SetPosition({b.x + kHighlightShiftX, b.y + kHighlightShiftY, h.z});
    } else {
        Hide(levelSelectButtonHighlighted);
    }
}

// Shows an icon in each slot for each kind of achievement earned on that level. Unlike the level
// buttons, icons are not destroyed when the page changes: they are made the first time they are
// needed, then hidden or put back.
void MenuScript_B::RefreshAchievementIcons() {
    const int location = GlobalSettings::levelSelectCurrentLocationNumber;
    struct Kind {
        int type;
        engine::SceneObject* master;
        std::array<engine::SceneObject*, kSlots>* list;
    };
    const Kind kinds[3] = {
        {GlobalSettings::ACHIEVE_TYPE_LIVES, achievementLivesMaster, &achievementLivesList},
        {GlobalSettings::ACHIEVE_TYPE_SCORE, achievementScoreMaster, &achievementScoreList},
        {GlobalSettings::ACHIEVE_TYPE_TOKENS, achievementTokenMaster, &achievementTokenList}};
    Show(masterControlsParent);
    for (int s = 0; s < kSlots; ++s) {
        const int level = LevelOfSlot(s);
        for (const Kind& k : kinds) {
            engine::SceneObject*& icon = (*k.list)[static_cast<std::size_t>(s)];
            if (GlobalSettings::HasAchievement(location, level, k.type)) {
                if (!icon) icon = MakeSlotCopy(k.master, s);
                // The place is set on every call, not just for a new icon, because the icon may
                // have been hidden while the other page was open.
                if (icon) icon->SetPosition(SlotPosition(k.master, s));
            } else {
                Hide(icon);
            }
        }
    }
    Hide(masterControlsParent);
}

// Rebuilds the list of pressable buttons. BuildButtons may have destroyed some of the objects in
// the old list, so this has to run before menuButtons is updated again.
void MenuScript_B::SetPageButtons() {
    menuButtons.buttons.clear();
    menuButtons.buttons.push_back({levelSelectBackButton, BUTTON_LEVEL_SELECT_BACK});
    // Only open levels have a button to press.
    for (int s = 0; s < kSlots; ++s)
        if (levelSelectButtons[static_cast<std::size_t>(s)])
            menuButtons.buttons.push_back(
                {levelSelectButtons[static_cast<std::size_t>(s)], BUTTON_LEVEL_SELECT_1 + s});
    // Both page buttons are listed although ShowPage shows just one of them; Update checks which
    // is shown before a page key may press it.
    menuButtons.buttons.push_back({levelSelectPageNextButton, BUTTON_LEVEL_SELECT_PAGE_NEXT});
    menuButtons.buttons.push_back({levelSelectPagePrevButton, BUTTON_LEVEL_SELECT_PAGE_PREV});
    FocusMainButton();
}

// Picks the focus in order: the next level to play, the page button that leads to it, the first
// open level on this page, and last the back button. The third case comes up when the next level
// is locked or there is none left on either page.
void MenuScript_B::FocusMainButton() {
    const int location = GlobalSettings::levelSelectCurrentLocationNumber;
    const int page = GlobalSettings::currentPageNumber;
    // The next level to play; on the other page, the page button that leads to it.
    const int slot = HighlightedSlot(location, page);
    if (slot >= 0 && levelSelectButtons[static_cast<std::size_t>(slot)]) {
        menuButtons.Focus(BUTTON_LEVEL_SELECT_1 + slot);
        return;
    }
    // Turns 1 into 2 and 2 into 1, which holds only while the page number is 1 or 2.
    const int other = 3 - page;
    if (HighlightedSlot(location, other) >= 0) {
        menuButtons.Focus(other == 2 ? BUTTON_LEVEL_SELECT_PAGE_NEXT : BUTTON_LEVEL_SELECT_PAGE_PREV);
        return;
    }
    for (int s = 0; s < kSlots; ++s)
        if (levelSelectButtons[static_cast<std::size_t>(s)]) {
            menuButtons.Focus(BUTTON_LEVEL_SELECT_1 + s);
            return;
        }
    menuButtons.Focus(BUTTON_LEVEL_SELECT_BACK);
}

// ------------------------------------------------------------------ leaving

void MenuScript_B::ShowLoadingPanel() {
    showLoadingIngame = true;
    if (loadingPanelParent && levelSelectMenuCamera) {
        const engine::Vector3 c = levelSelectMenuCamera->gameObject()->position();
        const engine::Vector3 p = loadingPanelParent->position();
        loadingPanelParent->SetPosition({c.x, c.y, p.z});
    }
    // Update stops drawing the focus once the flag is set, so the ring has to be taken away here.
    if (focusRing) focusRing->Hide();
}

void MenuScript_B::ReturnToMainMenu() {
    ShowLoadingPanel();
    SceneFlow::LevelSelectToMainMenu();
}

// Takes a slot number counted from 1, unlike the slots elsewhere, which count from 0. With 15
// levels a page, slot number 3 on page 2 is level 3 + 15 = 18.
void MenuScript_B::StartLevel(int slotNumber) {
    // The level and the fresh run it starts are saved as one.
    const GlobalSettings::SaveGroup together;
    const int level = slotNumber + GlobalSettings::numberOfLevelsPerLevelSelectPage *
                                       (GlobalSettings::currentPageNumber - 1);
    GlobalSettings::levelSelectMode = true;
    GlobalSettings::resetStartLevel = level;
    GlobalSettings::ResetLevelSelectGame();
    GlobalSettings::levelSelectCurrentLocationNumber = GlobalSettings::menuCurrentPanelNumber;
    GlobalSettings::levelSelectCurrentLevelNumber = level;
    SetDepth(levelSelectHourglass, kHourglassShownZ);
    ShowLoadingPanel();
    SceneFlow::LevelSelectToPlay();
}

// Carries out a button once MenuButtons reports it as due. The level ids have to stay consecutive,
// because the slot number is worked out from the distance to BUTTON_LEVEL_SELECT_1.
void MenuScript_B::OnButtonDue(int id) {
    if (id == BUTTON_LEVEL_SELECT_BACK) {
        ReturnToMainMenu();
    } else if (id >= BUTTON_LEVEL_SELECT_1 && id <= BUTTON_LEVEL_SELECT_15) {
        StartLevel(id - BUTTON_LEVEL_SELECT_1 + 1);
    } else if (id == BUTTON_LEVEL_SELECT_PAGE_PREV) {
        ShowPage(1);
    } else if (id == BUTTON_LEVEL_SELECT_PAGE_NEXT) {
        ShowPage(2);
    }
}

// ------------------------------------------------------------------ the review prompt

void MenuScript_B::CheckReviewPrompt() {
    int completed = 0;
    for (int n : GlobalSettings::numberOfLevelsCompleted)
        completed += n;
    if (completed <= kLevelsBeforeReview || !GlobalSettings::IsNetworkReachable()) return;
    const int asked = GlobalSettings::askedForReviewCount;
    if (asked == 0 || (asked == 1 && completed >= kLevelsBeforeSecondReview)) {
        GlobalSettings::askedForReviewCount += 1;
        GlobalSettings::SaveAskedForReviewCount();
    }
}

// Only the OK text counts as consent; any other answer leaves the asked count as it was.
void MenuScript_B::OnReviewPromptAnswer(const std::string& buttonText) {
    if (buttonText != reviewPromptOKText) return;
    if (reviewLink.empty())
        engine::Log("Level select: this build has no review link to open");
    else
        context().services().OpenURL(reviewLink);
    GlobalSettings::askedForReviewCount = kNeverAskAgain;
    GlobalSettings::SaveAskedForReviewCount();
}

// ------------------------------------------------------------------ every frame

void MenuScript_B::Update() {
    engine::Context& ctx = context();
    const float frameTime = ctx.time.deltaTime();
    // While a scene change is under way the text is the only thing that moves: input, music and
    // layout are all skipped.
    if (showLoadingIngame) {
        AnimateLoadingText(LoadingTextCycle::Menu, frameTime, animateTimer, animateDelay, dotCount, loadText,
                           loadingTextMesh);
        return;
    }
    if (firstRun) {
        firstRun = false;
        CheckReviewPrompt();
    }
    MenuMusic::KeepMenuMusicInStep();
    if (ctx.screen.width != lastScreenW_ || ctx.screen.height != lastScreenH_) AnchorControls();

    const engine::Input& input = ctx.input;
    // The event carries two separate moments: pressed, when the button goes down and the sound
    // plays, and due, when its action is to be carried out.
    MenuButtonEvent e = menuButtons.Update(input, Keys(), levelSelectMenuCamera, frameTime);
    if (!menuButtons.buttonPressed) {
        // The page keys press the page buttons, as a tap on them would.
        const int pageButton = input.GetKeyDown(kPagePrevKey)   ? BUTTON_LEVEL_SELECT_PAGE_PREV
                               : input.GetKeyDown(kPageNextKey) ? BUTTON_LEVEL_SELECT_PAGE_NEXT
                                                                : BUTTON_NONE;
        // The page button that leads nowhere is hidden, so on page 1 the key for the previous page
        // does nothing.
        if (pageButton != BUTTON_NONE && MenuButtons::IsShown(menuButtons.ObjectOf(pageButton))) {
            menuButtons.Press(pageButton);
            // The event was made before this press, so it is entered by hand to get the sound
            // below. The page itself changes when a later update reports the button as due.
            e.pressed = pageButton;
        }
    }
    if (e.pressed != BUTTON_NONE) PlayMenuSound(soundButtonPress);
    if (e.due != BUTTON_NONE) OnButtonDue(e.due);
    // The action just carried out may have started a scene change. Going on would let Escape start
    // a second one, or draw the focus ring again after ShowLoadingPanel hid it.
    if (showLoadingIngame) return;

    // Escape leaves at once, without going through a button press and its due event.
    if (input.GetKeyDown("escape")) {
        ReturnToMainMenu();
        return;
    }
    menuButtons.DrawFocus(focusRing);
}
