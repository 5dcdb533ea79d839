// When a component hears that it is enabled and disabled: what a component that joins an outside
// event in OnEnable relies on to leave it again before it is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

// Checks the order of a component's lifecycle calls by having a recorder append one word per
// callback to a list the test owns. Each test builds a scene, drives it with updates, switches or
// destruction, then compares the whole list, so a missing, repeated or misplaced call fails alike.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& events) : events_(events) {}
    void OnEnable() override { events_.push_back("enable"); }
    void OnDisable() override { events_.push_back("disable"); }
    void Start() override { events_.push_back("start"); }
    void OnDestroy() override { events_.push_back("destroy"); }

private:
    // Held by reference because the last entries arrive while the component is being torn down;
    // the list must outlive the scene.
    std::vector<std::string>& events_;
};

using Events = std::vector<std::string>;

TEST(ComponentLifecycle, EnableComesOnTheFirstFrameBeforeStartAndDisableBeforeTheSceneEnds) {
    engine::Context ctx;
    Events events;
    {
        engine::Scene scene(ctx);
        scene.CreateObject("a")->AddComponent<Recorder>(events);
        EXPECT_TRUE(events.empty()) << "nothing is live while the scene is being built";
        scene.Update();
        // A second frame would show a repeated enable or start.
        scene.Update();
        EXPECT_EQ(events, (Events{"enable", "start"}));
    }
    EXPECT_EQ(events, (Events{"enable", "start", "disable", "destroy"}));
}

TEST(ComponentLifecycle, SwitchingIsReportedOnlyOnceLiveAndADisabledComponentIsNotToldAgain) {
    engine::Context ctx;
    Events events;
    {
        engine::Scene scene(ctx);
        Recorder* r = scene.CreateObject("a")->AddComponent<Recorder>(events);
        r->SetEnabled(false);
        // Ends enabled, so the first update still reports one enable.
        r->SetEnabled(true);
        EXPECT_TRUE(events.empty());
        scene.Update();
        r->SetEnabled(false);
        r->SetEnabled(true);
        // Left disabled on purpose, so the scene's end has no disable to report.
        r->SetEnabled(false);
        EXPECT_EQ(events, (Events{"enable", "start", "disable", "enable", "disable"}));
        // Leaves only what teardown adds for the last check.
        events.clear();
    }
    // Already disabled when the scene ended.
    EXPECT_EQ(events, (Events{"destroy"}));
}

TEST(ComponentLifecycle, ADestroyedObjectsComponentsAreDisabledThenDestroyed) {
    engine::Context ctx;
    Events events;
    engine::Scene scene(ctx);
    engine::SceneObject* o = scene.CreateObject("a");
    o->AddComponent<Recorder>(events);
    scene.Update();
    scene.Destroy(o);
    // The scene is still alive at the check, so both closing events must come from the
    // destruction, not from the scene's end.
    scene.FlushDestroyed();
    EXPECT_EQ(events, (Events{"enable", "start", "disable", "destroy"}));
}

TEST(ComponentLifecycle, AComponentThatNeverWentLiveHearsNoDisable) {
    engine::Context ctx;
    Events events;
    {
        engine::Scene scene(ctx);
        // With no update, destroy arrives without an enable before it, so OnDestroy cannot assume
        // OnEnable ran.
        scene.CreateObject("a")->AddComponent<Recorder>(events);
    }
    EXPECT_EQ(events, (Events{"destroy"}));
}

}  // namespace
