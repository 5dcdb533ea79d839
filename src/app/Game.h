// One run of the game: the engine context, the stores and resources, the scenes and the frame
// step. The window and headless run loops both drive the game through this class.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Context.h"
#include "game/tricks/DesktopInput.h"

class SkaterControl;

namespace app {

// Level and timeline files bigger than this are refused (a level's largest grid is well under it).
constexpr std::uintmax_t kLargestLevelFile = 64u << 20;
constexpr std::uintmax_t kLargestInputFile = 64u << 20;
// A ghost file holds at most 20000 records of 20 bytes and its frame count.
constexpr std::uintmax_t kLargestGhostFile = 1u << 20;

// Reads a level file the player named and checks that it is a valid level; false with `error`
// ("PATH: is a folder, not a file", "PATH: not a valid level: line 3, cell 7: ...") otherwise.
bool ReadLevelFile(const std::string& path, std::string& text, std::string& error);
// Reads a ghost file to replay: a ghost resource as it is, a recording file (records alone) with the
// frame count put in front. False with `error` when it is not a readable file of at least 4 bytes.
bool ReadGhostFile(const std::string& path, std::string& bytes, std::string& error);

class Game {
public:
    explicit Game(const Options& options);
    ~Game();

    // The sound backend to use in place of the sound card's (set before Boot).
    void UseAudio(std::unique_ptr<engine::AudioBackend> backend) { audio_ = std::move(backend); }
    // The preferences store to use in place of the data folder's database (set before Boot): a
    // store in memory lets a process that forks copies of a running game give every copy its own
    // saves, which one database file shared by all of them could not.
    void UsePreferences(std::unique_ptr<engine::PreferencesStore> store) { preferences_ = std::move(store); }

    // Opens the data folder and its stores, finds the resources, applies the command line to the
    // game's shared record and loads the first scene. False (with `error`) when the game cannot start,
    // for example a level file that is not a valid level.
    bool Boot(std::string& error);

    // One frame of `dt` seconds: input, clock, scene update, pending scene loads.
    void Frame(double dt, double realNow);
    void ApplicationPause(bool paused);
    void SetScreenSize(int width, int height);

    engine::Context& context() { return *context_; }
    // The keyboard and gamepad controls (their bindings can be changed while the game runs).
    DesktopInput& desktopInput() { return desktopInput_; }
    engine::Scene* scene() const;
    // The play controller when the play scene is active.
    SkaterControl* play() const;
    long frameNumber() const { return frame_; }

    // The state line of the command line's --state and --trace.
    std::string StateJson() const;
    // The state line's "menu": the play scene's menu mode, the main menu's screen, the level
    // select's mode; null in the other scenes.
    std::string MenuMode() const;

    static std::filesystem::path DefaultDataFolder();

private:
    Options options_;
    std::unique_ptr<engine::Context> context_;
    DesktopInput desktopInput_;
    std::unique_ptr<engine::AudioBackend> audio_;
    std::unique_ptr<engine::PreferencesStore> preferences_;
    long frame_ = 0;
};

}  // namespace app
