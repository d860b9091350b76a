// The lasting effects that views wear: shadows, dust, flames on buildings, state marks and reward markers.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"
#include "map3d/effects/pool_items.h"

/// The flames on one tile of a facility.
class EfSheshiFire : public engine::Component {
public:
    /// From 0, a smoulder, to 1, a blaze.
    void setFireLeve(float level);
    /// Waits for the flames to die down.
    void stop();
    void show(bool shown);

private:
    void onEnable() override { show(true); }
};

/// A round shadow that is soft at its rim, for a decal.
const engine::TexturePtr& softShadow();

/// The character on the seal of the state mark CONFUSE or LIE, in the player's script.
char32_t stateSealOf(POOLITEM mark);

/// Registers their templates with the prefab manager.
void registerViewEffects();
