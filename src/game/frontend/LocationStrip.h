// The main menu's location strip as its camera moves: seven panels side by side, each with a stop
// for the camera (the x at which that panel is centred). A finger (or the mouse) drags the camera
// along; let go, it either presses the panel under it (a tap: the camera moved less than 10 units)
// or slides on to a stop chosen by the direction the drag went, at 750 units a second, and snaps
// onto it when it arrives.
#pragma once

#include <array>

#include "engine/core/Math.h"

class LocationStrip {
public:
    static constexpr int kPanels = 7;
    // A release after the camera moved less than this is a tap on the panel under the finger.
    static constexpr double kPressDistance = 10;

    // The camera's stops, one per panel (locationPanel1Position ... locationPanel7Position).
    std::array<double, kPanels> locationPanelPositions{};

    // Dragging.
    bool dragging = false;
    bool notDragging = true;
    int draggingFingerID = -1;
    engine::Vector2 dragScreenStartPos{0, 0};
    engine::Vector2 dragScreenEndPos{0, 0};
    double cameraDragStartPos = 0;
    double cameraDragEndPos = 0;
    bool leftDragMomentum = false;  // the camera went left (its start x is greater than its end x)
    // Screen pixels of drag per unit of camera travel.
    double divisionFactor = 1;
    // How far the camera may be dragged past the first and the last stop.
    double overDragLimit = 70;

    // Sliding to a stop.
    bool slidingToLocation = false;
    int slidingToLocationNumber = 1;
    int currentLocationNumber = 2;  // the panel the camera rests on (or last rested on)
    bool slidingLeft = false;
    double slidingAmount = 750;  // units per second

    // A finger goes down at `screen` with the camera at `cameraX`: a drag begins (and a slide under
    // way stops where it is).
    void BeginDrag(int finger, engine::Vector2 screen, double cameraX);
    // The camera's x for the finger now at `screen`.
    double DragTo(engine::Vector2 screen);
    // The finger lifts with the camera at `cameraX`: the drag ends; true when it counts as a tap.
    bool EndDrag(double cameraX);
    // The stop the camera goes to from `cameraX` after a drag: between two stops the one the drag
    // was heading for; a camera resting on a stop stays there; beyond the ends, the end stop.
    int TargetStop(double cameraX, bool wentLeft) const;

    // Starts a slide to panel `panel` (1 to 7) from `cameraX`.
    void SlideTo(int panel, double cameraX);
    // One frame of a slide: the camera's new x; on arrival it snaps onto the stop, the slide ends
    // and `currentLocationNumber` becomes the panel.
    double Slide(double cameraX, double frameTime);

    // The panel whose stop is nearest `cameraX`.
    int NearestPanel(double cameraX) const;
    double StopOf(int panel) const;
};
