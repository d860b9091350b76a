// The big map's effect player: the pool, the tile indicators, the animations, and the gate that they ask.
#pragma once

#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "map3d/effects/animations.h"
#include "map3d/effects/effect_pool.h"
#include "map3d/effects/indicators.h"

class Clouds;

class BigMapEffect : public engine::Component {
public:
    static inline BigMapEffect* Inst = nullptr;

    /// Once the map view is ready. From here on the game's effects are shown.
    void Init();
    void EnableCloud(bool enable);

    MapAnimations& animations() { return *m_animations; }
    std::vector<Lent>& auraMarks() { return m_auraMarks; }
    EffectPool& pool() { return *m_pool; }
    Indicators& indicators() { return *m_indicators; }

    /// What a hit and a march multiply the places of an army's figures by across the ground, figure by
    /// figure, their heights kept; drawn once, so that every hit scatters the ranks alike.
    std::span<const engine::Vec3> underAttackFactors() const { return m_format_underattack_random; }
    std::span<const engine::Vec3> movingFactors() const { return m_format_moveing_random; }

    /// Effects play on the terrain, not in summary mode or behind a duel.
    static bool playEffectCheck();
    static bool isVisible(GridXY xy);

private:
    void onCreate() override;
    void onDestroy() override;

    std::optional<EffectPool> m_pool;
    Indicators* m_indicators = nullptr;
    Clouds* m_clouds = nullptr;
    std::optional<MapAnimations> m_animations;
    std::vector<Lent> m_auraMarks;
    engine::Connection m_lowMemory;
    std::vector<engine::Vec3> m_format_underattack_random;
    std::vector<engine::Vec3> m_format_moveing_random;
};
