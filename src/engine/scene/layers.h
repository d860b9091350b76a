// Named layers, by which a camera or a ray chooses among nodes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The number of a layer, given out when its name is first asked for. Throws beyond 31 names.
int layerNamed(std::string_view name);

LayerMask layerMask(std::initializer_list<std::string_view> names);

constexpr bool hasLayer(LayerMask mask, int layer) { return (mask >> layer & 1u) != 0; }

}  // namespace engine
