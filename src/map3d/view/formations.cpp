/*
 * Scales a formation's list of number pairs to the grid and sorts the places by distance from the
 * centre; a format without a record gives none.
 */
#include "map3d/view/formations.h"

#include <algorithm>

#include "map3d/map_geometry.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"

using namespace engine;

std::vector<Vec3> getArmyFormat(CONST::ARMYFORMAT format) {
    constexpr float kSpread = GridSize * 0.8f;
    constexpr float kFootHeight = 0.13f;
    std::vector<Vec3> places;
    if (const FormatInfo* info = Datacenter::getFormatInfo(format)) {
        // An unpaired last number is dropped: five numbers give two places.
        for (std::size_t i = 0; i + 1 < info->format.size(); i += 2) {
            places.emplace_back(info->format[i] * kSpread, kFootHeight, info->format[i + 1] * kSpread);
        }
    }
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return glm::length(place); });
    return places;
}
