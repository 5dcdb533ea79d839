// Objects put away on a scene's shelf and brought back: while away they are not in the scene at
// all; brought back they are in every way the scene's newest objects, as a fresh copy would be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

namespace {

using Log = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Start() override { log_.push_back(name_ + " start"); }
    void Update() override { log_.push_back(name_); }
    void OnEnable() override { log_.push_back(name_ + " enable"); }
    void OnDisable() override { log_.push_back(name_ + " disable"); }
    void OnDestroy() override { log_.push_back(name_ + " destroy"); }

private:
    Log& log_;
    std::string name_;
};

struct ShelfScene {
    Log log;  // outlives the scene, whose end the components still report
    engine::Context ctx;
    engine::Scene scene{ctx};

    engine::SceneObject* Add(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = scene.CreateObject(name, parent);
        o->AddComponent<Recorder>(log, name);
        return o;
    }
    Log Frame() {
        log.clear();
        scene.Update();
        scene.FlushDestroyed();
        return log;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& o : scene.objects())
            names.push_back(o->name());
        return names;
    }
};

TEST(SceneShelf, AShelvedObjectLeavesWithItsChildrenAndComesBackAsTheNewestObjects) {
    ShelfScene s;
    engine::SceneObject* burst = s.Add("burst");
    engine::SceneObject* spark = s.Add("spark", burst);
    s.Add("rider");
    EXPECT_EQ(s.Frame(), (Log{"burst enable", "burst start", "spark enable", "spark start", "rider enable",
                              "rider start", "burst", "spark", "rider"}));

    s.scene.Shelve(burst);
    EXPECT_EQ(s.scene.FindObject("burst"), nullptr) << "gone at once, as a destroyed object is";
    EXPECT_FALSE(engine::Scene::OnShelf(*burst)) << "on the shelf only at the end of the frame";
    EXPECT_FALSE(s.scene.Unshelve(burst));
    EXPECT_EQ(s.Frame(), (Log{"rider", "burst disable", "spark disable"})) << "told disabled, not destroyed";
    EXPECT_TRUE(engine::Scene::OnShelf(*burst));
    EXPECT_TRUE(engine::Scene::OnShelf(*spark));
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"rider"}));
    EXPECT_EQ(s.Frame(), (Log{"rider"}));

    // Objects made while it was away are older than it once it is back.
    engine::SceneObject* ghost = s.Add("ghost");
    EXPECT_EQ(s.Frame(), (Log{"ghost enable", "ghost start", "rider", "ghost"}));
    ASSERT_TRUE(s.scene.Unshelve(burst));
    EXPECT_FALSE(engine::Scene::OnShelf(*burst));
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"rider", "ghost", "burst", "spark"}));
    EXPECT_GT(burst->serial(), ghost->serial()) << "drawn after the older ones at the same depth";
    EXPECT_EQ(spark->serial(), burst->serial() + 1);
    EXPECT_EQ(spark->parent(), burst);
    EXPECT_EQ(s.scene.FindObject("spark"), spark);
    // Enabled again and updated from the next frame, as a new object's components are; not started
    // again.
    EXPECT_EQ(s.Frame(), (Log{"burst enable", "spark enable", "rider", "ghost", "burst", "spark"}));
    EXPECT_FALSE(s.scene.Unshelve(burst)) << "already back";
}

TEST(SceneShelf, BroughtBackDuringAFrameItFirstUpdatesOnTheNextOne) {
    ShelfScene s;
    engine::SceneObject* burst = s.Add("burst");
    engine::SceneObject* rider = s.Add("rider");
    s.scene.SetController(rider->GetComponent<Recorder>());
    s.Frame();
    s.scene.Shelve(burst);
    s.Frame();
    // The controller brings it back during its own update, before the burst's old place in the
    // order comes round.
    struct Bringer : engine::Component {
        engine::SceneObject* burst = nullptr;
        void Update() override { gameObject()->scene()->Unshelve(burst); }
    };
    auto* bringer = rider->AddComponent<Bringer>();
    bringer->burst = burst;
    s.scene.SetController(bringer);
    EXPECT_EQ(s.Frame(), (Log{"rider"}));
    bringer->SetEnabled(false);
    EXPECT_EQ(s.Frame(), (Log{"burst enable", "rider", "burst"}));
}

TEST(SceneShelf, AChildGoesForGoodAndAChildOfAShelvedObjectCanStillBeDestroyed) {
    ShelfScene s;
    engine::SceneObject* burst = s.Add("burst");
    engine::SceneObject* spark = s.Add("spark", burst);
    engine::SceneObject* smoke = s.Add("smoke", burst);
    s.Frame();

    // A child cannot wait on the shelf: its parent would still hold it.
    s.scene.Shelve(spark);
    s.Frame();
    EXPECT_FALSE(engine::Scene::OnShelf(*burst));
    EXPECT_EQ(burst->children(), (std::vector<engine::SceneObject*>{smoke}));

    // Destroyed in the frame its parent is put away: the parent lets go of it.
    s.scene.Destroy(smoke);
    s.scene.Shelve(burst);
    EXPECT_EQ(s.Frame(), (Log{"burst disable", "smoke disable", "smoke destroy"}));
    ASSERT_TRUE(engine::Scene::OnShelf(*burst));
    EXPECT_TRUE(burst->children().empty());
    ASSERT_TRUE(s.scene.Unshelve(burst));
    EXPECT_EQ(s.Names(), (std::vector<std::string>{"burst"}));
}

TEST(SceneShelf, ShelvedObjectsAreDestroyedWithTheirScene) {
    Log log;
    {
        engine::Context ctx;
        engine::Scene scene(ctx);
        engine::SceneObject* burst = scene.CreateObject("burst");
        burst->AddComponent<Recorder>(log, "burst");
        scene.Update();
        scene.Shelve(burst);
        scene.FlushDestroyed();
        log.clear();
    }
    EXPECT_EQ(log, (Log{"burst destroy"}));
}

}  // namespace
