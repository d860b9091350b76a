// The big map's effect player: the pool, the tile indicators, and the gate that every animation asks first.
#pragma once

#include "engine/core/signal.h"
#include "map3d/effects/effect_pool.h"
#include "map3d/effects/indicators.h"

class BigMapEffect : public engine::Component {
public:
    static inline BigMapEffect* Inst = nullptr;

    EffectPool& pool() { return *m_pool; }
    Indicators& indicators() { return *m_indicators; }

    /// Effects play on the terrain, not in summary mode or behind a duel.
    static bool playEffectCheck();
    static bool isVisible(GridXY xy);

private:
    void onCreate() override;
    void onDestroy() override;

    std::optional<EffectPool> m_pool;
    Indicators* m_indicators = nullptr;
    engine::Connection m_lowMemory;
};
