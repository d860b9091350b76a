// Boxes that rays can hit: how a point on the screen finds a node.
#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A box in the node's own space.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1.f), Vec3 boxCenter = Vec3(0.f))
        : size(boxSize), center(boxCenter) {}

    Vec3 size;
    Vec3 center;
};

struct RayHit {
    Node* node;
    Vec3 point;
    float distance;
};

/// The nearest running collider at or below `root`, on one of the layers and within reach.
std::optional<RayHit> raycast(const Node& root, const Ray& ray, float reach, LayerMask layers = kAllLayers);

}  // namespace engine
