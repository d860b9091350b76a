// Highlights on the tiles that the player may pick, and the record of which one he tapped.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "ports/map.h"

class Indicators : public engine::Component {
public:
    static constexpr int kNone = -1;

    /// Tints the terrain itself; otherwise a pulsing cell lies over each tile. Change it only while closed.
    bool m_indicator_shader_mode = true;

    int SelectedIndicatorIdx = kNone;  // in the list shown
    std::optional<GridXY> SelectdXy;   // the last tap, in the list or not

    /// The last `l2` tiles are of the second level. On the terrain, earlier lists stay until the close.
    void showIndicator(std::span<const GridXY> list, engine::Color color, int l2 = 0);
    void showIndicator(std::span<const GridXY> list, INDICATORTYPE type, int l2 = 0);
    void showSheshiRange(const DataSheshi& sheshi, INDICATORTYPE type);
    /// Gives the index of the tile that was tapped, or `kNone`.
    int closeIndicator();

    void fixedUpdate(float seconds) override;
    void draw(engine::RenderList& list) const override;

private:
    void OnGridClick(GridXY xy);

    std::vector<GridXY> m_indicator_list_main;
    std::vector<GridXY> m_tinted;
    int m_l2_indicator_num = 0;
    engine::Color m_color;
    float m_pulse = 0.f;  // 0 at full strength, 1 at the faintest
    engine::Connection m_tapHook;
};
