// How a command asks the player for an entry of a menu, or for a tile.
#pragma once

#include "ports/controls.h"

class MapControls : public ports::ControlsPort {
public:
    const ui_dynmenu_cell* pickFromMenu(const Menu& menu, ports::MenuStyle style,
                                        std::span<const GridXY> inSight) override;
    std::optional<GridXY> pickTile(std::span<const GridXY> tiles, INDICATORTYPE type,
                                   ports::TilePick accepts) override;
    void quitBigMap() override;
};
