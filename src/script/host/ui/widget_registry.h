// The script objects of every loaded custom-UI document, one tree for each, found by widget paths such as
// "dialog/board/ok": the document's name, then a widget's name at each level below.
#pragma once

#include <string_view>

#include "base/table.h"
#include "script/host/ui/script_widgets.h"

namespace KELO_STUB {

class WidgetRegistry {
public:
    /// The tree of a document that the builder has just built. Throws when its name is loaded already.
    script::Ref<ProxyWidgetRoot> LoadCustomUI(const std::shared_ptr<CUSTOMUI::UINodeInfo>& document);
    /// The widget at the path; a root is never given.
    script::Ref<ProxyWidget> GetWidget(std::string_view path) const;
    /// A widget object for a node that the builder added, as the last child of the widget at `path`.
    script::Ref<ProxyWidget> AddWidget(const std::shared_ptr<CUSTOMUI::UINodeBase>& node,
                                       std::string_view path);
    /// Widgets stay for the life of the script context.
    void DelWidget(std::string_view /*path*/) {}

    void trace(script::Tracer& tracer);

private:
    void ParseWidgetTree(const std::shared_ptr<CUSTOMUI::UINodeBase>& node, ProxyWidgetTree& parent);

    Table<std::string, script::Ref<ProxyWidgetRoot>> m_widget_root_dic;
};

}  // namespace KELO_STUB
