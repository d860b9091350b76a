/*
 * Tests the engine's scene tree and what runs on it, from placement and lookup to cameras,
 * particles and tweens. The fixture gives each test a fresh app, and the test hangs its nodes
 * below the root. Time passes only in the steps a test asks for, so their lengths decide the
 * expected values.
 */
#include <gmock/gmock.h>

#include "engine/anim/tween.h"
#include "engine/app/app.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/vectors.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes each callback with its node's name, which lets a test check their order. The diary is
// borrowed and must outlive the last callback.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& diary) : m_diary(diary) {}

    void onEnable() override { m_diary.push_back("on " + node().name); }
    void onDisable() override { m_diary.push_back("off " + node().name); }
    void onDestroy() override { m_diary.push_back("gone " + node().name); }

private:
    std::vector<std::string>& m_diary;
};

struct SceneTest : testing::Test {
    App app{{.display = Display::None, .size = {200, 100}}};
    // Must stay below app: members are initialised in the order of declaration, and this one reads
    // app.
    Node& root = app.scene().root();
};

TEST_F(SceneTest, PlacementIsLeftHandedAndFollowsTheParent) {
    Node& parent = root.addChild("parent");
    Node& child = parent.addChild("child");
    child.setPosition({0, 0, 1});
    EXPECT_THAT(child.worldPosition(), IsAt(0, 0, 1));

    // The quarter turn swings the child's local +z onto +x and the scale doubles its distance: 10
    // + 2 = 12.
    parent.setTransform({{10, 0, 0}, {0, 90, 0}, Vec3(2)});
    EXPECT_THAT(child.worldPosition(), IsAt(12, 0, 0));
    // The pitch works in the parent's own axes, so forward tips down to -y. About the world's x
    // axis the child would have stayed at (12, 0, 0).
    parent.rotate({90, 0, 0});
    EXPECT_THAT(child.worldPosition(), IsAt(10, -2, 0));

    root.addChildInPlace(child.shared_from_this());
    EXPECT_THAT(child.position(), IsAt(10, -2, 0));
    EXPECT_THAT(child.forward(), IsAt(0, -1, 0));
    child.lookAt({7, -2, 4});
    EXPECT_THAT(child.forward(), IsAt(-0.6f, 0, 0.8f));
}

TEST_F(SceneTest, NodesAreFoundByPathAndCannotHoldTheirAncestors) {
    Node& leaf = root.addChild("map").addChild("terrain").addChild("chunk");
    EXPECT_EQ(root.find("map/terrain/chunk"), &leaf);
    EXPECT_EQ(root.findBelow("chunk"), &leaf);
    EXPECT_EQ(root.find("chunk"), nullptr);
    EXPECT_THROW(root.find("map")->setParent(leaf), std::logic_error);
}

TEST_F(SceneTest, ComponentsHearOfTheirAncestorsAndOutliveDestructionByAFrame) {
    std::vector<std::string> diary;
    Node& parent = root.addChild("parent");
    const std::weak_ptr<Node> child = parent.addChild("child").shared_from_this();
    child.lock()->add<Witness>(diary);
    parent.setActive(false);
    parent.setActive(true);
    parent.destroy();

    EXPECT_THAT(diary, ElementsAre("on child", "off child", "on child", "off child", "gone child"));
    // The tree drops the branch at once, but the node itself lives on until the next step.
    EXPECT_TRUE(root.children().empty());
    EXPECT_TRUE(child.lock()->destroyed());
    app.step();
    EXPECT_TRUE(child.expired());
}

// The list kept from one call to the next must be the one that a fresh walk of the tree finds, after each
// kind of change, and in the tree's order.
TEST_F(SceneTest, TheRunningComponentsKeptForARootFollowEveryChangeOfTheTree) {
    Node& west = root.addChild("west");
    Node& east = root.addChild("east");
    Component& first = west.add<Component>();
    Component& second = east.add<Component>();
    RunningComponents kept;
    const auto names = [&] {
        std::vector<std::string> found;
        for (const Component* component : kept.of(root)) found.push_back(component->node().name);
        std::vector<Component*> fresh;
        root.collectRunning(fresh);
        EXPECT_EQ(kept.of(root), fresh);
        return found;
    };
    EXPECT_THAT(names(), ElementsAre("west", "east"));

    Node& north = west.addChild("north");
    north.add<Component>();
    EXPECT_THAT(names(), ElementsAre("west", "north", "east"));
    east.addChild(north.shared_from_this());
    EXPECT_THAT(names(), ElementsAre("west", "east", "north"));
    east.setActive(false);
    EXPECT_THAT(names(), ElementsAre("west"));
    east.setActive(true);
    first.setEnabled(false);
    EXPECT_THAT(names(), ElementsAre("east", "north"));
    // Disabling a component silences that one alone, so north keeps running, whereas deactivating
    // east above silenced its whole branch.
    second.setEnabled(false);
    first.setEnabled(true);
    EXPECT_THAT(names(), ElementsAre("west", "north"));
    west.destroy();
    EXPECT_THAT(names(), ElementsAre("north"));
    {
        // This root dies with the block, and the same keeper must then answer for the first root
        // again.
        const NodePtr other = Node::create("other");
        other->add<Component>();
        EXPECT_EQ(kept.of(*other).size(), 1u);
    }
    EXPECT_THAT(names(), ElementsAre("north"));
}

TEST_F(SceneTest, CameraProjectsBothWaysAndPicksTheNearestBoxOfALayer) {
    Node& rig = root.addChild("camera");
    rig.setTransform({{0, 10, 0}, {90, 0, 0}});
    Camera& camera = rig.add<Camera>();
    camera.fieldOfView = 90;
    // Looking down from height 10 with 90 degrees of view, the screen covers 20 to each side and
    // 10 up and down at ground level. So x is 100 + 100 * 10/20 = 150 and y, counted upwards, is
    // 50 + 50 * 5/10 = 75.
    EXPECT_THAT(camera.worldToScreen({10, 0, 5}), IsAt(150, 75, 10));
    EXPECT_THAT(camera.screenToWorld({150, 75, 10}), IsAt(10, 0, 5));
    EXPECT_TRUE(camera.sees(Bounds::around({20.4f, 0, 0}, Vec3(1))));
    EXPECT_FALSE(camera.sees(Bounds::around({23, 0, 0}, Vec3(1))));
    EXPECT_FALSE(camera.sees(Bounds::around({0, 12, 0}, Vec3(1))));

    Node& ground = root.addChild("ground");
    ground.layer = layerNamed("GROUND");
    ground.setScale({100, 2, 100});
    // The node's scale applies to the offset too: centre at -1, height 2, so the top lies at 0.
    ground.add<BoxCollider>(Vec3(1), Vec3(0, -0.5f, 0));
    Node& lid = root.addChild("lid");
    lid.add<BoxCollider>(Vec3(100, 10, 100));
    const Ray ray = camera.rayThrough({150, 75});
    EXPECT_EQ(raycast(root, ray, 100)->node, &lid);
    EXPECT_THAT(raycast(root, ray, 100, layerMask({"GROUND"}))->point, IsAt(10, 0, 5));
    // The ground point is sqrt(100 + 100 + 25) = 15 from the camera, out of reach for 10.
    EXPECT_FALSE(raycast(root, ray, 10, layerMask({"GROUND"})));
}

TEST_F(SceneTest, ParticlesPlayUntilTheLastOfAnyChildSystemDies) {
    Node& fire = root.addChild("fire");
    auto& flames = fire.add<ParticleSystem>(ParticleSettings{.duration = 1, .rate = 8, .lifetime = 1});
    auto& smoke = fire.addChild("smoke").add<ParticleSystem>(
        ParticleSettings{.bursts = {{0, 50}}, .maxParticles = 20, .lifetime = 3});
    EXPECT_TRUE(flames.isStopped());

    flames.play();
    app.step(0.5f);
    EXPECT_EQ(flames.particleCount(), 4u);
    EXPECT_EQ(smoke.particleCount(), 20u);
    app.stepFor(2);
    EXPECT_EQ(flames.particleCount(), 0u);
    // At 2.5 seconds the last flame, born by 1, is dead, but the smoke burst lives for 3. A system
    // counts as playing while a child system still has particles.
    EXPECT_TRUE(flames.isPlaying());
    app.stepFor(1.1f);
    EXPECT_TRUE(flames.isStopped());

    flames.play();
    app.step(0.5f);
    fire.setActive(false);
    EXPECT_EQ(smoke.particleCount(), 0u);
}

TEST_F(SceneTest, ATrailForgetsOldPoints) {
    Node& arrow = root.addChild("arrow");
    const auto& trail = arrow.add<Trail>(RibbonStyle{}, 0.25f);
    for (int i = 0; i < 10; ++i) {
        arrow.setPosition({i, 0, 0});
        app.step(0.1f);
    }
    // Points aged 0, 0.1 and 0.2 seconds remain, while the one aged 0.3 exceeds the limit of 0.25.
    EXPECT_EQ(trail.pointCount(), 3u);
}

TEST_F(SceneTest, TweensEndExactlyAndANameReplacesItsTween) {
    std::vector<float> awaited;
    std::vector<float> rocking;
    tasks::start([&] { tween(0.6f, Ease::Linear, [&](float t) { awaited.push_back(std::round(t * 12)); }); });
    auto& tweener = root.add<Tweener>();
    tweener.start("rock", {}, [](float t) { EXPECT_EQ(t, 0) << "a replaced tween went on"; });
    tweener.start("rock", {0.5f, Ease::InQuad, Repeat::PingPong}, [&](float t) { rocking.push_back(t); });
    for (int i = 0; i < 5; ++i) app.step(0.25f);

    // Progress is 0.25/0.6 = 5/12 per step, and the third step, at 0.75 seconds, is cut to exactly
    // 1.
    EXPECT_THAT(awaited, ElementsAre(0, 5, 10, 12));
    // Half way gives 0.5 squared = 0.25. After reaching 1 the tween runs back through the same
    // values, then starts out again.
    EXPECT_THAT(rocking, ElementsAre(0, 0.25f, 1, 0.25f, 0, 0.25f));
}

}  // namespace
