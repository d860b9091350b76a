// A hero's figure in a debate. It goes on the model's node; the glow of power is the particle system below
// it.
#pragma once

#include "engine/scene/component.h"
#include "state/records/fwd.h"

enum class SZ_HERO_ANIMATION { IDLE, HELLO, UNDERATTACK, DEAD };

class ViewHeroSZ : public engine::Component {
public:
    /// Robes him in his force's colour, or in grey.
    void init(const DataHero& hero);
    /// Waits for the length of the pose.
    void play(SZ_HERO_ANIMATION pose);
    void showPow(bool on);
};
