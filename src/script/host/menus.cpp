// The army, facility and system menus, offered to the scenario's handler before they are shown: it may
// reorder, hide, rename, recolour and remove entries, add submenus, and add entries whose command is a script
// function.
#include "base/log.h"
#include "engine/core/color.h"
#include "ports/menu.h"
#include "script/host/context.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/conversions.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"

using script::Value;

namespace {

// Scripts come from strangers: a menu nested deeper than any screen can show is cut off there.
constexpr int kMaxMenuDepth = 8;
constexpr int kMaxMenuCells = 256;

const script::Name kId = "id";
const script::Name kName = "name";
const script::Name kInteractable = "interactable";
const script::Name kActive = "active";
const script::Name kColor = "color";
const script::Name kChildren = "children";
const script::Name kCallback = "callback";

/// A host command, handed to scripts as an opaque value that they may put into a later menu.
class HostMenuCallback final : public script::ObjectValue {
public:
    explicit HostMenuCallback(MenuCallback callback) : callback(std::move(callback)) {}

    MenuCallback callback;
};

/// A script function as a menu entry's command.
class ScriptMenuCallback final : public ScriptCallback {
public:
    explicit ScriptMenuCallback(Value function) : function(std::move(function)) {}

    Value function;
};

/// RRGGBB without a leading #, which the colour parser does not read back: an untouched entry stays white.
std::string colorText(const std::array<float, 4>& color) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int channel = 0; channel < 3; ++channel) {
        const std::uint8_t byte = engine::toByte(color[channel]);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

Value Menu2JS(const ui_dynmenu_cell& cell, int depth);

Value menuArray(const std::vector<ui_dynmenu_cell>& cells, int depth) {
    script::Ref<script::ArrayObject> array = KELO_STUB::KeloStub::newArray();
    for (const ui_dynmenu_cell& cell : cells) array->Add(Menu2JS(cell, depth));
    return array;
}

Value Menu2JS(const ui_dynmenu_cell& cell, int depth) {
    script::Ref<script::ObjectValue> object = KELO_STUB::KeloStub::newObject();
    object->SetOwnProperty(kId, cell.id);
    object->SetOwnProperty(kName, cell.name);
    object->SetOwnProperty(kInteractable, cell.interactable);
    object->SetOwnProperty(kActive, cell.active);
    object->SetOwnProperty(kColor, colorText(cell.color));
    if (!cell.l2.empty()) object->SetOwnProperty(kChildren, menuArray(cell.l2, depth + 1));
    else
        object->SetOwnProperty(kCallback, cell.cb ? Value(script::make<HostMenuCallback>(cell.cb)) : Value());
    return object;
}

/// What cannot be read leaves the member's default; nothing a script leaves in a menu stops the game.
template <class T, class Read>
T memberOr(script::ObjectValue& object, const script::Name& name, T fallback, Read read) {
    try {
        return read(object.GetOwnProperty(name));
    } catch (const std::exception&) {
        return fallback;
    }
}

void takeCallback(ui_dynmenu_cell& cell, const Value& callback) {
    if (const auto* host = callback.as<HostMenuCallback>()) cell.cb = host->callback;
    else if (callback.as<script::FunctionObject>())
        cell.jscb = std::make_shared<ScriptMenuCallback>(callback);
}

std::vector<ui_dynmenu_cell> JS2Menu(const Value& menu, int depth);

ui_dynmenu_cell cellOf(script::ObjectValue& object, int depth) {
    ui_dynmenu_cell cell;
    cell.id = memberOr(object, kId, 0, [](const Value& v) { return KELO_STUB::asInteger(v).value_or(0); });
    cell.name = memberOr(object, kName, std::string(), KELO_STUB::toText);
    cell.interactable = memberOr(object, kInteractable, false, KELO_STUB::asBoolean);
    cell.active = memberOr(object, kActive, false, KELO_STUB::asBoolean);
    const std::string color = memberOr(object, kColor, std::string(), KELO_STUB::toText);
    if (const std::optional<engine::Color> parsed = engine::parseColor(color))
        cell.color = {parsed->r, parsed->g, parsed->b, parsed->a};
    const Value children = object.GetOwnProperty(kChildren);
    if (!children.isNull() && depth < kMaxMenuDepth) cell.l2 = JS2Menu(children, depth + 1);
    else if (children.isNull()) takeCallback(cell, object.GetOwnProperty(kCallback));
    return cell;
}

/// Elements that are not objects are left out, and so is a `children` that is not an array.
std::vector<ui_dynmenu_cell> JS2Menu(const Value& menu, int depth) {
    std::vector<ui_dynmenu_cell> cells;
    const script::ArrayObject* array = script::asArray(menu);
    if (!array) return cells;
    for (const Value& element : array->List()) {
        if (auto* object = element.as<script::ObjectValue>(); object && !script::asArray(element))
            cells.push_back(cellOf(*object, depth));
        if (static_cast<int>(cells.size()) == kMaxMenuCells) break;
    }
    return cells;
}

bool hasOwnHook(const Value& handler, std::string_view name) {
    const auto* object = handler.as<script::ObjectValue>();
    return object && object->HasOwnProperty(script::Name(std::string(name)));
}

}  // namespace

void SSContext::modifyMenu(std::string_view hook, std::vector<ui_dynmenu_cell>& menu, std::optional<int> id) {
    if (!hasOwnHook(m_handler, hook)) return;
    const Value array = menuArray(menu, 0);
    const Value answer = id ? CallHandler(hook, {*id, array}) : CallHandler(hook, {array});
    if (KELO_STUB::asBoolean(answer)) menu = JS2Menu(array, 0);
}

void SSContext::Handle_ModityArmyMenu(std::vector<ui_dynmenu_cell>& menu, const DataArmy& army) {
    modifyMenu("ModifyArmyMenu", menu, army.id);
}

void SSContext::Handle_ModityFacilityMenu(std::vector<ui_dynmenu_cell>& menu, const DataSheshi& sheshi) {
    modifyMenu("ModifyFacilityMenu", menu, sheshi.id);
}

void SSContext::Handle_ModitySysMenu(std::vector<ui_dynmenu_cell>& menu) {
    modifyMenu("ModifySysMenu", menu, std::nullopt);
}

bool SSContext::callMenu(const ui_dynmenu_cell& cell, script::Arguments args) {
    const auto* callback = dynamic_cast<const ScriptMenuCallback*>(cell.jscb.get());
    if (!callback) return false;
    return KELO_STUB::asBoolean(CallFunctionAsync(Value(), callback->function, args));
}

bool SSContext::CallArmyMenu(const ui_dynmenu_cell& cell, const DataArmy& army) {
    return callMenu(cell, {army.id});
}

bool SSContext::CallFacilityMenu(const ui_dynmenu_cell& cell, const DataSheshi& sheshi) {
    return callMenu(cell, {sheshi.id});
}

bool SSContext::CallSysMenu(const ui_dynmenu_cell& cell) { return callMenu(cell, {}); }
