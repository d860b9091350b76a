// The global "UI" of scenario scripts: the game's dialogs, which the script waits on, and the script's own
// widgets, built from custom-UI documents.
#pragma once

#include "script/host/ui/widget_registry.h"
#include "script/runtime/values/member_table.h"
#include "script/runtime/values/object.h"

namespace KELO_STUB {

class ProxyUI final : public script::ObjectValue {
public:
    /// The global "UI" of a new context, which starts with no script-built widgets.
    static script::Ref<ProxyUI> create();

    ProxyUI() : ObjectValue(members()) {}
    static const script::MemberTable& members();

    WidgetRegistry& widgets() { return m_widgets; }
    void trace(script::Tracer& tracer) override;

private:
    // The dialogs wait (proxy_ui_dialogs.cpp).
    static script::Value MsgBox(const script::NativeCall& call);
    static script::Value Talk(const script::NativeCall& call);
    static script::Value Talks(const script::NativeCall& call);
    static script::Value Menu(const script::NativeCall& call);
    static script::Value Confirm(const script::NativeCall& call);
    static script::Value ShowList(const script::NativeCall& call);

    // Widgets (proxy_ui_widgets.cpp).
    script::Value LoadWidget(const script::NativeCall& call);
    script::Value GetWidget(const script::NativeCall& call);
    script::Value AddWidget(const script::NativeCall& call);
    script::Value DelWidget(const script::NativeCall& call);
    static script::Value TileXY2UIPos(const script::NativeCall& call);

    WidgetRegistry m_widgets;
};

}  // namespace KELO_STUB
