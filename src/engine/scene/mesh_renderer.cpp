/*
 * Holds a mesh and a material, and hands them to the render list with the node's world matrix.
 */
#include "engine/scene/mesh_renderer.h"

#include <utility>

#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr look)
    : mesh(std::move(shape)), material(std::move(look)) {}

Material& MeshRenderer::ownMaterial() {
    // A shared material is copied before it is handed out, so changes do not show on its other
    // holders.
    if (!material) material = makeMaterial("unlit");
    else if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

void MeshRenderer::draw(RenderList& list) const {
    if (mesh && material) list.addMesh(*mesh, *material, {node().worldMatrix(), tint, detail});
}

}  // namespace engine
