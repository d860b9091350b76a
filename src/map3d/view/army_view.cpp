/*
 * Keeps the picture of one army in step with its record. Creation builds a body node with a land
 * model, a water model and a flag, and OnWeapon switches between the models. While the army is in
 * the camera, each late update takes over its force, flag, strength, ground height and facing.
 * Shadow, smoke and state mark are borrowed from the effect pool and let go when the view is
 * destroyed.
 */
#include "map3d/view/army_view.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "engine/anim/clip.h"
#include "engine/effects/decal.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/components.h"
#include "map3d/map_style.h"
#include "map3d/view/figures.h"
#include "map3d/view/flag.h"
#include "map3d/view/map_view.h"
#include "ports/script.h"
#include "ports/sound.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"

using namespace engine;
using CONST::ARMYSTATE;
using CONST::MAP_DIR;
using CONST::WEAPON;

namespace {

constexpr Vec3 kFlagPlace{0.1f, 0.15f, 0.35f};  // in the world's directions, so that it never hides the ranks
constexpr Vec3 kStateMarkPlace{0.f, 1.f, 0.f};

bool isShip(WEAPON weapon) { return weapon >= WEAPON::ZOUKE && weapon <= WEAPON::DOUJIAN; }

Node& addModel(Node& parent, const std::string& kind) {
    Node& model = parent.addChild(ModelPool::loadTemplate("prefabs/map/a_" + Strings::toLower(kind)));
    model.setLayerOfTree(parent.layer);
    return model;
}

void rock(Node& ship, WEAPON weapon) {
    Random& random = Rng::cosmetic();
    const bool light = weapon == WEAPON::ZOUKE;
    const auto axis = random.value() < 0.5f ? EfRotatePingpong::Axis::X : EfRotatePingpong::Axis::Z;
    ship.add<EfRotatePingpong>().play(axis, light ? 15.f : 10.f, 2.f + random.range(0.f, light ? 0.5f : 1.f));
}

}  // namespace

float ViewArmy3D::Dir2Angle(MAP_DIR dir) {
    switch (dir) {
        case MAP_DIR::UP: return -90.f;
        case MAP_DIR::LEFT_UP: return -145.f;
        case MAP_DIR::LEFT_DOWN: return 145.f;
        case MAP_DIR::DOWN: return 90.f;
        case MAP_DIR::RIGHT_UP: return -35.f;
        default: return 35.f;
    }
}

// Undoes Dir2Angle with sectors of 60 degrees, for angles from -180 to 180: -35 lies above -60 and
// gives RIGHT_UP, -145 falls through to LEFT_UP. -180 is the same heading as 180, hence its place
// in the first test.
MAP_DIR ViewArmy3D::Angle2Dir(float angle) {
    if (angle > 120.f || angle <= -180.f) return MAP_DIR::LEFT_DOWN;
    if (angle > 60.f) return MAP_DIR::DOWN;
    if (angle > 0.f) return MAP_DIR::RIGHT_DOWN;
    if (angle > -60.f) return MAP_DIR::RIGHT_UP;
    return angle > -120.f ? MAP_DIR::UP : MAP_DIR::LEFT_UP;
}

bool ViewArmy3D::isFootUnit(const DataArmy& army) {
    return army.type != CONST::ARMYTYPE::TRANS && DataHelper::isFootWp(army.wp_l);
}

void ViewArmy3D::onCreate() {
    m_body = &node().addChild("body");
    m_body->setActive(false);
    m_land_root = &m_body->addChild("land_root");
    m_water_root = &m_body->addChild("water_root");
    m_flag = &m_body->addChild("flag").add<ViewFlag>();
    addLandModel();
    addWaterModel();
    // Needs both models in place, since it switches their roots and starts the figures.
    OnWeapon(m_dataarmy.onLand() ? m_dataarmy.wp_l : m_dataarmy.wp_w);
    OnDir(m_dataarmy.dir);
    followRecord();
}

void ViewArmy3D::onDestroy() {
    for (Lent* effect : {&m_shadow, &m_idlesmoke, &m_ef_state}) effect->reset();
}

void ViewArmy3D::addLandModel() {
    if (isFootUnit(m_dataarmy)) m_figures = &m_land_root->addChild("units").add<Figures>(m_dataarmy.wp_l);
    else if (DataHelper::isLandBigWp(m_dataarmy.wp_l)) addModel(*m_land_root, enumToString(m_dataarmy.wp_l));
    else if (m_dataarmy.type == CONST::ARMYTYPE::TRANS) addModel(*m_land_root, "trans");
}

void ViewArmy3D::addWaterModel() {
    Node& ship = addModel(*m_water_root, enumToString(m_dataarmy.wp_w));
    if (Preference::GfxWaterEnable()) rock(ship, m_dataarmy.wp_w);
}

void ViewArmy3D::setAngle(float degrees) {
    const Vec3 rotation = node().rotation();
    node().setRotation({rotation.x, degrees, rotation.z});
}

void ViewArmy3D::OnWeapon(WEAPON weapon) {
    // A weapon that is neither a ship nor a land kind changes nothing, so the model on show stays.
    if (!isShip(weapon) && !DataHelper::isLandWp(weapon)) return;
    m_land_root->setActive(!isShip(weapon));
    m_water_root->setActive(isShip(weapon));
    if (m_figures) m_figures->play();
    updateGroundEffects();
}

void ViewArmy3D::OnState(ARMYSTATE state) {
    if (m_ef_state) Log::warning("remove " + m_dataarmy.DebugName());
    // The old mark goes first, so an army wears one at most; NORMAL then leaves it bare.
    m_ef_state.reset();
    if (state == ARMYSTATE::NORMAL || node().destroyed()) return;
    const POOLITEM mark = state == ARMYSTATE::LIE ? POOLITEM::LIE : POOLITEM::CONFUSE;
    m_ef_state = BigMapEffect::Inst->pool().getObj(mark, kStateMarkPlace, m_body);
    if (BigMapEffect::isVisible(m_dataarmy.cxy)) ports::sound().PlayBEF(BATTLE_EFFECT::BAD_DOWN);
}

// An army that was out of sight comes back without its HUD, until the HUDs are next switched on.
void ViewArmy3D::Onvisiable(bool visible) {
    m_visable = visible;
    m_hud_enable = m_hud_enable && visible;
    // The script may disband the army, so it is told once the map view has finished going through them.
    tasks::scene().start([id = m_dataarmy.id, visible] {
        // The task holds only copies of the id and the flag, so it does not depend on this view
        // still existing a frame later.
        tasks::nextFrame();
        ports::script().Handle_OnArmyVisible(id, visible);
    });
}

void ViewArmy3D::OnVisible(bool onScreen) {
    m_body->setActive(onScreen);
    updateGroundEffects();
}

// Shadow and smoke belong to an army on screen with its land model shown. An effect is fetched
// only when none is held, so repeated calls do not stack them. A changed smoke preference takes
// effect at the next call.
void ViewArmy3D::updateGroundEffects() {
    const bool ashore = IsInCamera() && m_land_root->active() && !node().destroyed();
    const auto wear = [&](Lent& effect, POOLITEM kind, bool wanted) {
        if (!wanted) effect.reset();
        else if (!effect) effect = BigMapEffect::Inst->pool().getObj(kind, {}, m_land_root);
    };
    wear(m_shadow, POOLITEM::SHADOW_ARMY, ashore);
    wear(m_idlesmoke, POOLITEM::IDLE_SMOKE, ashore && Preference::GfxSmokeEnable());
}

void ViewArmy3D::lateUpdate(float seconds) {
    ViewBase::lateUpdate(seconds);
    if (IsInCamera()) followRecord();
}

void ViewArmy3D::followRecord() {
    const DataArmy& army = m_dataarmy;
    // The exchange stores the new force while comparing, so the models are dressed once per change
    // of force and not each frame.
    if (std::exchange(m_dressedFor, army.group) != army.group) {
        for (Node* root : {m_land_root, m_water_root})
            MapView3D::Instance->liveries().dress(*root, army.group);
    }
    if (!army.herolist.empty()) {
        m_flag->SetFlagInfo(army.group, army.herolist.front());
        setSize(static_cast<float>(army.soldier) / static_cast<float>(std::max(army.MaxSoldier(), 1)));
    }
    // Capped at 0: low ground lowers the body, while ground above 0 does not raise it.
    m_body->setPosition({0.f, std::min(MapView3D::Instance->groundHeight(node().position()), 0.f), 0.f});
    m_flag->node().setWorldPosition(m_body->worldPosition() + kFlagPlace);
    if (m_shadow) m_shadow.as<Decal>().size = m_size;
    if (!m_figures) return;
    m_figures->dye = MapStyle::colorOf(army.group);
    // The remainder brings any angle into the range Angle2Dir expects: 325 becomes -35, which is
    // RIGHT_UP.
    m_figures->face(Angle2Dir(std::remainder(Angle(), 360.f)));
}

void ViewArmy3D::setSize(float strength) {
    // A count set through setUnitCount, even 0, freezes both the size and the number of figures.
    // Otherwise half strength gives size 0.85 and, of nine figures, shows four; at least one is
    // asked for however weak the army.
    if (m_unit_count >= 0) return;
    m_size = 0.5f + 0.7f * clamp01(strength);
    if (m_figures)
        showFigures(std::max(static_cast<int>(clamp01(strength) * m_figures->node().children().size()), 1));
}

void ViewArmy3D::showFigures(int count) {
    for (const NodePtr& unit : m_figures->node().children()) unit->setActive(count-- > 0);
}

std::vector<NodePtr> ViewArmy3D::GetUnit() const {
    return m_figures && m_land_root->active() ? m_figures->node().children() : std::vector<NodePtr>{};
}

// Gives 0 when the model has no player or the clip does not start, so there is nothing to wait
// for.
float ViewArmy3D::Play(std::string_view clip) {
    ClipPlayer* player = model().first<ClipPlayer>();
    return player && player->play(clip) ? player->length(clip) : 0.f;
}

void ViewArmy3D::setUnitCount(int count) {
    m_unit_count = count;
    // A count of 0 leaves the figures as they are. A negative one hands them back to setSize at
    // the next followRecord that finds a hero.
    if (count > 0 && m_figures) showFigures(count);
}

void ViewArmy3D::setUnitScale(float scale) {
    m_unit_scale = scale;
    if (!m_figures) return;
    for (const NodePtr& unit : m_figures->node().children()) unit->setScale({scale, scale, 1.f});
}

bool ViewArmy3D::FlagEnable() const { return m_flag->node().active(); }

void ViewArmy3D::setFlagEnable(bool shown) { m_flag->node().setActive(shown); }
