// The order in which a scene updates its components, kept from frame to frame, and the components
// that only act while their object is on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace {

using Log = std::vector<std::string>;

class Named : public engine::Component {
public:
    Named(Log& log, std::string name, bool onlyOnScreen = false)
        : log_(log), name_(std::move(name)), onlyOnScreen_(onlyOnScreen) {}
    void Update() override {
        log_.push_back(name_);
        if (onUpdate) onUpdate();
    }
    bool UpdatesOnlyOnScreen() const override { return onlyOnScreen_; }
    std::function<void()> onUpdate;

private:
    Log& log_;
    std::string name_;
    bool onlyOnScreen_;
};

// A scene with a camera at the origin looking along +z: 16 x 9 world units in view (orthographic
// size 4.5 on a 16:9 screen), near plane 0.3, far plane 100.
struct CameraScene {
    engine::Context ctx;
    engine::Scene scene{ctx};
    engine::SceneObject* cameraObject = scene.CreateObject("Camera");
    engine::Camera& camera = cameraObject->AddCamera();
    Log log;

    CameraScene() {
        camera.orthographicSize = 4.5;
        camera.nearClipPlane = 0.3;
        camera.farClipPlane = 100;
        camera.SetPixelSize(1600, 900);
    }
    // A quad at `position` with a component of that name.
    Named* Add(const std::string& name, engine::Vector3 position, bool onlyOnScreen = true,
               engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = scene.CreateObject(name, parent);
        o->AddMeshRenderer().mesh = engine::MakeQuadMesh(1, 1);
        o->SetPosition(position);
        return o->AddComponent<Named>(log, name, onlyOnScreen);
    }
    Log Frame() {
        log.clear();
        scene.Update();
        scene.FlushDestroyed();
        return log;
    }
};

TEST(SceneUpdate, TheControllerFirstThenCreationOrderAndNewcomersFromTheNextFrame) {
    CameraScene s;
    s.Add("a", {0, 0, 10}, false);
    Named* b = s.Add("b", {0, 0, 10}, false);
    engine::SceneObject* c = s.Add("c", {0, 0, 10}, false)->gameObject();
    s.scene.SetController(b);
    EXPECT_EQ(s.Frame(), (Log{"b", "a", "c"}));

    // Made during a frame: a new object's component, and one more on the oldest object, which
    // takes that object's place in the order.
    engine::SceneObject* a = s.scene.FindObject("a");
    b->onUpdate = [&] {
        s.Add("d", {0, 0, 10}, false);
        a->AddComponent<Named>(s.log, "a2");
        b->onUpdate = nullptr;
    };
    EXPECT_EQ(s.Frame(), (Log{"b", "a", "c"}));
    EXPECT_EQ(s.Frame(), (Log{"b", "a", "a2", "c", "d"}));

    s.scene.Destroy(c);
    EXPECT_EQ(s.Frame(), (Log{"b", "a", "a2", "d"})) << "a destroyed object's component never updates";
    EXPECT_EQ(s.Frame(), (Log{"b", "a", "a2", "d"}));
}

TEST(SceneUpdate, OnScreenOnlyComponentsUpdateOnlyWhileTheirObjectIsInView) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        bool updates;
    };
    // The view spans x -8..8 and y -4.5..4.5; a tenth of it beside the view still counts.
    const Case cases[] = {
        {"centre", {0, 0, 10}, true},
        {"corner", {-7.9, 4.4, 10}, true},
        {"just beside the view", {8 + 1.5, -4.5 - 0.8, 10}, true},
        {"further beside", {8 + 1.7, 0, 10}, false},
        {"above", {0, 5.5, 10}, false},
        {"behind the camera", {0, 0, -1}, false},
        {"beyond the far plane", {0, 0, 101}, false},
        {"far along the level", {6400, 0, 10}, false},
        {"hidden far away", {-99999, -99999, -99989}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraScene s;
        s.Add(c.name, c.position);
        EXPECT_EQ(s.Frame().size(), c.updates ? 1u : 0u);
    }
}

TEST(SceneUpdate, AnOnScreenOnlyComponentFollowsItsObjectAndItsCamera) {
    CameraScene s;
    s.Add("every frame", {0, 0, 10}, false);
    engine::SceneObject* token = s.Add("token", {0, 0, 10})->gameObject();
    engine::SceneObject* far = s.Add("far", {640, 0, 10})->gameObject();
    // More of them all along the level, so the scene has to find the few in view.
    for (int k = 2; k < 12; ++k)
        s.Add("along the level", {640.0 * k, 0, 10});
    engine::SceneObject* holder = s.scene.CreateObject("holder");
    holder->SetPosition({1000, 0, 0});
    s.Add("child", {1000, 0, 10}, true, holder);
    EXPECT_EQ(s.Frame(), (Log{"every frame", "token"}));

    // Hidden far away and back, as a collected pickup is: it stands still while hidden.
    token->SetPosition(token->position() - engine::Vector3(99999, 99999, 99999));
    EXPECT_EQ(s.Frame(), (Log{"every frame"}));
    token->SetLocalPosition(token->localPosition() + engine::Vector3(99999, 99999, 99999));
    EXPECT_EQ(s.Frame(), (Log{"every frame", "token"}));

    // Brought into view from far along the level, it is found where it now is.
    far->SetPosition({2, 1, 10});
    EXPECT_EQ(s.Frame(), (Log{"every frame", "token", "far"}));

    // The camera moves on: the objects left behind stop, the child of a moving object comes in.
    s.cameraObject->SetPosition({1000, 0, 0});
    EXPECT_EQ(s.Frame(), (Log{"every frame", "child"}));
    holder->SetPosition({0, 0, 0});
    EXPECT_EQ(s.Frame(), (Log{"every frame"}));
    s.cameraObject->SetPosition({0, 0, 0});
    EXPECT_EQ(s.Frame(), (Log{"every frame", "token", "far", "child"}));

    // Switched off or destroyed, it is not updated.
    token->meshRenderer()->enabled = false;
    s.scene.Destroy(far);
    EXPECT_EQ(s.Frame(), (Log{"every frame", "child"}));
}

TEST(SceneUpdate, CamerasComeInDepthOrderWithoutTheDisabledOnes) {
    CameraScene s;
    engine::Camera& front = s.scene.CreateObject("front")->AddCamera();
    front.depth = 2;
    engine::SceneObject* backObject = s.scene.CreateObject("back");
    engine::Camera& back = backObject->AddCamera();
    back.depth = -1;
    EXPECT_EQ(s.scene.Cameras(), (std::vector<engine::Camera*>{&back, &s.camera, &front}));
    front.enabled = false;
    backObject->SetActive(false);
    EXPECT_EQ(s.scene.Cameras(), (std::vector<engine::Camera*>{&s.camera}));
    backObject->SetActive(true);
    s.scene.Destroy(backObject);
    s.scene.FlushDestroyed();
    EXPECT_EQ(s.scene.Cameras(), (std::vector<engine::Camera*>{&s.camera}));
}

}  // namespace
