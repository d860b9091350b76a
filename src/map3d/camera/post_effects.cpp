/*
 * Fills the camera's post-effect slot while a component is enabled, and supplies two treatments to
 * run there. Enabling installs a callback that leads to the subclass's render, and disabling
 * empties the slot again. One treatment is a single blur call; the other chains its passes through
 * two temporary targets and writes the destination only in the last one.
 */
#include "map3d/camera/post_effects.h"

#include "engine/render/material.h"
#include "engine/render/passes.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr const char* kEdgeShader = "RUVA/inkEdge";
constexpr const char* kPaintShader = "RUVA/inkPaint";

// At a width of 3, the noise varies the reach between 0.75 and 1.5 texels. With _Sensitive at
// 0.35, a colour change below 0.175 gets no ink and one above 0.7 gets the full 80 percent, so a
// larger value draws fewer lines. It must stay above zero, because smoothstep needs two distinct
// edges.
constexpr const char* kEdgeFragment = R"(
uniform sampler2D _MainTex, _NoiseTex;
uniform float _EdgeWidth, _Sensitive;
in vec2 v_uv;
void main() {
    vec2 reach = 0.5 * _EdgeWidth * (0.5 + 0.5 * texture(_NoiseTex, v_uv).r) / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(reach.x, -reach.y);
    float change = length(texture(_MainTex, v_uv + reach).rgb - texture(_MainTex, v_uv - reach).rgb)
                 + length(texture(_MainTex, v_uv + across).rgb - texture(_MainTex, v_uv - across).rgb);
    float edge = smoothstep(_Sensitive * 0.5, _Sensitive * 2.0, change);
    o_color = vec4(mix(texture(_MainTex, v_uv).rgb, vec3(0.14, 0.11, 0.09), edge * 0.8), 1.0);
})";

// Of the four quarters around a pixel, the calmest gives it its colour.
constexpr const char* kPaintFragment = R"(
uniform sampler2D _MainTex;
uniform int _PaintFactor;
in vec2 v_uv;
void main() {
    vec2 reach = 0.25 * float(_PaintFactor) / vec2(textureSize(_MainTex, 0));
    vec3 here = texture(_MainTex, v_uv).rgb;
    vec3 best = here;
    float least = 9.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        vec3 there = texture(_MainTex, v_uv + reach * (vec2(quarter & 1, quarter >> 1) * 2.0 - 1.0)).rgb;
        float unrest = distance(here, there);
        if (unrest < least) { least = unrest; best = there; }
    }
    o_color = vec4(mix(here, best, 0.5), 1.0);
})";

}  // namespace

void PostEffectBase::onEnable() {
    Camera& camera = node().getOrAdd<Camera>();
    // The callback holds a bare pointer to this component, so it must be cleared before the
    // component goes.
    camera.postEffect = [this](RenderTarget& source, RenderTarget& destination) {
        render(source, destination);
    };
    camera.still = freezes();
}

void PostEffectBase::onDisable() {
    Camera& camera = node().getOrAdd<Camera>();
    camera.postEffect = nullptr;
    camera.still = false;
}

void CamBlur::render(RenderTarget& source, RenderTarget& destination) {
    blur(source, destination, FastFilter);
}

void ChineseInkPostEffect::onCreate() {
    defineShader(kEdgeShader, {.fragment = kEdgeFragment});
    defineShader(kPaintShader, {.fragment = kPaintFragment});
}

void ChineseInkPostEffect::render(RenderTarget& source, RenderTarget& destination) {
    // A source of 1920 by 1080 with downSample 1 gives 960 by 540. The shift must leave at least
    // one pixel each way, since the step below divides by this size.
    const RenderTargetPtr blurred = RenderTarget::temporary(source.size() >> downSample);
    const RenderTargetPtr scratch = RenderTarget::temporary(blurred->size());
    source.copyTo(*blurred);

    const Vec2 step = static_cast<float>(samplerScale) / Vec2(blurred->size());
    Material pass("blur");
    // A pass can't read the target it writes, so the vertical half goes to scratch and the
    // horizontal half comes back. The result thus ends in blurred for any count, and a count of
    // zero leaves the plain reduced copy.
    for (int i = 0; i < count; ++i) {
        pass.set("_Step", Vec4(0.f, step.y, 0.f, 0.f));
        drawPass(pass, *scratch, blurred->texture().get());
        pass.set("_Step", Vec4(step.x, 0.f, 0.f, 0.f));
        drawPass(pass, *blurred, scratch->texture().get());
    }
    pass.setShader(kEdgeShader);
    pass.set("_NoiseTex", noiseTexture);
    pass.set("_EdgeWidth", edgeWidth);
    pass.set("_Sensitive", sensitive);
    drawPass(pass, *scratch, blurred->texture().get());

    pass.setShader(kPaintShader);
    // A factor of 4 puts the four diagonal samples one texel of the reduced picture away.
    pass.set("_PaintFactor", paintFactor);
    drawPass(pass, destination, scratch->texture().get());
}
