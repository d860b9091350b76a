/*
 * Builds what the map's effects need in two steps. On creation the templates are registered, the
 * pool and the tile indicators get child nodes on layers of their own, and the clouds are added
 * but switched off. Init then adds the animations and turns the clouds on if the preference
 * allows, so animations() must not be called before it. Two static checks tell callers whether an
 * effect may be shown now.
 */
#include "map3d/effects/big_map_effect.h"

#include "base/preference.h"
#include "base/random.h"
#include "map3d/camera/camera3d.h"
#include "map3d/effects/battle_effects.h"
#include "map3d/effects/clouds.h"
#include "map3d/effects/view_effects.h"
#include "map3d/map_style.h"
#include "map3d/view/map_view.h"
#include "services/device/device_helper.h"

using namespace engine;

namespace {

/// An army shows at most this many figures.
constexpr int kMostFigures = 44;

std::vector<Vec3> factorsBetween(Vec3 least, Vec3 most) {
    Random& random = Rng::cosmetic();
    std::vector<Vec3> factors;
    for (int i = 0; i < kMostFigures; ++i) {
        const float x = random.range(least.x, most.x);
        // Only x and z are random: each figure's height factor is least.y, and most.y is not read.
        factors.emplace_back(x, least.y, random.range(least.z, most.z));
    }
    return factors;
}

}  // namespace

void BigMapEffect::onCreate() {
    Inst = this;
    registerViewEffects();
    registerBattleEffects();
    Node& effects = node().addChild("effect_root");
    effects.layer = layerNamed(MapLayers::kEffect);
    m_pool.emplace(effects);
    Node& cells = node().addChild("ind_root");
    cells.layer = layerNamed(MapLayers::kIndicator);
    m_indicators = &cells.add<Indicators>();
    m_clouds = &node().add<Clouds>();
    EnableCloud(false);
    m_lowMemory = DeviceHelper::lowmemorydelegate().connect([this] { m_pool->OnLowMemory(); });
    m_format_underattack_random = factorsBetween({1.f, 1.f, 1.f}, {1.4f, 1.f, 1.4f});
    m_format_moveing_random = factorsBetween({1.f, 0.f, 1.f}, {1.3f, 0.f, 1.2f});
}

void BigMapEffect::Init() {
    m_animations.emplace();
    m_clouds->Init();
    EnableCloud(Preference::NatureEvtEnable());
}

void BigMapEffect::EnableCloud(bool enable) { m_clouds->EnableCloud(enable); }

void BigMapEffect::onDestroy() {
    m_animations.reset();
    m_auraMarks.clear();
    m_lowMemory.reset();
    // A newer instance may have put itself in Inst by now, and must stay there.
    if (Inst == this) Inst = nullptr;
}

bool BigMapEffect::playEffectCheck() {
    return MapView3D::Instance && !MapView3D::Instance->isSummaryMode() &&
           Camera3D::Instance->cam().running();
}

bool BigMapEffect::isVisible(GridXY xy) { return playEffectCheck() && MapView3D::Instance->isVisible(xy); }
