// Keeps an army with orders for an area out of third areas, and on its own side of a gate or harbour.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"

namespace AIHelper {

class AreaFilter {
public:
    explicit AreaFilter(const DataArmy& army);

    /// Removes the tiles that the army is to keep off.
    void filterTestXyList(std::vector<GridXY>& tiles) const;

private:
    struct Areas {
        int home;
        int target;
    };

    std::optional<Areas> m_areas;  // none for other orders
    std::span<const GridXY> m_farSide;
};

}  // namespace AIHelper
