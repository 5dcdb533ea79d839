// The one menu panel of play, which serves as pause, level-complete and game-over menu: its modes
// and items, its state, and its scene objects (children of endgameMenuParent, built with the scene).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
struct TextLabel;
}  // namespace engine
class KeyBindings;

struct MenuModes {
    // Modes asked for and modes in force.
    static constexpr int MENU_NONE = 0;
    static constexpr int MENU_LEVEL_COMPLETE = 1;  // asked for at the finish; in force as MENU_ENDGAME_WIN
    static constexpr int MENU_GAME_OVER = 2;       // asked for at game over; in force as MENU_ENDGAME_LOSE
    static constexpr int MENU_PAUSE = 3;
    static constexpr int MENU_RACE_WON = 4;  // accepted; the game has no races to ask for it
    static constexpr int MENU_RACE_LOST = 5;
    static constexpr int MENU_INGAME = 6;  // an older menu's mode, not used
    static constexpr int MENU_ENDGAME_WIN = 7;
    static constexpr int MENU_ENDGAME_LOSE = 8;

    // What the panel's buttons ask for.
    static constexpr int INGAME_MENU_ITEM_NONE = 0;
    static constexpr int INGAME_MENU_ITEM_REPLAY = 1;
    static constexpr int INGAME_MENU_ITEM_NEXT = 2;
    static constexpr int INGAME_MENU_ITEM_MAIN_MENU = 3;
    static constexpr int INGAME_MENU_ITEM_RESUME = 4;
    static constexpr int INGAME_MENU_ITEM_SOUND_ON = 5;   // shown while sound is on; a tap turns it off
    static constexpr int INGAME_MENU_ITEM_SOUND_OFF = 6;  // shown while sound is off; a tap turns it on
    static constexpr int INGAME_MENU_ITEM_TRY_AGAIN = 8;
    static constexpr int INGAME_MENU_ITEM_VIDEO_CONTINUE = 9;
    static constexpr int INGAME_MENU_ITEM_INSTANT_REPLAY = 1991;
};

struct MenuState {
    int currentMenuMode = 0;
    bool showEndgameMenu = false;
    bool showIngameMenu = false;  // an older menu's flag: cleared by HideIngameMenu, set by nothing
    // After the application comes back the pause menu ignores taps for wakingGameDelay.
    bool wakingGameFromExit = false;
    bool allowedOneFrameToDrawEndgameMenu = false;
    float wakingGameTimer = 0, wakingGameDelay = 1.5f;
    int backToMenuPanel = 1;
    bool alreadyHadLives = false, alreadyHadScore = false, alreadyHadTokens = false;

    // A tapped button shows pressed for menuPressedDelay, then its item acts.
    int menuItemPressed = 0;
    float menuPressedTimer = 0, menuPressedDelay = 0.25f;
    engine::Color buttonPressedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color resetButtonColor{1, 1, 1, 1};
    // The three places along the bottom of the panel (local positions): slot 1 is where the scene
    // puts the main-menu button, the others 14 and 28 units to its right.
    engine::Vector3 popupButton1Pos{0, 0, 0}, popupButton2Pos{0, 0, 0}, popupButton3Pos{0, 0, 0};
    // Keyboard and gamepad on the panel: one shown button has the focus, drawn as a glowing ring
    // around it. The direction keys move it to the nearest button that way, Tab (Shift+Tab) steps
    // through the buttons, the select keys press it as a tap would, and the pause key closes the
    // pause menu. A menu opens with the focus on its main action; a tap moves the focus too.
    const KeyBindings* keyBindings = nullptr;  // the player's keys, handed over by the desktop input
    engine::SceneObject* menuFocusButton = nullptr;
    // New achievement badges on the level-complete menu appear one by one, revealDelay apart.
    float revealTimer = 0.2f, revealDelay = 1;
    bool shownLives = false, shownTokens = false, shownScore = false;
};

struct MenuPanel {
    engine::SceneObject* popupFocusRing = nullptr;     // sized for the bottom row's buttons
    engine::SceneObject* popupFocusRingBig = nullptr;  // sized for resume, continue and the video
    engine::SceneObject* popupTitle = nullptr;
    engine::SceneObject* popupTitleShadow = nullptr;
    engine::TextLabel* popupTitleMesh = nullptr;
    engine::TextLabel* popupTitleShadowMesh = nullptr;
    engine::SceneObject* popupButtonReplay = nullptr;
    engine::SceneObject* popupButtonNext = nullptr;
    engine::SceneObject* popupButtonMainMenu = nullptr;
    engine::SceneObject* popupButtonResume = nullptr;
    engine::SceneObject* popupButtonSoundOn = nullptr;
    engine::SceneObject* popupButtonSoundOff = nullptr;
    engine::SceneObject* popupButtonTryAgain = nullptr;  // no menu shows it
    engine::SceneObject* popupButtonVideoContinue = nullptr;
    engine::SceneObject* popupButtonInstantReplay = nullptr;  // hidden at scene start, never shown
    engine::SceneObject* popupButtonContinue = nullptr;       // no menu shows it
    // The run's score and the level's best, written by the finish (SetPopupScoreTexts).
    engine::SceneObject* popupTextScore = nullptr;
    engine::SceneObject* popupTextScoreShadow = nullptr;
    engine::SceneObject* popupTextHighScore = nullptr;
    engine::SceneObject* popupTextHighScoreShadow = nullptr;
    engine::TextLabel* popupTextScoreMesh = nullptr;
    engine::TextLabel* popupTextScoreShadowMesh = nullptr;
    engine::TextLabel* popupTextHighScoreMesh = nullptr;
    engine::TextLabel* popupTextHighScoreShadowMesh = nullptr;
    engine::SceneObject* popupLevelCompleteBackPanelLHS = nullptr;  // the scores
    engine::SceneObject* popupLevelCompleteBackPanelRHS = nullptr;  // the badges
    engine::SceneObject* popupLevelCompleteNoSlamsAchievement = nullptr;
    engine::SceneObject* popupLevelCompleteHighScoreAchievement = nullptr;
    engine::SceneObject* popupLevelCompleteAllTokensAchievement = nullptr;
    // Pictures of a race mode the game does not have; kept hidden.
    engine::SceneObject* popupRaceFlag1 = nullptr;
    engine::SceneObject* popupRaceFlag2 = nullptr;
    engine::SceneObject* popupRaceFlag3 = nullptr;
    engine::SceneObject* popupRaceBackPanelLHS = nullptr;
    engine::SceneObject* popupRaceBackPanelRHS = nullptr;
};
