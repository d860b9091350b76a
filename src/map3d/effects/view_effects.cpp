/*
 * Builds the node templates of lasting map effects in code and registers them with the prefab
 * manager under the names that templateOf gives. kTemplates pairs each kind with a function that
 * fills an empty node with particle systems, decals, sprites and components, and that function
 * runs when the manager calls the registered factory. A building's fire is then steered through
 * EfSheshiFire, which finds the smoke by searching its node, so the shape of the tree built here
 * and that component must change together.
 */
#include "map3d/effects/view_effects.h"

#include "base/tasks.h"
#include "base/translate.h"
#include "base/unicode.h"
#include "engine/anim/tween.h"
#include "engine/effects/decal.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/effects/components.h"
#include "map3d/effects/pool_items.h"
#include "map3d/view/glyphs.h"
#include "map3d/view/markers.h"
#include "services/resources/prefab_manager.h"

using namespace engine;

namespace {

// Shared by the smoke's duration and the wait in EfSheshiFire::stop, so the two change as one.
constexpr float kFireFadeSeconds = 1.f;

void armyShadow(Node& node) { node.add<Decal>(softShadow()); }

void idleSmoke(Node& node) {
    const Color dust = Color::rgb(0xe2d2a8);
    node.add<ParticleSystem>(ParticleSettings{
        .looping = true,
        .playOnEnable = true,
        .rate = 1.5f,
        .maxParticles = 6,
        .radius = 0.7f,
        .spread = 50.f,
        .paced = true,
        .lifetime = {1.6f, 2.4f},
        .speed = {0.08f, 0.2f},
        .size = {0.6f, 0.9f},
        .sizeOverLife = {{0.f, 0.6f}, {1.f, 1.3f}},
        .colorOverLife = {
            {0.f, dust.withAlpha(0.f)}, {0.3f, dust.withAlpha(0.3f)}, {1.f, dust.withAlpha(0.f)}}});
}

void facilityFire(Node& node) {
    const Color soot = Color::rgb(0x3a332e);
    Node& smoke = node.addChild("smoke");
    smoke.setPosition({0.f, 0.6f, 0.f});
    // Lifetime and size are left out because setFireLeve sets them. At 2.5 puffs a second and at
    // most 6 seconds of life, about 15 are alive at once, just under the cap of 16; a higher rate
    // or longer life needs a higher cap.
    smoke.add<ParticleSystem>(ParticleSettings{
        .duration = kFireFadeSeconds,
        .looping = true,
        .rate = 2.5f,
        .maxParticles = 16,
        .radius = 0.35f,
        .paced = true,
        .speed = {0.35f, 0.55f},
        .acceleration = {0.1f, 0.f, 0.f},
        .sizeOverLife = {{0.f, 0.5f}, {1.f, 1.3f}},
        .colorOverLife = {
            {0.f, soot.withAlpha(0.f)}, {0.15f, soot.withAlpha(0.55f)}, {1.f, soot.withAlpha(0.f)}}});
    // A child of the smoke node, not of the root, so that show() switches smoke and flames
    // together.
    smoke.addChild("flames").add<ParticleSystem>(
        ParticleSettings{.looping = true,
                         .rate = 14.f,
                         .maxParticles = 16,
                         .radius = 0.45f,
                         .paced = true,
                         .lifetime = {0.5f, 0.8f},
                         .speed = {0.6f, 1.1f},
                         .size = {0.55f, 0.85f},
                         .sizeOverLife = {{0.f, 1.f}, {1.f, 0.25f}},
                         .colorOverLife = {{0.f, Color::rgb(0xffe08a)},
                                           {0.4f, Color::rgb(0xee7a1c)},
                                           {1.f, Color::rgb(0xb02a14).withAlpha(0.f)}}});
    node.add<EfSheshiFire>();
}

/// A character on a round seal, above the army's heads.
void stateSeal(Node& node, char32_t character, Color color) {
    Node& above = node.addChild("above");
    above.setPosition({0.f, 0.3f, 0.f});
    SpriteRenderer& seal =
        above.addChild("seal").add<SpriteRenderer>(makeSprite(Glyphs::seal(character, color)));
    seal.sprite->pixelsPerUnit = 70.f;
    seal.facesCamera = true;
    node.add<Tweener>();
    node.add<obj_effect_shake>();
}

void mystery(Node& node) {
    const Color gold = Color::rgb(0xffd659);
    // The colour starts and ends at zero alpha, so that sparks neither pop in nor vanish abruptly.
    node.add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .rate = 12.f,
                                              .maxParticles = 24,
                                              .radius = 0.55f,
                                              .spread = 4.f,
                                              .lifetime = {1.f, 1.6f},
                                              .speed = {0.6f, 1.f},
                                              .size = {0.2f, 0.42f},
                                              .colorOverLife = {{0.f, gold.withAlpha(0.f)},
                                                                {0.2f, Color::rgb(0xfff6d0)},
                                                                {0.6f, gold},
                                                                {1.f, gold.withAlpha(0.f)}}});
    node.add<Decal>(softDot()->texture, 0.9f).color = gold.withAlpha(0.8f);
    node.add<ViewMystery>();
}

// A plain function pointer suffices for build: the lambdas in the table capture nothing and so
// convert to it, which lets the table be constexpr.
struct Template {
    POOLITEM kind;
    void (*build)(Node&);
};
constexpr Template kTemplates[] = {
    {POOLITEM::SHADOW_ARMY, armyShadow},
    {POOLITEM::IDLE_SMOKE, idleSmoke},
    {POOLITEM::SHESHI_FIRE, facilityFire},
    {POOLITEM::CONFUSE,
     [](Node& node) { stateSeal(node, stateSealOf(POOLITEM::CONFUSE), Color::rgb(0x8a3a9a)); }},
    {POOLITEM::LIE, [](Node& node) { stateSeal(node, stateSealOf(POOLITEM::LIE), Color::rgb(0x2f5f86)); }},
    {POOLITEM::MYSTERY, mystery},
    {POOLITEM::SIEGE_BGM, [](Node& node) { node.add<EfSiegeBGM>(); }},
    {POOLITEM::VOICE, [](Node& node) { node.add<EfVoice>(); }},
};

Image shadowPicture() {
    constexpr int kSide = 32;
    Image picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixel centres to the range -1 to 1 and takes the distance from the middle:
            // column 0 gives -0.969, column 31 gives 0.969.
            const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
            // Full strength up to radius 0.45, fading to nothing at 0.97. The outermost pixels are
            // thus practically clear, and the decal shows no square edge.
            const float strength = 1.f - glm::smoothstep(0.45f, 0.97f, radius);
            picture.setPixel(x, y, toColor32(Color::rgb(0x241c18).withAlpha(0.32f * strength)));
        }
    }
    return picture;
}

}  // namespace

// Chinese and Japanese write the state's character, each in its own form, Korean its Hangul reading, and
// English a sign.
char32_t stateSealOf(POOLITEM mark) {
    // Looked up when a seal is built, not when its template is registered. Any mark other than
    // CONFUSE gets the text for LIE.
    const std::u32string written = Unicode::toUtf32(
        Translate::Str(mark == POOLITEM::CONFUSE ? "LABEL.ARMY_CONFUSED_SEAL" : "LABEL.ARMY_DECEIVED_SEAL"));
    // Converting to UTF-32 first makes the front element a whole code point, never a part of one.
    // An empty text gives a question mark.
    return written.empty() ? U'?' : written.front();
}

void EfSheshiFire::setFireLeve(float level) {
    level = clamp01(level);
    // The smoke is the particle system that the search must meet first; the flames hang below it.
    ParticleSystem& smoke = *node().first<ParticleSystem>();
    // A higher level raises the shortest life towards the fixed longest one: level 0 gives 1 to 6
    // seconds, 0.5 gives 3.5 to 6, and 1 gives 6 throughout.
    smoke.settings.lifetime = {1.f + 5.f * level, 6.f};
    smoke.settings.size = {1.f + 0.3f * level, 1.3f + 0.3f * level};
    smoke.play();
}

void EfSheshiFire::stop() {
    node().first<ParticleSystem>()->stop();
    // Holds the calling task for one second, a little more than the 0.8 seconds that a flame
    // particle lives at most.
    tasks::delay(kFireFadeSeconds);
}

// The node itself stays active, for that is how the pool knows that it is lent.
void EfSheshiFire::show(bool shown) {
    ParticleSystem& smoke = *node().first<ParticleSystem>();
    // Without a change there is nothing to do, so repeated calls do not start the smoke anew.
    if (smoke.node().active() == shown) return;
    smoke.node().setActive(shown);
    if (shown) smoke.play();
}

const TexturePtr& softShadow() {
    // Painted at the first call and then shared by each decal that asks for it.
    static const TexturePtr texture = std::make_shared<Texture>(shadowPicture());
    return texture;
}

void registerViewEffects() {
    for (const Template& entry : kTemplates) {
        // The factory keeps a reference to the entry, which stays valid because kTemplates has
        // static storage.
        PrefabManager::Register(templateOf(entry.kind), [&entry] {
            NodePtr node = Node::create(templateOf(entry.kind));
            entry.build(*node);
            return node;
        });
    }
}
