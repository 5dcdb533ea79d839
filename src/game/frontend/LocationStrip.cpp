/*
 * Works out where the camera should be without moving it: callers pass in its x and apply the x
 * they get back. A drag runs through BeginDrag, DragTo and EndDrag; a slide is set up by SlideTo
 * and advanced by Slide until slidingToLocation clears. The stops must rise from first to last, as
 * the clamping and the search in TargetStop depend on it.
 */
#include "game/frontend/LocationStrip.h"

#include <algorithm>
#include <cmath>

double LocationStrip::StopOf(int panel) const {
    return locationPanelPositions[static_cast<std::size_t>(std::clamp(panel, 1, kPanels) - 1)];
}

void LocationStrip::BeginDrag(int finger, engine::Vector2 screen, double cameraX) {
    dragging = true;
    notDragging = false;
    draggingFingerID = finger;
    dragScreenStartPos = dragScreenEndPos = screen;
    cameraDragStartPos = cameraDragEndPos = cameraX;
    slidingToLocation = false;
}

double LocationStrip::DragTo(engine::Vector2 screen) {
    dragScreenEndPos = screen;
    // Measured from the start of the drag, and opposite to the finger: with a divisionFactor of 2,
    // a finger 100 pixels to the right puts the camera 50 units left.
    const double x = cameraDragStartPos + (dragScreenStartPos.x - screen.x) / divisionFactor;
    cameraDragEndPos = std::clamp(x, locationPanelPositions.front() - overDragLimit,
                                  locationPanelPositions.back() + overDragLimit);
    return cameraDragEndPos;
}

bool LocationStrip::EndDrag(double cameraX) {
    dragging = false;
    notDragging = true;
    draggingFingerID = -1;
    cameraDragEndPos = cameraX;
    leftDragMomentum = cameraDragStartPos > cameraDragEndPos;
    return std::abs(cameraDragEndPos - cameraDragStartPos) < kPressDistance;
}

int LocationStrip::TargetStop(double cameraX, bool wentLeft) const {
    if (cameraX <= locationPanelPositions.front()) return 1;
    if (cameraX >= locationPanelPositions.back()) return kPanels;
    for (int k = 1; k < kPanels; ++k) {
        const double here = StopOf(k), next = StopOf(k + 1);
        if (cameraX == here) return k;
        // With stops at 0 and 100 and the camera at 40, a drag to the left gives the stop at 0,
        // otherwise the one at 100.
        if (cameraX < next) return wentLeft ? k : k + 1;
    }
    return kPanels;
}

void LocationStrip::SlideTo(int panel, double cameraX) {
    slidingToLocationNumber = std::clamp(panel, 1, kPanels);
    slidingLeft = StopOf(slidingToLocationNumber) < cameraX;
    slidingToLocation = true;
}

double LocationStrip::Slide(double cameraX, double frameTime) {
    if (!slidingToLocation) return cameraX;
    const double stop = StopOf(slidingToLocationNumber);
    const double step = slidingAmount * frameTime;
    // A 0.02 s frame at 750 units a second covers 15 units, so a camera within 15 of the stop
    // lands on it instead of passing it.
    if (std::abs(stop - cameraX) <= step) {
        slidingToLocation = false;
        currentLocationNumber = slidingToLocationNumber;
        return stop;
    }
    return cameraX + (stop < cameraX ? -step : step);
}

int LocationStrip::NearestPanel(double cameraX) const {
    int best = 1;
    for (int k = 2; k <= kPanels; ++k)
        if (std::abs(StopOf(k) - cameraX) < std::abs(StopOf(best) - cameraX)) best = k;
    return best;
}
