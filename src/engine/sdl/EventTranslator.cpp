/*
 * Translates SDL mouse, touch, keyboard and controller events into finger and key calls on the
 * engine's input. State kept between events pairs each release with its press: whether the mouse
 * is down, which engine id each touch finger has, and which names each pad's buttons and stick
 * hold. Mouse and touch share finger 0, and whichever takes it first keeps it until release. Pad
 * names are counted across sources, so a key goes down with its first holder and up with its last.
 * The screen size must be set before positions come out in real pixels.
 */
#include "engine/sdl/EventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// The d-pad names are the same strings StickName returns, which is what lets both be counted as
// one key. Null marks a button the engine ignores.
const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "pad a";
        case SDL_CONTROLLER_BUTTON_B:
            return "pad b";
        case SDL_CONTROLLER_BUTTON_X:
            return "pad x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "pad y";
        case SDL_CONTROLLER_BUTTON_START:
            return "pad start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "pad back";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "pad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "pad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "pad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "pad right";
        default:
            return nullptr;
    }
}

// `direction` must be -1 or 1; PadStick does not call this for a centred stick.
const char* StickName(bool xAxis, int direction) {
    if (xAxis) return direction < 0 ? "pad left" : "pad right";
    return direction < 0 ? "pad up" : "pad down";  // SDL's stick y grows downwards
}

}  // namespace

EventTranslator::~EventTranslator() {
    CloseControllers();
}

// Sends no key-up for names still held. The maps end up empty, so the destructor has nothing left
// to close if this was called earlier.
void EventTranslator::CloseControllers() {
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    pads_.clear();
    padHolds_.clear();
}

void EventTranslator::SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A size of 0 is raised to 1, so the position conversions never divide by zero.
    windowW_ = std::max(1, windowWidth);
    windowH_ = std::max(1, windowHeight);
    pixelW_ = std::max(1, pixelWidth);
    pixelH_ = std::max(1, pixelHeight);
}

double EventTranslator::PixelX(double windowX) const {
    return windowX * pixelW_ / windowW_;
}
double EventTranslator::PixelY(double windowY) const {
    // SDL's y grows downwards, so it is flipped. With a window 600 high and 1200 pixels, y = 0
    // gives 1199 and y = 599 gives 1.
    return pixelH_ - 1 - windowY * pixelH_ / windowH_;
}

std::string EventTranslator::KeyName(std::int32_t sdlKeycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
    // std::tolower is undefined for negative values, which bytes of a non-ASCII key name can be
    // where char is signed.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Returns the lowest id not in use, so ids stay small and are handed out again: with fingers 0 and
// 2 down, the next one gets 1.
int EventTranslator::FreeFingerId() const {
    // Finger 0 is the primary pointer: the first finger gets it unless the mouse holds it.
    for (int id = mouseDown_ ? 1 : 0;; ++id) {
        bool used = false;
        for (const auto& [sdlId, finger] : touchFingers_)
            used = used || finger == id;
        if (!used) return id;
    }
}

// Sends no releases, since the input is reset separately. Controllers stay open; late releases of
// forgotten presses find no record and are dropped, while a stick still pushed over counts as a
// new press at its next motion event.
void EventTranslator::Reset() {
    mouseDown_ = false;
    touchFingers_.clear();
    padHolds_.clear();
    for (auto& [id, pad] : pads_) {
        pad.held.clear();
        pad.stickX = pad.stickY = 0;
    }
}

void EventTranslator::PadPress(std::int32_t pad, const std::string& source, const std::string& name,
                               Input& input) {
    Pad& p = pads_[pad];
    // A source holds one name at a time; a second press from it must not raise the count, because
    // only one release will follow.
    if (!p.held.emplace(source, name).second) return;
    // With d-pad left and stick left both held the count is 2, and the key goes up only when the
    // second of them lets go.
    if (padHolds_[name]++ == 0) input.KeyDown(name);
}

void EventTranslator::PadRelease(std::int32_t pad, const std::string& source, const std::string& name,
                                 Input& input) {
    Pad& p = pads_[pad];
    auto it = p.held.find(source);
    // A release without a recorded press, such as one after Reset, must not lower a count that
    // another source still holds.
    if (it == p.held.end()) return;
    p.held.erase(it);
    auto h = padHolds_.find(name);
    if (h != padHolds_.end() && --h->second <= 0) {
        padHolds_.erase(h);
        input.KeyUp(name);
    }
}

// Acts only when the direction changes, as a moving stick sends many events within one direction.
void EventTranslator::PadStick(std::int32_t pad, bool xAxis, int direction, Input& input) {
    Pad& p = pads_[pad];
    int& current = xAxis ? p.stickX : p.stickY;
    if (current == direction) return;
    const std::string source = xAxis ? "stick x" : "stick y";
    // The old direction goes first: both use the same source, so PadPress would refuse the new
    // name while the old one is held. A jump from -1 to 1 thus sends "pad left" up, then "pad
    // right" down.
    if (current != 0) PadRelease(pad, source, StickName(xAxis, current), input);
    current = direction;
    if (direction != 0) PadPress(pad, source, StickName(xAxis, direction), input);
}

// Ignored input events still return true; false is kept for event types not listed here.
bool EventTranslator::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events made up by SDL; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                return true;
            for (const auto& [sdlId, finger] : touchFingers_)
                if (finger == 0) return true;  // a real finger is the primary pointer right now
            mouseDown_ = true;
            input.FingerDown(0, PixelX(e.button.x), PixelY(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only while the button is held, so hovering does not reach the input.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            input.FingerMove(0, PixelX(e.motion.x), PixelY(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return true;
            mouseDown_ = false;
            input.FingerUp(0, PixelX(e.button.x), PixelY(e.button.y));
            return true;

        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports the opposite sign, so it is negated back. Purely horizontal
            // scrolling has y = 0 and is dropped below.
            const double notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches != 0) input.MouseWheel(notches);
            return true;
        }

        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse
            if (touchFingers_.count(e.tfinger.fingerId)) return true;
            const int id = FreeFingerId();
            touchFingers_[e.tfinger.fingerId] = id;
            // Touch positions are fractions from 0 to 1, scaled by size - 1 so the far edge lands
            // on the last pixel: at 1200 pixels high, y = 0 gives 1199 and y = 1 gives 0.
            input.FingerDown(id, e.tfinger.x * (pixelW_ - 1), (1.0 - e.tfinger.y) * (pixelH_ - 1));
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = touchFingers_.find(e.tfinger.fingerId);
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == touchFingers_.end()) return true;
            input.FingerMove(it->second, e.tfinger.x * (pixelW_ - 1), (1.0 - e.tfinger.y) * (pixelH_ - 1));
            return true;
        }
        case SDL_FINGERUP: {
            auto it = touchFingers_.find(e.tfinger.fingerId);
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == touchFingers_.end()) return true;
            input.FingerUp(it->second, e.tfinger.x * (pixelW_ - 1), (1.0 - e.tfinger.y) * (pixelH_ - 1));
            // Erased only after its id has been sent; from here on the id is free for the next
            // finger.
            touchFingers_.erase(it);
            return true;
        }

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key gives a single KeyDown.
            if (e.key.repeat) return true;
            const std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) return true;
            if (e.type == SDL_KEYDOWN)
                input.KeyDown(name);
            else
                input.KeyUp(name);
            return true;
        }

        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is the device index here; the pad is known by its instance id afterwards.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (!gc) {
                Log(std::string("input: cannot open game controller: ") + SDL_GetError());
                return true;
            }
            const std::int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            // The entry may already exist, made by this pad's earlier events or an earlier open.
            Pad& pad = pads_[id];
            // SDL counts how often a controller is opened, so closing the second handle only
            // undoes the open above.
            if (pad.controller)
                SDL_GameControllerClose(gc);  // already open (SDL reports pads present at start-up)
            else
                pad.controller = gc;
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Unlike in the added event, `which` is the instance id here, the key of pads_.
            auto it = pads_.find(e.cdevice.which);
            if (it == pads_.end()) return true;
            // Whatever the pad held is let go, so no key stays down after unplugging.
            const auto held = it->second.held;
            for (const auto& [source, name] : held)
                PadRelease(it->first, source, name, input);
            if (it->second.controller) SDL_GameControllerClose(it->second.controller);
            pads_.erase(it);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = PadButtonName(e.cbutton.button);
            if (!name) return true;
            // The source is built from the button number, so press and release produce the same
            // one.
            const std::string source = "button " + std::to_string(e.cbutton.button);
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                PadPress(e.cbutton.which, source, name, input);
            else
                PadRelease(e.cbutton.which, source, name, input);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Only the left stick acts as a d-pad; the right stick and the triggers are ignored.
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
                return true;
            // The axis runs from -32768 to 32767, so each side has its own divisor to reach
            // exactly -1 or 1. The dead zone's edge counts as centred: -16384 gives -0.5 and
            // direction 0, -16385 gives -1.
            const double v = e.caxis.value / (e.caxis.value < 0 ? 32768.0 : 32767.0);
            const int direction = v > kStickDeadZone ? 1 : v < -kStickDeadZone ? -1 : 0;
            PadStick(e.caxis.which, e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX, direction, input);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::sdl
