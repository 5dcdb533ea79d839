// Touches, the primary pointer and keys, as the game sees them each frame. Backends feed raw
// events (a mouse is finger 0); BeginFrame turns them into per-frame phases. Each finger changes
// phase at most once per frame: an event that would change it again waits for the next frame, so a
// press and release inside one frame still shows a Began frame and then an Ended frame.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels, origin bottom-left, y up
    Vector2 deltaPosition{0, 0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- Raw events from a backend (pixel positions, y up). Key names are lower case ("escape",
    // "space", "left", "a", ...).
    void FingerDown(int finger, double x, double y);
    void FingerMove(int finger, double x, double y);
    void FingerUp(int finger, double x, double y);
    void FingerCancel(int finger);
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    // The mouse wheel turned by `notches` (positive: away from the player, as to scroll up).
    void MouseWheel(double notches);

    // Called once at the start of every frame, before the scene updates.
    void BeginFrame();

    // --- What the game reads during the frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // The primary pointer is finger 0 (the mouse, or the first finger on a touch screen).
    bool GetMouseButtonDown(int button) const { return button == 0 && primaryDown_; }
    bool GetMouseButton(int button) const { return button == 0 && primaryHeld_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && primaryUp_; }
    Vector2 mousePosition() const { return primaryPosition_; }

    // Key names, looked up by string_view as they are.
    using KeySet = std::set<std::string, std::less<>>;
    bool GetKeyDown(std::string_view key) const { return keysDown_.count(key) != 0; }
    bool GetKey(std::string_view key) const { return keysHeld_.count(key) != 0; }
    bool GetKeyUp(std::string_view key) const { return keysUp_.count(key) != 0; }
    // Every key that went down this frame.
    const KeySet& keysDownThisFrame() const { return keysDown_; }
    // The wheel's turn this frame, in notches (positive: away from the player).
    double mouseScrollDelta() const { return scrollDelta_; }

    // Drops every touch and held key (for example when the window loses focus).
    void Reset();

    // --- Input made up for the current frame only, after BeginFrame: touches of virtual fingers
    // (the desktop keys play the game through them) and key presses standing in for another key.
    // They are read like the real ones and are gone at the next BeginFrame.
    void AddFrameTouch(const Touch& touch) { touches_.push_back(touch); }
    void AddFrameKeyDown(std::string_view key) { keysDown_.insert(std::string(key)); }
    // A press of the primary pointer at `position` (for screens where a tap anywhere continues).
    void AddFramePointerPress(const Vector2& position) {
        primaryDown_ = true;
        primaryPosition_ = position;
    }

private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel } kind;
        int finger;
        Vector2 pos;
        std::string key;
    };
    struct Finger {
        Vector2 position{0, 0};
        Vector2 lastFramePosition{0, 0};
        TouchPhase phase = TouchPhase::Began;
        bool changedThisFrame = false;
        bool moved = false;
    };

    // The steps of BeginFrame, in order.
    void StartFrameForFingers();
    void ApplyQueuedEvents();
    // Each returns whether the event must wait for the next frame: a key that already changed this
    // frame, or a finger that already began, moved or ended, changes again only next frame.
    bool ApplyKeyEvent(const Event& e);
    bool ApplyFingerEvent(const Event& e);
    void PublishTouches();
    void UpdatePrimaryPointer();

    std::deque<Event> queue_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    KeySet keysHeld_, keysDown_, keysUp_;
    // ApplyQueuedEvents' working lists, kept so that a frame without events allocates nothing: the
    // keys changed this frame, and the events that wait for the next.
    KeySet keysChanged_;
    std::deque<Event> deferred_;
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
    Vector2 primaryPosition_{0, 0};
    double scrollDelta_ = 0;
};

}  // namespace engine
