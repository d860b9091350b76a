// The script objects of script-built widgets: their properties, and the functions of theirs that the
// player's clicks, drags and typing call. A root stands for a whole document and has no members.
#pragma once

#include <memory>

#include "script/host/proxies/proxy_base.h"
#include "script/host/ui/custom_ui_nodes.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/member_table.h"

namespace KELO_STUB {

class ProxyWidgetTree : public ProxyData {
public:
    const script::Ref<script::ArrayObject>& children() const { return m_children; }
    void trace(script::Tracer& tracer) override;

protected:
    explicit ProxyWidgetTree(const script::MemberTable& members);

private:
    script::Ref<script::ArrayObject> m_children;
};

class ProxyWidgetRoot final : public ProxyWidgetTree {
public:
    explicit ProxyWidgetRoot(std::shared_ptr<CUSTOMUI::UINodeInfo> info);

    CUSTOMUI::UINodeInfo& info() const { return *m_info; }

private:
    std::shared_ptr<CUSTOMUI::UINodeInfo> m_info;
};

class ProxyWidget : public ProxyWidgetTree {
public:
    static constexpr std::string_view kConstructor = "Widget";

    /// Without a node: what a script's `new Widget()` makes, with no members.
    ProxyWidget();

    /// Null only for one made without a node.
    CUSTOMUI::UINodeBase* node() const { return m_nodebase.get(); }
    engine::Widget* rect() const { return m_nodebase ? m_nodebase->rt.get() : nullptr; }
    void trace(script::Tracer& tracer) override;

    static const script::MemberTable& members();

protected:
    ProxyWidget(std::shared_ptr<CUSTOMUI::UINodeBase> node, const script::MemberTable& members);

private:
    void setPosition(const script::Value& value);
    void setSize(const script::Value& value);
    void setTouchmask(const script::Value& value);
    void hookEvents();

    std::shared_ptr<CUSTOMUI::UINodeBase> m_nodebase;
    script::Ref<script::ObjectValue> m_position;
    script::Ref<script::ObjectValue> m_size;
};

class ProxyWidgetImage final : public ProxyWidget {
public:
    static constexpr std::string_view kConstructor = "WidgetImage";

    explicit ProxyWidgetImage(std::shared_ptr<CUSTOMUI::UINodeImage> node);
    CUSTOMUI::UINodeImage& image() const { return static_cast<CUSTOMUI::UINodeImage&>(*node()); }
};

class ProxyWidgetText final : public ProxyWidget {
public:
    static constexpr std::string_view kConstructor = "WidgetText";

    explicit ProxyWidgetText(std::shared_ptr<CUSTOMUI::UINodeText> node);
    CUSTOMUI::UINodeText& text() const { return static_cast<CUSTOMUI::UINodeText&>(*node()); }
};

class ProxyWidgetInput final : public ProxyWidget {
public:
    static constexpr std::string_view kConstructor = "WidgetInput";

    explicit ProxyWidgetInput(std::shared_ptr<CUSTOMUI::UINodeInput> node);
    CUSTOMUI::UINodeInput& input() const { return static_cast<CUSTOMUI::UINodeInput&>(*node()); }

private:
    void hookField();
};

/// The widget object of a built node, of the class its type calls for; null for another type. Those of a
/// loaded document are made through the script's constructor functions, those added later directly.
script::Ref<ProxyWidget> makeWidgetObject(const std::shared_ptr<CUSTOMUI::UINodeBase>& node, bool loaded);

}  // namespace KELO_STUB
