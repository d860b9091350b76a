/*
 * Describes the battle effects in code and registers a builder for each with PrefabManager. Three
 * tables list them by POOLITEM kind, with their particle emitters and, where needed, a finishing
 * function for sprites, ribbons, decals or components. The playing code relies on what is built
 * here: it asks a borrowed effect for its component, such as EfExplosion or EfBufLink, or walks
 * its children, so a change of structure has to be matched there.
 */
#include "map3d/effects/battle_effects.h"

#include "engine/effects/decal.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "engine/scene/sprite_renderer.h"
#include "map3d/effects/components.h"
#include "map3d/effects/emitters.h"
#include "map3d/effects/explosion.h"
#include "map3d/effects/frame_anims.h"
#include "map3d/effects/missiles.h"
#include "map3d/effects/movers.h"
#include "map3d/effects/pool_items.h"
#include "services/resources/prefab_manager.h"

using namespace engine;
using namespace Fx;

namespace {

constexpr Color kPale = Color::rgb(0xfff6d8);
constexpr Color kGold = Color::rgb(0xffcb3d);
constexpr Color kEmber = Color::rgb(0xf06a1e);
constexpr Color kFlame = Color::rgb(0xffa840);
constexpr Color kBlood = Color::rgb(0xa81e14);
constexpr Color kDust = Color::rgb(0xe6d3a4);
constexpr Color kSoot = Color::rgb(0x4a423c);
constexpr Color kAsh = Color::rgb(0x9a958c);
constexpr Color kFoam = Color::rgb(0xf2fbff);
constexpr Color kSteel = Color::rgb(0xd8f0ff);
constexpr Color kSky = Color::rgb(0x58a8f0);
constexpr Color kJade = Color::rgb(0x4ec48a);
constexpr Color kLeaf = Color::rgb(0x4c8a3a);
constexpr Color kViolet = Color::rgb(0x9a56d0);

constexpr Vec3 kLyingFlat{90.f, 0.f, 0.f};

/// A picture that lies level over the heads of the soldiers, with its right edge to the front.
Node& addFlat(Node& node, std::string_view shape, Color color, float width, float ahead = 0.f) {
    // The front is +x, so a positive ahead shifts the picture forward. The node is returned for
    // callers that want to place it differently.
    Node& flat = node.addChild("flat");
    flat.setTransform({{ahead, 0.6f, 0.f}, kLyingFlat});
    flat.add<SpriteRenderer>(picture(shape, width)).color = color;
    return flat;
}

// A shaft that widens into a blade, drawn as one ribbon along +x.
void halberd(Node& node) {
    constexpr Vec3 kTip{2.f, 0.f, 0.f};
    // Width and colour keys are fractions of the ribbon's length of 2. The points at 1.4 and 1.6
    // lie at 0.7 and 0.8, just where the width grows from shaft to blade.
    node.add<Line>(RibbonStyle{.width = {{0.f, 0.1f}, {0.7f, 0.1f}, {0.8f, 0.45f}, {1.f, 0.f}},
                               .color = {{0.65f, Color::rgb(0x5e3b26)}, {0.75f, kSteel}}})
        .points = {
        {0.f, 0.4f, 0.f}, {0.7f, 0.4f, 0.f}, {1.4f, 0.4f, 0.f}, {1.6f, 0.4f, 0.f}, {2.f, 0.4f, 0.f}};
    // The trail needs a node of its own at the far end, so that it draws the arc of the point and
    // not of the grip.
    Node& tip = node.addChild("tip");
    tip.setPosition(kTip);
    tip.add<Trail>(RibbonStyle{.width = {{0.f, 0.6f}, {1.f, 0.f}}, .color = fading(kSteel)});
}

void spinningSpears(Node& node) {
    // Each spear is a separate direct child with its own systems, because spin collects them from
    // the children and plays them one by one. The sides run outward from the middle, up to 0.45
    // either way.
    for (const float side : {0.f, -0.45f, 0.45f, -0.2f, 0.2f}) {
        Node& strike = node.addChild("strike");
        strike.setPosition({0.9f, 0.6f, side});
        addEmitters(strike, 0.3f, {flash(kSteel, 1.8f, "swirl"), sparks(kSky, 6, 6.f)});
        // Otherwise all five would flash together as soon as the effect is borrowed.
        for (ParticleSystem* system : strike.all<ParticleSystem>()) system->settings.playOnEnable = false;
    }
}

void whirlpools(Node& node) {
    // The component gets pointers to three children of the same node, which owns them and so keeps
    // them alive with it.
    node.add<EfChaos>(std::array{&addFlat(node, "swirl", kViolet, 3.2f), &addFlat(node, "swirl", kPale, 2.f),
                                 &addFlat(node, "ring", kViolet, 3.6f)});
}

void stone(Node& node) {
    node.add<SpriteRenderer>(picture("rock", 0.7f));
    node.add<Trail>(RibbonStyle{.width = {{0.f, 0.4f}, {1.f, 0.f}}, .color = fading(kPale.withAlpha(0.7f))});
}

void scorch(Node& node) {
    node.add<Decal>(softDot()->texture, 1.3f).color = Color::rgb(0x3a1a0c).withAlpha(0.8f);
}

// A soft glow on the ground with a ring just above it. The decal takes half the width: a ring of
// 2.6 goes with a glow of 1.3.
void auraLight(Node& node, Color color, float width) {
    node.add<Decal>(softDot()->texture, width / 2).color = color.withAlpha(0.8f);
    // Brings the ring down from the height that addFlat gives, over the soldiers' heads, to just
    // above the ground.
    addFlat(node, "ring", color, width).setPosition({0.f, 0.15f, 0.f});
}

/// A fireball that swells, licks upward and dies down: the effects' own pictures at rising and falling sizes.
std::vector<SpritePtr> blastFrames() {
    // Twelve frames: the widths rise from 1.2 to 3.2, then sink to 0.6 as flames give way to
    // smoke. The two flame shapes alternate, which makes the fire flicker.
    constexpr std::pair<std::string_view, float> kFrames[] = {
        {"star", 1.2f},  {"star", 2.4f},    {"puff", 2.6f},  {"puff", 3.2f},
        {"flame", 3.2f}, {"flame_2", 3.f},  {"flame", 2.7f}, {"flame_2", 2.4f},
        {"flame", 2.f},  {"flame_2", 1.6f}, {"puff", 1.2f},  {"puff", 0.6f}};
    std::vector<SpritePtr> frames;
    for (const auto& [shape, width] : kFrames) frames.push_back(picture(shape, width));
    return frames;
}

/// Flames over the tile, debris and smoke thrown from it, and two rings that spread over the ground.
void explosion(Node& node) {
    // The component goes on the root, where playExplosion looks for it; the parts below are
    // children that it holds by pointer.
    EfExplosion& blast = node.add<EfExplosion>();
    Node& thrown = node.addChild("particle");
    addEmitters(thrown, 1.2f,
                {debris("rock", kWhite, 10, 6.f, 0.35f), sparks(kEmber, 16, 8.f),
                 puffs(kSoot, 8, 2.f, 1.6f).raised(0.5f).after(0.3f)});
    // The debris has to wait for the component to set it off, not fly as soon as the effect is
    // borrowed.
    for (ParticleSystem* system : thrown.all<ParticleSystem>()) system->settings.playOnEnable = false;
    blast.m_particle = thrown.get<ParticleSystem>();

    Node& fire = node.addChild("fire");
    fire.setPosition({0.f, 1.f, 0.f});
    SpriteRenderer& flames = fire.add<SpriteRenderer>();
    flames.facesCamera = true;
    flames.color = kFlame;
    flames.material = inFront();
    // The sprite has no picture of its own; its frames come from this animation.
    blast.m_fire_anim = &fire.add<EfSpriteAnim>();
    blast.m_fire_anim->m_frames = blastFrames();

    // Goes through the addresses of the two ring fields, so that one body builds both rings and
    // stores each in its own field.
    for (SpriteRenderer** ring : {&blast.m_bottom1, &blast.m_bottom2}) {
        Node& bottom = node.addChild("bottom");
        bottom.setTransform({{0.f, 0.1f, 0.f}, kLyingFlat});
        *ring = &bottom.add<SpriteRenderer>(picture("ring"));
        (*ring)->material = inFront();
    }
}

// Turns a component type into a plain function that fits Template::finish, for effects that need
// nothing more than that component.
template <class Part>
void carry(Node& node) {
    node.add<Part>();
}

// One row of the tables below. The seconds go to the emitters alone, so they have no effect in a
// row that has none.
struct Template {
    POOLITEM kind;
    float seconds = kLasting;
    std::vector<Emitter> emitters = {};
    // A plain function pointer, so a lambda used here must capture nothing. Null means that the
    // emitters are the whole effect.
    void (*finish)(Node&) = nullptr;  // adds what is no particle
};

// Hits, deaths, blasts and missiles. The rows with only a component draw nothing by themselves
// until it is played.
std::vector<Template> blows() {
    using enum POOLITEM;
    return {
        {ATTACK_ARMY_LIGHT,
         0.5f,
         {flash(kGold, 2.6f), flash(kPale, 1.5f).raised(0.1f), sparks(kEmber, 12, 7.f)}},
        {ATTACK_SHESHI_LIGHT,
         0.8f,
         {flash(kGold, 2.4f).raised(0.4f), debris("rock", kWhite, 9, 5.f, 0.35f), puffs(kDust, 6, 2.5f)}},
        {UNDERATTACK_BLOOD, 0.8f, {debris("drop", kBlood, 12, 3.f, 0.26f)}},
        {ARMY_DEAD,
         1.f,
         {puffs(kAsh, 12, 3.f, 1.5f), shockwave(kSoot, 4.f), debris("spark", kSoot, 10, 5.f, 0.7f)}},
        {HITDUST,
         0.8f,
         {puffs(kDust, 10, 3.5f, 1.2f), shockwave(kPale, 4.f), debris("rock", kWhite, 6, 5.f, 0.3f)}},
        {EXPLOSION, kLasting, {}, explosion},
        {ARCH_LAUNCHER, kLasting, {}, carry<EfArchLauncher>},
        {SHITOU, kLasting, {}, stone},
        {SPLASH_LAUNCHER, kLasting, {}, carry<EfSplashLauncher>},
        {MGUN_FIRE_1, kLasting, {}, [](Node& node) { addFlat(node, "thrust", kGold, 2.f, 1.5f); }},
    };
}

// Effects of tactics. Those that a troop wears are kLasting, since the animation decides when to
// give them back; the ones with a number of seconds run out by themselves.
std::vector<Template> tactics() {
    using enum POOLITEM;
    return {
        {STARTZHANFA,
         0.8f,
         {shockwave(kWhite, 4.5f), shockwave(kWhite, 3.5f, "swirl").after(0.2f),
          rising("spark", kWhite, 50.f, 0.8f, 4.f)}},
        {ZHANFAFAIL,
         0.9f,
         {puffs(kAsh, 7, 1.2f).raised(0.5f), rising("drop", kSky, 20.f, 0.3f, -1.5f).raised(1.2f)}},
        {ZF_QIANG_1, kLasting, {}, [](Node& node) { addFlat(node, "thrust", kSteel, 3.6f); }},
        {ZF_QIANG_3, kLasting, {}, spinningSpears},
        {ZF_JI_1, kLasting, {}, halberd},
        {ZF_JI_2, kLasting, {}, [](Node& node) { addFlat(node, "sweep", kSteel, 5.f); }},
        {ZF_JI_3,
         kLasting,
         {dustTrail(kDust, 12.f, 1.f)},
         [](Node& node) { addFlat(node, "swirl", kSteel, 5.5f); }},
        {ZF_QI,
         kLasting,
         {dustTrail(kDust, 70.f, 1.4f)},
         [](Node& node) { addFlat(node, "sweep", kGold, 2.8f); }},
        {FANGSHE, kLasting, {fireJet()}},
        {FUBING,
         1.6f,
         {debris("leaf", kLeaf, 22, 4.f, 0.45f), puffs(kLeaf, 9, 3.f).raised(-0.8f),
          rising("spark", kSoot, 20.f, 1.f), sparks(kSteel, 14, 6.f).after(0.8f)}},
        {YAOSHU,
         2.f,
         {rising("charm", kWhite, 12.f, 0.8f), dustTrail(kViolet, 10.f, 1.1f).raised(-0.6f)},
         whirlpools},
        {LUOLEI,
         1.f,
         {flash(kSteel, 6.f, "bolt").raised(3.f), flash(kGold, 6.f, "bolt").raised(3.f).after(0.3f),
          flash(kPale, 3.f), sparks(kSky, 18, 8.f), shockwave(kSky, 5.f).raised(-0.9f)}},
    };
}

// Marks, weather and building effects on the map. FIRE3 is kLasting because a fire burns until
// putOutFire stops it, whereas UPGRADE and its like end after about a second.
std::vector<Template> scenery() {
    using enum POOLITEM;
    return {
        {MOVE_SMOKE, kLasting, {dustTrail(kDust, 16.f, 1.f)}},
        {MOVE_WAVE, kLasting, {ripples(kFoam, 10.f, 0.3f, 2.2f).raised(-0.3f)}},
        {FIRE3,
         kLasting,
         {flames(18.f, 0.9f, 1.f).paced(), smoke(kSoot, 2.f).paced(),
          rising("glint", kGold, 4.f, 0.2f, 3.f).paced()},
         scorch},
        {QILI_ADD, 1.f, {shockwave(kGold, 3.f), rising("chevron", kGold, 22.f, 0.5f)}},
        {JUNYUETAI_EFFECT,
         1.2f,
         {shockwave(kJade, 6.f), shockwave(kJade, 8.f).after(0.3f), shockwave(kGold, 9.f).after(0.6f)}},
        {UPGRADE,
         1.2f,
         {shockwave(kJade, 4.f), rising("chevron", kJade, 16.f, 0.6f), rising("glint", kPale, 20.f, 0.4f)}},
        {SHESHI_COMPLETED,
         1.2f,
         {puffs(kDust, 8, 3.f), shockwave(kGold, 4.f), rising("glint", kGold, 35.f, 0.5f, 3.f)}},
        {FIREWORK,
         0.4f,
         {flash(kPale, 1.5f), sparks(kEmber, 30, 9.f), sparks(kGold, 24, 6.f).after(0.1f),
          sparks(kJade, 16, 4.f).after(0.2f)},
         carry<EfFireWork>},
        {CLOUD, kLasting, {}, carry<SpriteRenderer>},
        {BUF_SOURCE, kLasting, {}, [](Node& node) { auraLight(node, kGold, 2.6f); }},
        {BUF_DEST, kLasting, {}, [](Node& node) { auraLight(node, kJade, 2.1f); }},
        {BUF_LINK, kLasting, {}, carry<EfBufLink>},
    };
}

// Emitters come first, so finish gets a node that already has its particles.
NodePtr build(const Template& entry) {
    NodePtr node = Node::create(templateOf(entry.kind));
    if (!entry.emitters.empty()) addEmitters(*node, entry.seconds, entry.emitters);
    if (entry.finish) entry.finish(*node);
    return node;
}

}  // namespace

void registerBattleEffects() {
    // No kind stands in more than one table, so each is registered once.
    for (const auto table : {blows, tactics, scenery}) {
        // The builder copies the row, because the table is a temporary that is gone after this
        // loop, while the builder is called later.
        for (const Template& entry : table())
            PrefabManager::Register(templateOf(entry.kind), [entry] { return build(entry); });
    }
}
