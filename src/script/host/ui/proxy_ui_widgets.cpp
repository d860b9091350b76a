// The UI object's members for the script's own widgets.
#include "base/files.h"
#include "base/format.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_geometry.h"
#include "script/host/proxies/conversions.h"
#include "script/host/proxies/value_objects.h"
#include "script/host/ui/custom_ui.h"
#include "script/host/ui/proxy_ui.h"
#include "script/host/ui/script_calls.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/functions.h"
#include "script/runtime/values/host_error.h"
#include "services/resources/outside_data.h"
#include "services/resources/texts.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"

using namespace script;
using namespace CUSTOMUI;

namespace KELO_STUB {
namespace {

/// The author of a scenario may try a document from the data folder before packing it.
std::optional<std::string> authorsFile(const std::string& name) {
    const DataStory* story = Datacenter::curGame ? Datacenter::curGame->story.get() : nullptr;
    if (!story || !story->isMyStory) return std::nullopt;
    // A name that leads out of the data folder, or to a folder, finds no file.
    std::optional<std::string> text = OutsideData::readDataFile(strFormat("story_{0}/{1}", story->sid, name));
    if (!text) text = OutsideData::readDataFile(name);
    if (text && !text->empty()) scriptLog("load ui from " + name);
    return text;
}

/// What a script describes, as JSON, without going through text.
Json jsonOf(const Value& value, int depth) {
    checkNesting(depth);
    if (value.isBoolean()) return value.isTrue();
    if (value.is(Value::Kind::Int32)) return static_cast<std::int64_t>(value.number());
    if (value.isNumber()) return value.number();
    if (value.isText()) return toShownText(value);  // a name, a picture or the text that a widget shows
    if (const ArrayObject* array = asArray(value)) {
        Json::Array items;
        for (const Value& element : array->List()) items.push_back(jsonOf(element, depth + 1));
        return items;
    }
    auto* object = value.as<ObjectValue>();
    if (!object || asFunction(value)) return nullptr;
    Json::Object members;
    for (const Name& name : object->OwnPropertyNames())
        members.set(utf8Of(Value(name)), jsonOf(object->GetOwnProperty(name), depth + 1));
    return members;
}

std::shared_ptr<UINodeBase> buildAdded(UINodeInfo& document, const std::string& type, const Json& node,
                                       const std::string& path) {
    CustomUIHelper& builder = CustomUIHelper::Inst();
    if (type == "image") return builder.AddWidgetImage(document, node, path);
    if (type == "text") return builder.AddWidgetText(document, node, path);
    return builder.AddWidgetInput(document, node, path);
}

}  // namespace

Value ProxyUI::LoadWidget(const NativeCall& call) {
    const std::string name = toText(call.args[0]);
    std::optional<std::string> text = authorsFile(name);
    if (!text) text = Datacenter::getResUIScript(name);
    if (!text || text->empty()) return {};
    std::shared_ptr<UINodeInfo> document = CustomUIHelper::Inst().LoadUI(*text);
    if (!document) throw HostError("LoadWidget: the custom UI was refused: " + name);
    return m_widgets.LoadCustomUI(document);
}

Value ProxyUI::GetWidget(const NativeCall& call) { return m_widgets.GetWidget(toText(call.args[0])); }

Value ProxyUI::AddWidget(const NativeCall& call) {
    auto* root = call.args[0].as<ProxyWidgetRoot>();
    if (!root) throw HostError("AddWidget: the first argument must be a widget root");
    const std::string path = toText(call.args[1]);
    auto* node = call.args[2].as<ObjectValue>();
    if (!node || asFunction(call.args[2])) throw HostError("AddWidget: the node must be an object");
    if (!node->HasOwnProperty("type")) {
        scriptLog("invalid node config.");
        return {};
    }
    const std::string type = toText(node->GetOwnProperty("type"));
    if (type != "image" && type != "text" && type != "input") {
        scriptLog("invalid node type:" + type);
        return {};
    }
    if (!m_widgets.GetWidget(path)) return {};
    std::shared_ptr<UINodeBase> built = buildAdded(root->info(), type, jsonOf(call.args[2], 0), path);
    if (!built) return {};
    return m_widgets.AddWidget(built, path);
}

Value ProxyUI::DelWidget(const NativeCall& call) {
    m_widgets.DelWidget(toText(call.args[0]));
    return {};
}

/// Where a tile shows, in the units and from the middle of the script's widgets, y upward. Without a
/// camera, only the tile's place on the map is known: its east-west position, and 0.
Value ProxyUI::TileXY2UIPos(const NativeCall& call) {
    const engine::Vec3 place = GridToGPos(ProxyHelper::JsObj2Gridxy(call.args[0]), 0.f);
    if (!Camera3D::Instance) return make<ProxyVector2>(place.x, 0.f);
    const engine::Widget& area = CustomUIHelper::Inst().safeArea();
    const engine::Vec2 pixel = Camera3D::Instance->cam().worldToScreen(place);
    const engine::Vec2 local = area.toScreen().unapply(pixel) - area.size() / 2.f;
    return make<ProxyVector2>(std::round(local.x), std::round(local.y));
}

}  // namespace KELO_STUB
