/*
 * Collects raw events in a queue and turns them into the state a game reads for one frame. The
 * finger, key and wheel calls only append; nothing they report is visible until BeginFrame runs.
 * BeginFrame first ages last frame's state, then applies queued events until one has to wait, then
 * derives the touches and the primary pointer from the finger map. What waits stays at the front
 * of the queue, ahead of events that arrive later.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::FingerDown(int finger, double x, double y) {
    queue_.push_back({Event::Down, finger, {x, y}, {}});
}
void Input::FingerMove(int finger, double x, double y) {
    queue_.push_back({Event::Move, finger, {x, y}, {}});
}
void Input::FingerUp(int finger, double x, double y) {
    queue_.push_back({Event::Up, finger, {x, y}, {}});
}
// The zero position is a filler: applying a cancel keeps the finger's last known position.
void Input::FingerCancel(int finger) {
    queue_.push_back({Event::Cancel, finger, {0, 0}, {}});
}
void Input::KeyDown(std::string_view key) {
    queue_.push_back({Event::KeyDown, 0, {0, 0}, std::string(key)});
}
void Input::KeyUp(std::string_view key) {
    queue_.push_back({Event::KeyUp, 0, {0, 0}, std::string(key)});
}

void Input::MouseWheel(double notches) {
    queue_.push_back({Event::Wheel, 0, {notches, 0}, {}});
}

// No release is reported: held keys and fingers simply vanish, and queued events are dropped with
// them. The pointer's last position stays.
void Input::Reset() {
    queue_.clear();
    fingers_.clear();
    touches_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    primaryDown_ = primaryHeld_ = primaryUp_ = false;
    scrollDelta_ = 0;
}

void Input::BeginFrame() {
    StartFrameForFingers();
    ApplyQueuedEvents();
    PublishTouches();
    UpdatePrimaryPointer();
}

void Input::StartFrameForFingers() {
    // Fingers that ended last frame are gone; the others start the frame stationary.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled) {
            it = fingers_.erase(it);
            continue;
        }
        f.lastFramePosition = f.position;
        f.phase = TouchPhase::Stationary;
        f.changedThisFrame = false;
        f.moved = false;
        ++it;
    }
    keysDown_.clear();
    keysUp_.clear();
    primaryDown_ = primaryUp_ = false;
    scrollDelta_ = 0;
}

void Input::ApplyQueuedEvents() {
    keysChanged_.clear();
    deferred_.clear();
    bool blocked = false;  // keep the event order: once one event waits, the rest wait too
    for (Event& e : queue_) {
        if (!blocked && e.kind == Event::Wheel) {
            // Turns of the wheel in one frame add up.
            scrollDelta_ += e.pos.x;
            continue;
        }
        if (!blocked) {
            const bool isKey = e.kind == Event::KeyDown || e.kind == Event::KeyUp;
            blocked = isKey ? ApplyKeyEvent(e) : ApplyFingerEvent(e);
        }
        if (blocked) deferred_.push_back(std::move(e));
    }
    queue_.swap(deferred_);
    deferred_.clear();
}

// One change per key and frame. With a press and a release of "a" queued together, the press fills
// keysDown_ and the release waits, so keysUp_ gets it next frame. A repeated press of a held key
// is not reported as new, but it still uses up the key's change for this frame.
bool Input::ApplyKeyEvent(const Event& e) {
    if (keysChanged_.count(e.key)) return true;
    keysChanged_.insert(e.key);
    if (e.kind == Event::KeyDown) {
        if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
        keysHeld_.insert(e.key);
    } else if (keysHeld_.erase(e.key)) {
        // erase returns 0 for a key that was not held, so a stray release reports nothing.
        keysUp_.insert(e.key);
    }
    return false;
}

bool Input::ApplyFingerEvent(const Event& e) {
    auto it = fingers_.find(e.finger);
    switch (e.kind) {
        case Event::Down:
            if (it != fingers_.end()) {
                // Already down: treat as a move.
                if (it->second.changedThisFrame && !it->second.moved) return true;
                it->second.position = e.pos;
                it->second.moved = true;
                if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
                return false;
            }
            {
                Finger f;
                f.position = f.lastFramePosition = e.pos;
                f.phase = TouchPhase::Began;
                f.changedThisFrame = true;
                fingers_[e.finger] = f;
            }
            return false;
        case Event::Move:
            if (it == fingers_.end()) return false;  // a move without a press: ignore
            // A finger that has ended stays in the map until the next frame starts, and a move
            // must not alter its final position.
            if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled)
                return true;
            // Several moves in one frame merge: from x 10, moves to 14 and then 20 leave position
            // 20 and a delta of 10. In the frame of the press the phase stays Began.
            it->second.position = e.pos;
            it->second.moved = true;
            if (it->second.phase == TouchPhase::Stationary) {
                it->second.phase = TouchPhase::Moved;
                it->second.changedThisFrame = true;
            }
            return false;
        case Event::Up:
        case Event::Cancel:
            if (it == fingers_.end()) return false;
            // It began or moved this frame: it ends next frame, where the release is.
            if (it->second.changedThisFrame) return true;
            if (e.kind == Event::Up) it->second.position = e.pos;
            it->second.phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            it->second.changedThisFrame = true;
            return false;
        default:
            return false;
    }
}

void Input::PublishTouches() {
    // Built afresh in ascending finger id, which also drops the touches added for the last frame
    // only.
    touches_.clear();
    for (auto& [id, f] : fingers_) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastFramePosition;
        t.phase = f.phase;
        touches_.push_back(t);
    }
}

void Input::UpdatePrimaryPointer() {
    auto primary = fingers_.find(0);
    if (primary == fingers_.end()) {
        // primaryDown_ and primaryUp_ were already cleared at the start of the frame; the position
        // keeps its last value.
        primaryHeld_ = false;
        return;
    }
    primaryPosition_ = primary->second.position;
    primaryDown_ = primary->second.phase == TouchPhase::Began;
    primaryUp_ = primary->second.phase == TouchPhase::Ended || primary->second.phase == TouchPhase::Canceled;
    primaryHeld_ = !primaryUp_;
}

}  // namespace engine
