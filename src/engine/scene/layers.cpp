/*
 * Gives layer names their numbers in order of first use, and builds masks from them.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int layerNamed(std::string_view name) {
    static std::vector<std::string> names{"DEFAULT"};
    // An unknown name yields the size of the list, which is the next free number.
    const auto layer = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // Names already known are still found when the list is full.
    if (layer == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}

LayerMask layerMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= LayerMask{1} << layerNamed(name);
    return mask;
}

}  // namespace engine
