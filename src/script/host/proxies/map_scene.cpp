// The map object's members for staging scenes: the camera, the scenario's own 3D objects, and words over
// tiles.
#include <cmath>

#include "base/lists.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/map_geometry.h"
#include "map3d/view/map_object_view.h"
#include "map3d/view/map_view.h"
#include "ports/effects.h"
#include "ports/map.h"
#include "script/host/proxies/map.h"
#include "script/host/proxies/value_objects.h"

using namespace script;

namespace KELO_STUB {
namespace {

constexpr float kCameraSpeed = 100.f;
/// Far more than a scene needs; each object is a view that the map looks over at every frame.
constexpr std::size_t kMostMapObjects = 2'000;

/// Scales and turns given when an object is added count in whole numbers.
engine::Vec3 wholeVector(const Value& value, const char* key) {
    auto* object = value.as<ObjectValue>();
    if (!object) throw HostError(std::string("MAP.AddMapObject: ") + key + " must be an object");
    // Each part passes through toInteger before it becomes a float, so a scale of 1.5 cannot
    // arrive as 1.5.
    return {static_cast<float>(toInteger(object->GetOwnProperty("x"))),
            static_cast<float>(toInteger(object->GetOwnProperty("y"))),
            static_cast<float>(toInteger(object->GetOwnProperty("z")))};
}

engine::Vec3 optionalVector(ObjectValue& options, const char* key, engine::Vec3 fallback) {
    // The fallback replaces the whole vector, and only when the key is absent. A key that is
    // present without an object throws, and a missing x, y or z is not filled from the fallback.
    return options.HasOwnProperty(key) ? wholeVector(options.GetOwnProperty(key), key) : fallback;
}

Ref<ProxyVector3> vectorOf(engine::Vec3 xyz) { return make<ProxyVector3>(xyz); }

}  // namespace

// ---- The camera

Value ProxyMap::FocusTo(const NativeCall& call) {
    const GridXY xy = tileOnMap(call.args[0]);
    // Only an absent argument means animated; one that is given, even null, goes through
    // toBoolean.
    const bool animate = call.args.size() > 1 ? toBoolean(call.args[1]) : true;
    ports::map().CamMoveTo(xy, animate, kCameraSpeed);
    return {};
}

Value ProxyMap::GetFocus(const NativeCall&) { return make<ProxyGridXY>(ports::map().cameraTile()); }

/// Up to a half, the ground; beyond it, the overview.
Value ProxyMap::ZoomTo(const NativeCall& call) {
    const float asked = toFloat(call.args[0]);
    // NaN has to be refused before the clamp: its comparisons are all false, so std::clamp would
    // hand it on unchanged. Other values are limited, 1.7 to 1 and -0.2 to 0.
    if (std::isnan(asked)) throw HostError("MAP.ZoomTo needs a number");
    const float zoom = std::clamp(asked, 0.f, 1.f);
    if (MapView3D::Instance) MapView3D::Instance->ZoomTo(zoom);
    return {};
}

Value ProxyMap::InScreen(const NativeCall& call) { return ports::map().isInCamera(tileOnMap(call.args[0])); }

Value ProxyMap::Grid2Pos(const NativeCall& call) {
    return vectorOf(GridToGPos(tileOnMap(call.args[0]), 0.f));
}

// ---- Words over tiles

Value ProxyMap::BubbleTalk(const NativeCall& call) {
    ports::effects().playBubbleTalk(tileOnMap(call.args[0]), toShownText(call.args[1]));
    return {};
}

Value ProxyMap::BubbleText(const NativeCall& call) {
    const GridXY xy = tileOnMap(call.args[0]);
    const std::string text = toShownText(call.args[1]);
    // The tile and text are converted first, so a wrong tile throws whether or not there is
    // anything to show the words.
    if (BigMapEffect::Inst) BigMapEffect::Inst->animations().playFlyText(xy, text);
    return {};
}

// ---- The scenario's own objects

Value ProxyMap::AddMapObject(const NativeCall& call) {
    // All options are read and checked before anything is created, so a call that throws on them
    // leaves neither a view nor an entry behind.
    auto* options = call.args[0].as<ObjectValue>();
    if (!options) throw HostError("MAP.AddMapObject: the options must be an object");
    const std::string name = toText(options->GetOwnProperty("name"));
    const Value place = options->GetOwnProperty("xy");
    if (!place.as<ObjectValue>()) throw HostError("MAP.AddMapObject: xy must be a tile");
    const GridXY xy = tileOnMap(place);
    const engine::Vec3 scale = optionalVector(*options, "scale", engine::Vec3(1.f));
    const engine::Vec3 rotate = optionalVector(*options, "rotate", engine::Vec3(0.f));
    const std::string resid = toText(options->GetOwnProperty("resid"));
    if (m_mapobj.size() >= kMostMapObjects) throw HostError("There are too many map objects.");

    int id = 0;
    engine::NodePtr transform;
    if (MapView3D* view = MapView3D::Instance) {
        // The view assigns the id, and the same number becomes the key in m_mapobj, because
        // DelMapObject passes it back to the view.
        id = view->AddMapObj(name, resid, xy, scale, rotate);
        // Shares ownership of the view's node, so the script object can still ask whether the node
        // was destroyed after the view has let go of it.
        transform = view->GetMapObject(id)->node().shared_from_this();
    } else {  // nothing is seen, but the object keeps its place for the script
        id = lowestFreeKey(m_mapobj);
        transform = engine::Node::create(name);
        // The order here is position, turn, scale, whereas AddMapObj above takes the scale before
        // the turn.
        transform->setTransform({GridToGPos(xy), rotate, scale});
    }
    m_mapobj[id] = make<ProxyMapObject>(std::move(transform), id, name, xy);
    return id;
}

Value ProxyMap::DelMapObject(const NativeCall& call) {
    const int id = toInteger(call.args[0]);
    // With a view, removal is left to it; otherwise the node made by AddMapObject is destroyed
    // here. Without a view an unknown id does nothing.
    if (MapView3D::Instance) MapView3D::Instance->DelMapObject(id);
    else if (const auto found = m_mapobj.find(id); found != m_mapobj.end())
        found->second->transform("deleting a map object").destroy();
    // Drops only the map's own hold. A script that kept the object can still read id, name and xy,
    // but its vectors throw once the node is destroyed.
    m_mapobj.erase(id);
    return {};
}

Value ProxyMap::GetMapObject(const NativeCall& call) {
    // Hands out the object stored by AddMapObject, so repeated calls give the script the same one;
    // an unknown id gives null.
    const auto found = m_mapobj.find(toInteger(call.args[0]));
    return found == m_mapobj.end() ? Value() : Value(found->second);
}

// ---- A map object

ProxyMapObject::ProxyMapObject(engine::NodePtr transform, int objid, std::string name, GridXY xy)
    : ProxyData(members(), 0, "MapObject"),
      m_tr(std::move(transform)),
      m_objid(objid),
      m_name(std::move(name)),
      m_xy(make<ProxyGridXY>(xy)),
      m_position(vectorOf(m_tr->position())),
      m_scale(vectorOf(m_tr->scale())),
      m_rotate(vectorOf(m_tr->rotation())) {}

engine::Node& ProxyMapObject::transform(std::string_view action) const {
    if (m_tr->destroyed()) throw HostError(std::string(action) + ": the map object is gone");
    return *m_tr;
}

void ProxyMapObject::trace(Tracer& tracer) {
    // Every script reference this class holds must be reported here, after the base's own; a new
    // Ref field needs its line too.
    ProxyData::trace(tracer);
    tracer(m_xy);
    tracer(m_position);
    tracer(m_scale);
    tracer(m_rotate);
}

const MemberTable& ProxyMapObject::members() {
    using Member = MembersOf<ProxyMapObject>;
    // Each of the three keeps one vector object, refreshed from the transform whenever it is read.
    auto vector = [](Name name, Ref<ProxyVector3> ProxyMapObject::* kept,
                     engine::Vec3 (engine::Node::*get)() const, void (engine::Node::*set)(engine::Vec3)) {
        return Member::property(
            std::move(name),
            [kept, get](ProxyMapObject& self) {
                (self.*kept)->FromVector3((self.transform("a map object").*get)());
                // The script gets the kept object itself, so a vector from an earlier read changes
                // with this one. Setting x on it does not move the node, and the next read
                // overwrites it; only assigning the whole property reaches the node.
                return self.*kept;
            },
            [kept, set](ProxyMapObject& self, const Value& value) {
                // Fetched first, so writing to an object that is gone fails before the value is
                // looked at.
                engine::Node& node = self.transform("a map object");
                if (!value.as<ObjectValue>()) throw HostError("a map object's vector must be an object");
                Ref<ProxyVector3> written = ProxyHelper::JsObj2Vector3(value);
                (node.*set)(written->ToVector3());
                // Later reads refresh the newly written vector; one that the script obtained
                // before the assignment is no longer updated.
                self.*kept = written;
            });
    };
    // Built once and shared by all map objects, so the accessors work on the self they are given.
    // The xy is the tile from creation and does not follow a later change of position.
    static const MemberTable table{
        Member::property("id", [](ProxyMapObject& self) { return self.m_objid; }),
        Member::property("name", [](ProxyMapObject& self) { return self.m_name; }),
        Member::property("xy", [](ProxyMapObject& self) { return self.m_xy; }),
        vector("position", &ProxyMapObject::m_position, &engine::Node::position, &engine::Node::setPosition),
        vector("scale", &ProxyMapObject::m_scale, &engine::Node::scale, &engine::Node::setScale),
        vector("rotate", &ProxyMapObject::m_rotate, &engine::Node::rotation, &engine::Node::setRotation),
    };
    return table;
}

}  // namespace KELO_STUB
