/*
 * Gives scripts the UI object: its member table, its creation and its tracing. The dialogs are
 * registered as waiting methods, the widget calls as ordinary ones, and the screen sizes as
 * properties that ask the device at each read.
 */
#include "script/host/ui/proxy_ui.h"

#include "script/host/ui/custom_ui.h"
#include "services/device/device_helper.h"

using namespace script;

namespace KELO_STUB {

const MemberTable& ProxyUI::members() {
    using Member = MembersOf<ProxyUI>;
    // The dialogs are static and need no object, so this wrapper drops the ProxyUI that the table
    // passes.
    auto dialog = [](Name name, Value (*body)(const NativeCall&)) {
        return Member::waitingMethod(std::move(name),
                                     [body](ProxyUI&, const NativeCall& call) { return body(call); });
    };
    static const MemberTable table{
        dialog("MsgBox", &ProxyUI::MsgBox),
        dialog("Talk", &ProxyUI::Talk),
        dialog("Talks", &ProxyUI::Talks),
        dialog("Menu", &ProxyUI::Menu),
        dialog("Confirm", &ProxyUI::Confirm),
        dialog("ShowList", &ProxyUI::ShowList),
        Member::method("LoadWidget", &ProxyUI::LoadWidget),
        Member::method("GetWidget", &ProxyUI::GetWidget),
        Member::method("AddWidget", &ProxyUI::AddWidget),
        Member::method("DelWidget", &ProxyUI::DelWidget),
        Member::method("TileXY2UIPos", [](ProxyUI&, const NativeCall& call) { return TileXY2UIPos(call); }),
        Member::property("ScreenWidth", [](ProxyUI&) { return DeviceHelper::UIScreenSize().x; }),
        Member::property("ScreenHeight", [](ProxyUI&) { return DeviceHelper::UIScreenSize().y; }),
    };
    return table;
}

Ref<ProxyUI> ProxyUI::create() {
    // The helper is shared, so widgets built for an earlier context are cleared before the new
    // object exists.
    CustomUIHelper::Inst().Release();
    return make<ProxyUI>();
}

void ProxyUI::trace(Tracer& tracer) {
    // The registry is a member of this class, which the base's trace does not reach.
    ObjectValue::trace(tracer);
    m_widgets.trace(tracer);
}

}  // namespace KELO_STUB
