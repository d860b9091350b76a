/*
 * Builds scene nodes from a model's parts, or joins the parts into one mesh, placing each by its
 * pivot.
 */
#include "engine/model/model.h"

#include "engine/scene/mesh_renderer.h"

namespace engine {

const MaterialPtr& defaultModelMaterial() {
    static const MaterialPtr material = makeMaterial("model");
    return material;
}

NodePtr Model::instantiate(std::string name, const MaterialPtr& material) const {
    NodePtr root = Node::create(std::move(name));
    std::vector<Node*> nodes;
    for (const ModelPart& part : parts) {
        // Works because a parent comes before its children, and `nodes` runs parallel to `parts`.
        Node& node = (part.parent ? *nodes[*part.parent] : *root).addChild(part.name);
        // A node's position is relative to its parent: a pivot at height 5 under one at 3 gives 2.
        node.setPosition(part.parent ? part.pivot - parts[*part.parent].pivot : part.pivot);
        if (part.mesh) node.add<MeshRenderer>(part.mesh, material ? material : defaultModelMaterial());
        nodes.push_back(&node);
    }
    if (clips && !clips->empty()) root->add<ClipPlayer>(clips);
    return root;
}

MeshData Model::merged() const {
    MeshData whole;
    for (const ModelPart& part : parts) {
        if (part.mesh) whole.append(part.mesh->data(), Transform{.position = part.pivot}.matrix());
    }
    return whole;
}

}  // namespace engine
