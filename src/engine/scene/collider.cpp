/*
 * Tests a ray against the running box colliders below a root, each in its node's own space, and
 * keeps the nearest hit.
 */
#include "engine/scene/collider.h"

#include <vector>

#include "engine/scene/node.h"

namespace engine {

std::optional<RayHit> raycast(const Node& root, const Ray& ray, float reach, LayerMask layers) {
    std::vector<Component*> running;
    root.collectRunning(running);

    std::optional<RayHit> nearest;
    for (const Component* component : running) {
        Node& node = component->node();
        const auto* box =
            hasLayer(layers, node.layer) ? dynamic_cast<const BoxCollider*>(component) : nullptr;
        if (!box) continue;
        // The direction keeps its stretch, so distances along both rays agree.
        const Vec3 origin = node.toLocal(ray.origin);
        // In a node scaled by 2, a box 10 away is 5 away locally, but the direction is halved too,
        // so both give 10.
        const Ray local{origin, node.toLocal(ray.at(1.f)) - origin};
        const std::optional<float> distance = Bounds::around(box->center, box->size).hitBy(local);
        // The limit shrinks from `reach` to the best hit so far; on a tie the later collider wins.
        if (distance && *distance <= (nearest ? nearest->distance : reach)) {
            nearest = RayHit{&node, ray.at(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace engine
