// The level select: the thirty levels of one location on two pages of fifteen buttons. Locked
// levels show a locked button, the next level to play is highlighted, and each level shows the
// three achievement icons it has earned. Choosing an open level starts a fresh run of it and loads
// play; back returns to the main menu. The location shown is the one chosen in the main menu.
//
// From the keyboard and a gamepad: the focus starts on the next level to play (MenuButtons), Page
// Up and Page Down turn the pages, and the back key returns to the main menu at once.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/frontend/MenuButtons.h"
#include "game/tricks/KeyBindings.h"

namespace engine {
class Camera;
class SceneObject;
struct TextLabel;
}  // namespace engine
class FocusRing;

class MenuScript_B : public engine::Component, public UsesKeyBindings {
public:
    static constexpr int kSlots = 15;

    // --- Buttons and menu modes.
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_LEVEL_SELECT_1 = 11;  // slot 1 of a page; slot 15 is 25
    static constexpr int BUTTON_LEVEL_SELECT_15 = 25;
    static constexpr int BUTTON_LEVEL_SELECT_BACK = 26;
    static constexpr int BUTTON_LEVEL_SELECT_PAGE_PREV = 43;
    static constexpr int BUTTON_LEVEL_SELECT_PAGE_NEXT = 44;
    static constexpr int MENU_LEVEL_SELECT = 2;
    static constexpr int MENU_LEVEL_SELECT_PRO_PACK = 3;  // the two-page mode the scene always uses

    // The page keys.
    static constexpr const char* kPagePrevKey = "pageup";
    static constexpr const char* kPageNextKey = "pagedown";

    // --- State.
    int currentMenuMode = MENU_LEVEL_SELECT_PRO_PACK;
    MenuButtons menuButtons{BUTTON_NONE};
    bool firstRun = true;
    bool showLoadingIngame = false;
    float animateTimer = 0;
    float animateDelay = 0.6f;
    int dotCount = 0;
    std::string loadText = "Loading";
    // Slot s lies (gap x column, gap y row) from the masters' places.
    double levelSelectButtonGapX = 90;
    double levelSelectButtonGapY = -80;
    std::string reviewPromptOKText = "OK!";
    std::string reviewPromptCancelText = "Later";
    // Where the review prompt's OK leads (none in this build).
    std::string reviewLink;

    // --- Scene objects (set by the scene).
    engine::Camera* levelSelectMenuCamera = nullptr;
    engine::SceneObject* levelSelectBackground = nullptr;
    engine::SceneObject* levelSelectTitle = nullptr;
    engine::SceneObject* levelSelectButton_MASTER = nullptr;
    engine::SceneObject* levelSelectButtonLocked_MASTER = nullptr;
    engine::SceneObject* levelSelectButtonNumber_MASTER = nullptr;
    engine::SceneObject* levelSelectButtonNumber_MASTER_Shadow = nullptr;
    engine::SceneObject* levelSelectButtonHighlighted = nullptr;
    engine::SceneObject* levelSelectPageNextButton = nullptr;
    engine::SceneObject* levelSelectPagePrevButton = nullptr;
    engine::SceneObject* levelSelectPageDotPage1 = nullptr;
    engine::SceneObject* levelSelectPageDotPage2 = nullptr;
    engine::SceneObject* levelSelectPageDotPageSelected = nullptr;
    engine::SceneObject* levelSelectBackButton = nullptr;
    engine::SceneObject* levelSelectHourglass = nullptr;
    engine::SceneObject* achievementTokenMaster = nullptr;
    engine::SceneObject* achievementLivesMaster = nullptr;
    engine::SceneObject* achievementScoreMaster = nullptr;
    engine::SceneObject* masterControlsParent = nullptr;
    engine::SceneObject* loadingPanelParent = nullptr;
    engine::SceneObject* loadingPanel3DText = nullptr;
    engine::TextLabel* loadingTextMesh = nullptr;
    engine::SceneObject* soundButtonPress = nullptr;
    engine::SceneObject* soundMenuMusicB = nullptr;
    FocusRing* focusRing = nullptr;
    // The title's and the button master's picture for locations 1 to 4.
    std::array<engine::MaterialPtr, 4> levelSelectLocationMaterial{};
    std::array<engine::MaterialPtr, 4> levelSelectButtonLocationMaterial{};

    // --- One entry per page slot, made at scene start (null until a slot needs one).
    std::array<engine::SceneObject*, kSlots> levelSelectButtons{};
    std::array<engine::SceneObject*, kSlots> levelSelectButtonsLocked{};
    std::array<engine::SceneObject*, kSlots> levelSelectNumbers{};
    std::array<engine::SceneObject*, kSlots> levelSelectNumberShadows{};
    std::array<engine::SceneObject*, kSlots> achievementTokenList{};
    std::array<engine::SceneObject*, kSlots> achievementLivesList{};
    std::array<engine::SceneObject*, kSlots> achievementScoreList{};

    void Start() override;
    void Update() override;

    // Shows location n's background, title and buttons, and then the page in force.
    void ShowLocation(int location);
    // Shows page 1 or 2 of the location.
    void ShowPage(int page);
    // The level a page slot (0 to 14) stands for on the page in force.
    static int LevelOfSlot(int slot);
    // The slot (0 to 14) of the next level to play on the page in force, or -1 when that level is
    // on the other page (or the location has no open level).
    static int HighlightedSlot(int location, int page);
    // The answer of the review prompt (its pressed button's text).
    void OnReviewPromptAnswer(const std::string& buttonText);

private:
    void BuildButtons();
    void RefreshAchievementIcons();
    engine::Vector3 SlotPosition(const engine::SceneObject* master, int slot) const;
    engine::SceneObject* MakeSlotCopy(const engine::SceneObject* master, int slot);
    void RemoveSlotCopy(engine::SceneObject*& copy);
    void SetPageButtons();
    void FocusMainButton();
    void OnButtonDue(int id);
    void ReturnToMainMenu();
    void StartLevel(int slotNumber);
    void CheckReviewPrompt();
    void AnchorControls();
    void ShowLoadingPanel();

    std::array<engine::Vector3, 4> masterPositions_{};
    int lastScreenW_ = 0, lastScreenH_ = 0;
};
