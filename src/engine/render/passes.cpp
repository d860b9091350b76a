/*
 * Fills whole targets with a material's colour, and blurs a picture by shrinking it, smoothing it
 * along x and then along y at the small size, and copying it out.
 */
#include "engine/render/passes.h"

#include "engine/render/render_list.h"

namespace engine {

void drawPass(const Material& material, RenderTarget& destination, Texture* source) {
    destination.bind();
    material.apply({}, source);
    // Set after the material's own apply, so that this state is the one in force for the draw.
    gl::apply({.blend = gl::Blend::Opaque});

    Instance wholeTarget;
    wholeTarget.model[0].x = wholeTarget.model[1].y = 2.f;
    Mesh& quad = *Mesh::quad();
    quad.buffer().drawInstances<Instance>(0, quad.indexCount(), {&wholeTarget, 1});
}

void blur(RenderTarget& source, RenderTarget& destination, int halvings) {
    // With 2 halvings an 800 wide source becomes 400 here and 200 in the loop's single turn; with
    // 0 or less it stays 800.
    RenderTargetPtr small = RenderTarget::temporary(halvings > 0 ? source.size() / 2 : source.size());
    source.copyTo(*small);
    for (int i = 1; i < halvings; ++i) {
        const RenderTargetPtr smaller = RenderTarget::temporary(small->size() / 2);
        small->copyTo(*smaller);
        small = smaller;
    }

    // A pass cannot read the texture it draws into, so the two directions go to `scratch` and
    // back.
    const RenderTargetPtr scratch = RenderTarget::temporary(small->size());
    const Vec2 texel = 1.f / Vec2(small->size());
    Material material("blur");
    material.set("_Step", Vec4(texel.x, 0.f, 0.f, 0.f));
    drawPass(material, *scratch, small->texture().get());
    material.set("_Step", Vec4(0.f, texel.y, 0.f, 0.f));
    drawPass(material, *small, scratch->texture().get());
    small->copyTo(destination);
}

}  // namespace engine
