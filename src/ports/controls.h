// The player's hand on the big map: picking from a command menu, and picking a tile. Every call waits.
#pragma once

#include <optional>
#include <span>

#include "ports/map.h"
#include "ports/menu.h"

namespace ports {

enum class MenuStyle {
    /// Two levels. A touch outside dismisses it.
    Popup,
    /// Two levels. Only the cancel button dismisses it, and a press on its first level closes the highlight.
    ArmyOrder,
    /// One level, on which any entry is a choice. A touch outside dismisses it.
    Flat,
};

/// Any takes every tile; Elsewhere too, for an army that cannot stay where it stands, as one marching out of
/// a building.
enum class TilePick { Highlighted, Any, Elsewhere };

class ControlsPort {
public:
    virtual ~ControlsPort() = default;

    /// The entry of `menu` that was chosen, or null; the menu's panels are closed again. With two levels, a
    /// `runnable` entry is a choice, and any other opens its `l2`, if it has one, and the menu stays. The
    /// tiles `inSight`, of what the menu is about, are kept in view beside it.
    virtual const ui_dynmenu_cell* pickFromMenu(const Menu& menu, MenuStyle style,
                                                std::span<const GridXY> inSight = {}) = 0;

    /// Highlights the tiles and offers the cancel button until a tile that `accepts` allows is tapped, then
    /// closes both. Nothing when the player cancelled.
    virtual std::optional<GridXY> pickTile(std::span<const GridXY> tiles, INDICATORTYPE type,
                                           TilePick accepts) = 0;

    /// Before a change of scene: releases the scenario's script and all else that refers to the running
    /// game, which may then be replaced. The calling task goes on.
    virtual void quitBigMap() = 0;
};

ControlsPort& controls();

}  // namespace ports
