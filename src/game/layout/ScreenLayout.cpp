/*
 * Sorts the screen into shape and device classes and pins elements to the corners of a camera's
 * view. The classes are worked out afresh from the current screen size on each call, so they
 * follow a resized window. Anchoring instead uses the camera's own pixel size, which must
 * therefore be updated before elements are pinned again.
 */
#include "game/layout/ScreenLayout.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/persistence/GlobalSettings.h"

namespace screenlayout {

float MaxScreenDimension() {
    const engine::Screen& screen = engine::Context::Get().screen;
    return static_cast<float>(std::max(screen.width, screen.height));
}

float AspectRatio() {
    const engine::Screen& screen = engine::Context::Get().screen;
    // Turning the screen round gives the same ratio: 1024 x 768 and 768 x 1024 both give 0.75, a
    // tablet. 1920 x 1080 gives 0.5625, wide but not ultra-wide.
    return static_cast<float>(std::min(screen.width, screen.height)) /
           static_cast<float>(std::max(screen.width, screen.height));
}

bool IsWideScreen() {
    return AspectRatio() <= 0.6f;
}

bool IsUltraWideScreen() {
    return AspectRatio() <= 0.54f;
}

bool IsTablet() {
    return AspectRatio() >= 0.7f;
}

int DeviceClass() {
    const engine::Screen& screen = engine::Context::Get().screen;
    // Widened before multiplying so the product cannot overflow an int. Only the product is
    // compared, so orientation does not matter.
    const long long pixels = static_cast<long long>(screen.width) * screen.height;
    if (pixels == 1024LL * 768 || pixels == 2048LL * 1536) return GlobalSettings::DEVICE_IPAD;
    if (pixels == 480LL * 320) return GlobalSettings::DEVICE_NORMAL;
    return GlobalSettings::DEVICE_RETINA;
}

void AnchorToCorner(GUICorner corner, double xPad, double yPad, engine::SceneObject* element,
                    const engine::Camera* camera) {
    if (element == nullptr || camera == nullptr) {
        engine::Log("SetTransformRelativeToCorner: no transform or no camera given; nothing anchored");
        return;
    }
    const double w = camera->pixelWidth();
    const double h = camera->pixelHeight();
    const double nearZ = camera->nearClipPlane;
    // Starting from the present position is what keeps z; the cases below replace only x and y.
    engine::Vector3 position = element->position();
    switch (corner) {
        case GUICorner::CORNER_TOP_LEFT: {
            // Screen y runs upwards, so h is the top edge. Pads are subtracted from the right and
            // top edges and added to the left and bottom ones, which always moves inwards.
            const engine::Vector3 c = camera->ScreenToWorldPoint({0.0, h, nearZ});
            position.x = c.x + xPad;
            position.y = c.y - yPad;
            break;
        }
        case GUICorner::CORNER_TOP_RIGHT: {
            const engine::Vector3 c = camera->ScreenToWorldPoint({w, h, nearZ});
            position.x = c.x - xPad;
            position.y = c.y - yPad;
            break;
        }
        case GUICorner::CORNER_BOTTOM_LEFT: {
            const engine::Vector3 c = camera->ViewportToWorldPoint({0.0, 0.0, nearZ});
            position.x = c.x + xPad;
            position.y = c.y + yPad;
            break;
        }
        case GUICorner::CORNER_BOTTOM_RIGHT: {
            const engine::Vector3 c = camera->ScreenToWorldPoint({w, 0.0, nearZ});
            position.x = c.x - xPad;
            position.y = c.y + yPad;
            break;
        }
        default:
            // The pads are ignored here.
            position.x = 0;
            position.y = 0;
            break;
    }
    element->SetPosition(position);
}

}  // namespace screenlayout
