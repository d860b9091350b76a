#include "map3d/view/markers.h"

#include "engine/app/pace.h"
#include "engine/effects/decal.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "map3d/map_geometry.h"

using namespace engine;

namespace {

constexpr float kLowest = 1.f;
constexpr float kHighest = 1.5f;
constexpr float kSpin = 100.f;  // degrees a second

}  // namespace

void ViewPointer::pointAt(GridXY xy) {
    node().setActive(xy != GridXY::Invalid);
    if (node().active()) node().setPosition(GridToGPos(xy, std::max(node().position().y, kLowest)));
}

// By the seconds since the scene was loaded, as the clock's last step has them, so that the pointer moves on
// the same frames as the flags and the dust while the screen stands still, even a frame without a fixed step.
void ViewPointer::lateUpdate(float /*seconds*/) {
    const float time = pace::time();
    const Vec3 position = node().position();
    node().setPosition(
        {position.x, std::lerp(kLowest, kHighest, std::abs(std::sin(2.f * time))), position.z});
    node().setRotation({0.f, std::fmod(kSpin * time, 360.f), 0.f});
}

void ViewMystery::setEnable(bool lit) {
    m_enable = lit;
    ParticleSystem& sparks = node().getOrAdd<ParticleSystem>();
    lit ? sparks.play() : sparks.stop();
    if (Decal* glow = node().get<Decal>()) glow->setEnabled(lit);
}
