// Treatments of a camera's finished picture. Each goes on the camera's node and works while it is enabled.
#pragma once

#include "engine/gfx/render_target.h"
#include "engine/scene/component.h"

class PostEffectBase : public engine::Component {
protected:
    virtual void render(engine::RenderTarget& source, engine::RenderTarget& destination) = 0;
    /// Whether one picture serves until the camera moves.
    virtual bool freezes() const { return false; }

private:
    void onEnable() override;
    void onDisable() override;
};

/// The soft backdrop of a dialog, paid for once.
class CamBlur : public PostEffectBase {
public:
    int FastFilter = 2;  // how often the picture is halved before it is blurred

private:
    void render(engine::RenderTarget& source, engine::RenderTarget& destination) override;
    bool freezes() const override { return true; }
};

/// Blurs, inks the edges, and evens the rest out into washes.
class ChineseInkPostEffect : public PostEffectBase {
public:
    int downSample = 1;  // the work is done on a picture halved so often
    int samplerScale = 1;
    int count = 1;  // of blurs
    float edgeWidth = 3.f;
    float sensitive = 0.35f;
    int paintFactor = 4;
    engine::TexturePtr noiseTexture;  // makes the outlines waver

private:
    void onCreate() override;
    void render(engine::RenderTarget& source, engine::RenderTarget& destination) override;
};
