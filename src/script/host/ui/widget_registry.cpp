/*
 * Builds a tree of script objects for each loaded document and finds widgets in it by path.
 * LoadCustomUI stores a root under the document's name and fills it depth first through
 * ParseWidgetTree. GetWidget walks down the children arrays from that root, and AddWidget uses it
 * to find the parent of a later widget.
 */
#include "script/host/ui/widget_registry.h"

#include <stdexcept>

#include "base/log.h"
#include "base/strings.h"

using namespace script;
using namespace CUSTOMUI;

namespace KELO_STUB {
namespace {

/// Of several children of one name, the one added last.
ProxyWidget* childNamed(const ProxyWidgetTree& parent, const std::string& name) {
    const ValueList& children = parent.children()->List();
    for (auto each = children.rbegin(); each != children.rend(); ++each) {
        auto* widget = each->as<ProxyWidget>();
        // Scripts can reach the children array, so entries that are no widget, or a widget without
        // a node, are passed over.
        if (widget && widget->node() && widget->node()->name == name) return widget;
    }
    return nullptr;
}

}  // namespace

Ref<ProxyWidgetRoot> WidgetRegistry::LoadCustomUI(const std::shared_ptr<UINodeInfo>& document) {
    if (m_widget_root_dic.contains(document->name))
        throw std::runtime_error("a custom UI of this name is loaded already: " + document->name);
    auto root = make<ProxyWidgetRoot>(document);
    // The root is stored before its widgets are made, so GetWidget can already find those added so
    // far.
    m_widget_root_dic.set(document->name, root);
    for (const std::shared_ptr<UINodeBase>& node : document->children) ParseWidgetTree(node, *root);
    return root;
}

void WidgetRegistry::ParseWidgetTree(const std::shared_ptr<UINodeBase>& node, ProxyWidgetTree& parent) {
    Ref<ProxyWidget> widget = makeWidgetObject(node, true);
    if (!widget) {
        Log::warning("unsupport node.type:" + node->type);
        // The children of an unsupported node are left out along with it.
        return;
    }
    parent.children()->Add(widget);
    for (const std::shared_ptr<UINodeBase>& child : node->children) ParseWidgetTree(child, *widget);
}

Ref<ProxyWidget> WidgetRegistry::GetWidget(std::string_view path) const {
    // A path needs a slash, so a document's name alone finds nothing.
    if (m_widget_root_dic.empty() || path.find('/') == std::string_view::npos) return nullptr;
    const std::vector<std::string> segments = Strings::split(path, '/');
    const Ref<ProxyWidgetRoot>* root = m_widget_root_dic.find(segments.front());
    if (!root) return nullptr;
    const ProxyWidgetTree* current = root->get();
    ProxyWidget* found = nullptr;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        found = childNamed(*current, segments[i]);
        if (!found) return nullptr;
        current = found;
    }
    return found;
}

Ref<ProxyWidget> WidgetRegistry::AddWidget(const std::shared_ptr<UINodeBase>& node, std::string_view path) {
    // As a root is never found, a widget cannot be added directly beneath one.
    Ref<ProxyWidget> parent = GetWidget(path);
    if (!parent) return nullptr;
    Ref<ProxyWidget> widget = makeWidgetObject(node, false);
    if (widget) parent->children()->Add(widget);
    return widget;
}

void WidgetRegistry::trace(Tracer& tracer) {
    for (auto& [name, root] : m_widget_root_dic) tracer(root);
}

}  // namespace KELO_STUB
