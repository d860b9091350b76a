/*
 * Shows one facility: its model, shadow, flag, fires and the sound of a siege. The model comes and
 * goes with the camera, while the node, the ground shadow and the flag stay. `dress` brings the
 * parts in line with the model, the fog and the owning group, so a change to one of these ends in
 * a call to it. `lateUpdate` compares the group with the one last dressed for, and so notices a
 * change of hands without being told. At the end of the code, a city's view picks its hall and
 * houses.
 */
#include "map3d/view/sheshi_view.h"

#include "base/log.h"
#include "base/random.h"
#include "base/tasks.h"
#include "engine/effects/decal.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/components.h"
#include "map3d/effects/view_effects.h"
#include "map3d/map_style.h"
#include "map3d/view/flag.h"
#include "map3d/view/frame_edge.h"
#include "map3d/view/map_view.h"
#include "rules/effects/sides.h"
#include "rules/field/facilities.h"
#include "services/resources/model_helper.h"
#include "state/map/hex.h"
#include "state/map/map_data.h"
#include "state/records/group.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/scenario_resources.h"

using namespace engine;
using CONST::MAP_DIR;
namespace SHESHITYPE = CONST::SHESHITYPE;

namespace {

constexpr float kCityShadow = 3.9f;
constexpr float kTileShadow = 1.15f;
constexpr Vec3 kShadowFall{0.2f, 0.f, 0.1f};
constexpr float kCityFlagScale = 1.5f;
constexpr float kOutpostFlagScale = 1.1f;

struct Berth {
    MAP_DIR toWater;
    float degrees;
};
// The order decides when several sides have water: with water at both DOWN and LEFT_UP, DOWN is
// found first and gives 180.
constexpr Berth kBerths[] = {{MAP_DIR::UP, 0.f},        {MAP_DIR::DOWN, 180.f},
                             {MAP_DIR::LEFT_UP, 270.f}, {MAP_DIR::LEFT_DOWN, 270.f},
                             {MAP_DIR::RIGHT_UP, 90.f}, {MAP_DIR::RIGHT_DOWN, 90.f}};

// A station turns by the negative of its angle, so 30 becomes -30. A harbour faces its first water
// neighbour and, with none, falls back on its own angle like the other types.
float AdjustDir(const DataSheshi& sheshi) {
    if (sheshi.type == SHESHITYPE::STATION) return static_cast<float>(-sheshi.angle);
    if (sheshi.type == SHESHITYPE::HARBOR) {
        for (const auto& [toWater, degrees] : kBerths) {
            const TileData* tile = MapData::getTile(MapData::crossStep(sheshi.xy, toWater));
            if (tile && tile->kindOfWater()) return degrees;
        }
    }
    return static_cast<float>(sheshi.angle);
}

const std::string& modelReference(const DataSheshi& sheshi) {
    return sheshi.model.empty() ? sheshi.sheshiinfo->module : sheshi.model;
}

NodePtr loadReference(const std::string& reference) {
    // A reference starting with "def:" goes to the loader as it is, and so does one that the
    // resources don't list.
    const Res* res = reference.starts_with("def:") ? nullptr : Datacenter::getResByRef(reference);
    NodePtr model = ModelHelper::LoadModel(res ? res->filename : reference).node;
    if (!model) Log::warning("load model faild:{0}", reference);
    return model;
}

}  // namespace

void ViewSheshi3D::onCreate() {
    const Vec3 place = GridToGPos(m_sheshi.xy);
    node().setTransform({place, {0.f, AdjustDir(m_sheshi), 0.f}});

    const std::string& reference = modelReference(m_sheshi);
    const Res* res = reference.starts_with("res") ? Datacenter::getResByRef(reference) : nullptr;
    if (res && res->filename.ends_with("model.json")) modelmeta = ModelHelper::LoadModeMeta(res->filename);

    m_groundShadow = &node().addChild("shadow");
    m_groundShadow->layer = layerNamed(MapLayers::kEffect);
    // The node has been turned above. A local offset would turn with it, while a world position
    // lets the shadow fall the same way for every facing.
    m_groundShadow->setWorldPosition(place + kShadowFall);
    m_groundShadow->add<Decal>(softShadow(), m_sheshi.type == SHESHITYPE::CITY ? kCityShadow : kTileShadow);
    if (m_sheshi.standsForBuilding()) m_flag = &node().addChild("flag").add<ViewFlag>();

    // The two lists run side by side: `state[i]` is the burn level of tile `range1[i]`. The
    // shorter one sets the end.
    for (std::size_t i = 0; i < std::min(m_sheshi.range1.size(), m_sheshi.state.size()); ++i) {
        setBurnLevel(m_sheshi.range1[i], m_sheshi.state[i]);
    }
    // Comes after the fires, because it reads the fog and then shows or hides those just lit.
    UpdateDarkStatus();
}

void ViewSheshi3D::onDestroy() {
    // The pool of models is a member of the map view, so a model can go back only while there is
    // one.
    if (MapView3D::Instance) giveModel();
    m_fire_map.clear();
    m_siegebgm.reset();
    ViewMapObject::onDestroy();
}

bool ViewSheshi3D::isFixed() const { return m_sheshi.sheshiinfo->classs == CONST::SHESHICLASS::FIXED; }

// Also while the common model of a building site stands in for it.
bool ViewSheshi3D::hasCustomModel() const {
    return !m_sheshi.model.empty() || m_sheshi.sheshiinfo->module.starts_with("res:");
}

std::string ViewSheshi3D::ModelName() const {
    // The name depends on `comp`, which is why `onCompleted` has to exchange the model.
    return m_sheshi.comp ? modelReference(m_sheshi) : MODEL_DEVING;
}

NodePtr ViewSheshi3D::loadModel() const {
    NodePtr model = loadReference(ModelName());
    // Only a finished facility with a model of its own has a second choice, the module of its
    // kind. The result can still be null.
    if (!model && m_sheshi.comp && !m_sheshi.model.empty())
        model = loadReference(m_sheshi.sheshiinfo->module);
    return model;
}

void ViewSheshi3D::OnVisible(bool visible) {
    Log::info("{0}:OnVisible={1}", node().name, visible ? "true" : "false");
    ViewMapObject::OnVisible(visible);
    // The fog status must be fresh before the siege sound is considered, since `PlaySiegeBGM`
    // stays silent under fog.
    UpdateDarkStatus();
    if (visible) PlaySiegeBGM();
    else m_siegebgm.reset();
}

void ViewSheshi3D::onCompleted() {
    giveModel();
    if (IsInCamera()) takeModel();
    dress();
}

void ViewSheshi3D::UpdateDarkStatus() {
    m_fogged = m_sheshi.tile()->fow > 0;
    for (const auto& [tile, fire] : m_fire_map) fire.as<EfSheshiFire>().show(!m_fogged);
    dress();
}

void ViewSheshi3D::dress() {
    // Under fog only facilities of the FIXED class stay in sight, and even they lose their
    // outline, flag and fires.
    const bool shown = model() && (!m_fogged || isFixed());
    // Noted before the early return below, so that `lateUpdate` doesn't dress again on every frame
    // while there is no model.
    m_dressedFor = m_sheshi.group;
    // The soft shadow gives way when `m_shadow` holds one, so the two are not shown together.
    m_groundShadow->setActive(shown && !m_shadow);
    if (m_shadow) m_shadow.as<Decal>().setEnabled(shown);
    if (auto* outline = node().get<ViewObjectFrameEdge>()) outline->setEnabled(shown && !m_fogged);
    if (m_flag) plantFlag();
    if (!model()) return;
    model()->setActive(shown);
    if (!hasCustomModel()) MapView3D::Instance->liveries().dress(*model(), m_sheshi.group, m_fogged);
}

void ViewSheshi3D::plantFlag() {
    const Node* socket = model() ? model()->findBelow("flag") : nullptr;
    m_flag->node().setActive(socket && m_sheshi.group && !m_fogged);
    if (!socket) return;
    // The flag hangs below the view's node and not below the model, so it stays when the model is
    // given back. It therefore takes the socket's place in world terms.
    m_flag->node().setWorldPosition(socket->worldPosition());
    m_flag->node().setScale(Vec3(m_sheshi.type == SHESHITYPE::CITY ? kCityFlagScale : kOutpostFlagScale));
}

void ViewSheshi3D::lateUpdate(float seconds) {
    ViewMapObject::lateUpdate(seconds);
    // Must come before the flag is updated: if the group has just become null, `dress` switches
    // the flag off, and the check of `running` then keeps `group->master` from being read.
    if (m_dressedFor != m_sheshi.group) dress();
    if (m_flag && m_flag->running()) m_flag->SetFlagInfo(m_sheshi.group, m_sheshi.group->master);
}

void ViewSheshi3D::setBurnLevel(GridXY xy, int level) {
    if (level <= 0) {
        // Taking the loan out of the map frees the tile for a new fire at once. The task holds the
        // old one while it stops.
        auto burning = m_fire_map.extract(xy.Encode());
        if (burning.empty()) return;
        tasks::scene().start([fire = std::make_shared<Lent>(std::move(burning.mapped()))] {
            fire->as<EfSheshiFire>().stop();
        });
        return;
    }
    // Asked only after the branch above, so fires can still be put out when smoke is switched off.
    if (!Preference::GfxSmokeEnable()) return;
    Lent& fire = m_fire_map[xy.Encode()];
    if (!fire) fire = BigMapEffect::Inst->pool().getObj(POOLITEM::SHESHI_FIRE, GridToGPos(xy));
    // The fire takes a share of the highest level: half of `kMaxBurnLevel` gives 0.5.
    fire.as<EfSheshiFire>().setFireLeve(static_cast<float>(level) / LogicHelper::kMaxBurnLevel);
    fire.as<EfSheshiFire>().show(!m_fogged);
}

void ViewSheshi3D::PlaySiegeBGM() {
    if (!m_sheshi.building || m_fogged || !Preference::Voice_enable() || !BigMapEffect::playEffectCheck())
        return;
    if (!LogicHelper::isEnemyInL2Range(*m_sheshi.building)) return;
    Log::info(m_sheshi.DebugName());
    if (!m_siegebgm) m_siegebgm = BigMapEffect::Inst->pool().getObj(POOLITEM::SIEGE_BGM, node().position());
    m_siegebgm->setPosition(node().position());
    m_siegebgm.as<EfSiegeBGM>().Play();
}

// Returns a copy of the list, so `SetGrade` can strike houses off it without removing them from
// the node.
std::vector<NodePtr> ViewCity::houses() const {
    const Node* quarter = node().findBelow("houses");
    return quarter ? quarter->children() : std::vector<NodePtr>{};
}

void ViewCity::onCreate() {
    for (const NodePtr& house : houses()) house->setActive(false);
}

void ViewCity::SetBigCity(bool big) {
    if (Node* hall = node().findBelow("big_gov")) hall->setActive(big);
    if (Node* hall = node().findBelow("small_gov")) hall->setActive(!big);
    node().setScale(big ? Vec3(1.2f, 1.f, 1.2f) : Vec3(1.f));
}

void ViewCity::SetGrade(float share) {
    std::vector<NodePtr> unpicked = houses();
    // The product is cut to a whole number: ten houses at 0.35 give 3. Clamping keeps the count
    // within the list, and a picked house is struck off so that it isn't drawn twice.
    for (auto left = static_cast<int>(unpicked.size() * clamp01(share)); left > 0; --left) {
        const NodePtr house = Rng::cosmetic().pick(unpicked);
        house->setActive(true);
        std::erase(unpicked, house);
    }
}
