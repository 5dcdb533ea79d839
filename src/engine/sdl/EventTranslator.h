// Turns SDL's input events into the engine's raw input: the left mouse button is finger 0, touch
// screen fingers get small ids, keys become lower-case names and game controllers become "pad ..."
// keys. The window feeds it every event; tests can feed it events they make themselves.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::sdl {

class EventTranslator {
public:
    EventTranslator() = default;
    ~EventTranslator();
    EventTranslator(const EventTranslator&) = delete;
    EventTranslator& operator=(const EventTranslator&) = delete;

    // The window's size in SDL's window coordinates and in drawable pixels (they differ on high-DPI
    // screens); positions reach the game in drawable pixels, y up, origin bottom-left.
    void SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Feeds one event to `input`; true when it was an input event (handled or deliberately ignored).
    bool Handle(const SDL_Event& event, Input& input);

    // Forgets every press it was tracking (the window lost focus and the input was reset).
    void Reset();
    // Closes the game controllers it opened (before SDL's controller subsystem shuts down).
    void CloseControllers();

    // Left-stick deflection (of full scale) beyond which the stick counts as a d-pad press.
    static constexpr double kStickDeadZone = 0.5;

    // The engine's name of a key ("left shift"), from SDL's key name; empty for unnamed keys.
    static std::string KeyName(std::int32_t sdlKeycode);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;  // null when the pad was never opened by us
        std::map<std::string, std::string> held;    // source ("button 11", "stick x") -> key name
        int stickX = 0, stickY = 0;                 // -1, 0 or 1 per axis
    };

    double PixelX(double windowX) const;
    double PixelY(double windowY) const;  // y up
    int FreeFingerId() const;
    // Pad keys are counted: the d-pad and the stick (and several pads) can hold the same name.
    void PadPress(std::int32_t pad, const std::string& source, const std::string& name, Input& input);
    void PadRelease(std::int32_t pad, const std::string& source, const std::string& name, Input& input);
    void PadStick(std::int32_t pad, bool xAxis, int direction, Input& input);

    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> touchFingers_;  // SDL finger id -> engine finger id
    std::map<std::int32_t, Pad> pads_;          // by joystick instance id
    std::map<std::string, int> padHolds_;       // pad key name -> number of sources holding it
};

}  // namespace engine::sdl
