/*
 * Checks where ZTween::move leaves a node, how high it lifts it and which progress it reports. A
 * move without time is called directly, while the timed ones run as tasks, driven by tasks::run or
 * frame by frame.
 */
#include "map3d/effects/movers.h"

#include <gmock/gmock.h>

#include "base/tasks.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

TEST(Movers, AMoveWithoutTimeArrivesAtOnceAndReportsItsStartAndEnd) {
    const NodePtr node = Node::create();
    std::vector<float> progress;
    ZTween::move(*node, {1.f, 2.f, 3.f}, 0.f, 2.f, [&](float p) { progress.push_back(p); });
    EXPECT_THAT(progress, ElementsAre(0.f, 1.f));
    EXPECT_EQ(node->position(), Vec3(1.f, 2.f, 3.f));
}

TEST(Movers, AMoveRisesByItsHeightHalfWay) {
    const NodePtr node = Node::create();
    float highest = 0.f;
    tasks::run([&] {
        ZTween::move(*node, {4.f, 0.f, 0.f}, 1.f, 2.f,
                     [&](float) { highest = std::max(highest, node->position().y); });
    });
    EXPECT_NEAR(highest, 2.f, 0.01f);
    EXPECT_EQ(node->position(), Vec3(4.f, 0.f, 0.f));
}

TEST(Movers, AMoveStepsBeforeEachFrameAndReportsTheStepPastItsEnd) {
    const NodePtr node = Node::create();
    std::vector<float> progress;
    // The move takes its first step as soon as it starts, with the length of this frame: 9 * 0.25
    // / 0.9 = 2.5.
    tasks::runFrame(0.25f);
    const tasks::Task move = tasks::start(
        [&] { ZTween::move(*node, {9.f, 0.f, 0.f}, 0.9f, 0.f, [&](float p) { progress.push_back(p); }); });
    EXPECT_FLOAT_EQ(node->position().x, 2.5f);  // already a quarter of a second along
    while (!move.done()) tasks::runFrame(0.25f);

    constexpr float kNear = 1e-4f;
    // The fourth step, at 1.0 of 0.9 seconds, is reported unclamped as about 1.11 before the
    // closing 1, and the node still ends exactly on its target.
    EXPECT_THAT(progress, ElementsAre(0.f, FloatNear(0.25f / 0.9f, kNear), FloatNear(0.5f / 0.9f, kNear),
                                      FloatNear(0.75f / 0.9f, kNear), FloatNear(1.f / 0.9f, kNear), 1.f));
    EXPECT_EQ(node->position(), Vec3(9.f, 0.f, 0.f));
}

}  // namespace
