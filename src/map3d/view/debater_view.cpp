/*
 * Dresses a debater's model and drives its clips and its glow. The parts are looked up in the
 * node's tree at each call, and a model that lacks one skips that step.
 */
#include "map3d/view/debater_view.h"

#include "base/tasks.h"
#include "engine/anim/clip.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/mesh_renderer.h"
#include "map3d/map_style.h"
#include "state/records/hero.h"

using namespace engine;

namespace {

std::string_view clipOf(SZ_HERO_ANIMATION pose) {
    switch (pose) {
        case SZ_HERO_ANIMATION::HELLO: return "hello";
        case SZ_HERO_ANIMATION::UNDERATTACK: return "underattack";
        case SZ_HERO_ANIMATION::DEAD: return "dead";
        default: return "idle";
    }
}

}  // namespace

void ViewHeroSZ::init(const DataHero& hero) {
    const MaterialPtr robes = makeMaterial("model");
    robes->set("_Color", MapStyle::colorOf(hero.group, {0.5f, 0.5f, 0.5f}));
    // One material is shared by all the parts, so a later change to it would recolour the whole
    // figure.
    for (MeshRenderer* part : node().all<MeshRenderer>()) part->material = robes;
    if (Node* beard = node().findBelow("beard")) beard->setActive(hero.Male());
}

void ViewHeroSZ::play(SZ_HERO_ANIMATION pose) {
    ClipPlayer* player = node().first<ClipPlayer>();
    // The delay holds up the calling task; without a player, or if the clip does not start, play
    // returns at once.
    if (player && player->play(clipOf(pose))) tasks::delay(player->length(clipOf(pose)));
}

void ViewHeroSZ::showPow(bool on) {
    if (ParticleSystem* glow = node().first<ParticleSystem>()) on ? glow->play() : glow->stop();
}
