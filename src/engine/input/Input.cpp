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
void Input::FingerCancel(int finger) {
    queue_.push_back({Event::Cancel, finger, {0, 0}, {}});
}
void Input::KeyDown(std::string_view key) {
    queue_.push_back({Event::KeyDown, 0, {0, 0}, std::string(key)});
}
void Input::KeyUp(std::string_view key) {
    queue_.push_back({Event::KeyUp, 0, {0, 0}, std::string(key)});
}

void Input::Reset() {
    queue_.clear();
    fingers_.clear();
    touches_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    primaryDown_ = primaryHeld_ = primaryUp_ = false;
}

void Input::BeginFrame() {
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

    KeySet& keysChanged = keysChanged_;
    std::deque<Event>& deferred = deferred_;
    keysChanged.clear();
    deferred.clear();
    bool blocked = false;  // keep the event order: once one event waits, the rest wait too
    for (Event& e : queue_) {
        if (blocked) {
            deferred.push_back(std::move(e));
            continue;
        }
        if (e.kind == Event::KeyDown || e.kind == Event::KeyUp) {
            if (keysChanged.count(e.key)) {
                blocked = true;
                deferred.push_back(std::move(e));
                continue;
            }
            keysChanged.insert(e.key);
            if (e.kind == Event::KeyDown) {
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
            } else if (keysHeld_.erase(e.key)) {
                keysUp_.insert(e.key);
            }
            continue;
        }
        auto it = fingers_.find(e.finger);
        switch (e.kind) {
            case Event::Down:
                if (it != fingers_.end()) {
                    // Already down: treat as a move.
                    if (it->second.changedThisFrame && !it->second.moved) {
                        blocked = true;
                        deferred.push_back(std::move(e));
                        break;
                    }
                    it->second.position = e.pos;
                    it->second.moved = true;
                    if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
                    break;
                }
                {
                    Finger f;
                    f.position = f.lastFramePosition = e.pos;
                    f.phase = TouchPhase::Began;
                    f.changedThisFrame = true;
                    fingers_[e.finger] = f;
                }
                break;
            case Event::Move:
                if (it == fingers_.end()) break;  // a move without a press: ignore
                if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
                    blocked = true;
                    deferred.push_back(std::move(e));
                    break;
                }
                it->second.position = e.pos;
                it->second.moved = true;
                if (it->second.phase == TouchPhase::Stationary) {
                    it->second.phase = TouchPhase::Moved;
                    it->second.changedThisFrame = true;
                }
                break;
            case Event::Up:
            case Event::Cancel:
                if (it == fingers_.end()) break;
                if (it->second.changedThisFrame) {
                    // It began or moved this frame: it ends next frame, where the release is.
                    blocked = true;
                    deferred.push_back(std::move(e));
                    break;
                }
                if (e.kind == Event::Up) it->second.position = e.pos;
                it->second.phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                it->second.changedThisFrame = true;
                break;
            default:
                break;
        }
    }
    queue_.swap(deferred);
    deferred.clear();

    touches_.clear();
    for (auto& [id, f] : fingers_) {
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastFramePosition;
        t.phase = f.phase;
        touches_.push_back(t);
    }

    auto primary = fingers_.find(0);
    if (primary != fingers_.end()) {
        primaryPosition_ = primary->second.position;
        primaryDown_ = primary->second.phase == TouchPhase::Began;
        primaryUp_ =
            primary->second.phase == TouchPhase::Ended || primary->second.phase == TouchPhase::Canceled;
        primaryHeld_ = !primaryUp_;
    } else {
        primaryHeld_ = false;
    }
}

}  // namespace engine
