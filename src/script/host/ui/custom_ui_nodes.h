// The records of a custom-UI document: the widgets that a scenario describes in JSON for its own screens.
// The builder and the script widgets share the node records; a node's `rt` is the widget built for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/table.h"
#include "engine/widgets/handle.h"
#include "engine/widgets/widget.h"

namespace CUSTOMUI {

/// Nine-slice border widths in pixels.
struct UIBorder {
    int l = 0;
    int r = 0;
    int t = 0;
    int b = 0;
};

/// A picture that a document carries, as a data text.
struct UIRes {
    std::string texture;
    int width = 0;
    int height = 0;
    std::optional<UIBorder> border;
};

struct UINodeBase;

struct UINodeTree {
    std::string name;
    std::vector<std::shared_ptr<UINodeBase>> children;
    engine::Handle<engine::Widget> rt;  // empty until built, and again once the widget is gone
};

struct UINodeInfo : UINodeTree {
    std::string app;
    int ver = 0;
    Table<std::string, UIRes> res;
};

struct UIVec2 {
    float x = 0.f;
    float y = 0.f;
};

struct UINodeBase : UINodeTree {
    std::string type = "default";
    UIVec2 position;
    UIVec2 size;
    bool active = false;
    bool touchmask = false;
    bool hits = false;  // whether the built widget stops the pointer, which later writes do not change
};

struct UINodeImage : UINodeBase {
    static constexpr std::string_view kType = "image";
    std::string filltype;
    std::string texture;
    std::string color;
};

struct UINodeText : UINodeBase {
    static constexpr std::string_view kType = "text";
    std::string text;
    int fontsize = 0;
    std::string color;
    int halign = 0;
    int valign = 0;
    int hoverflow = 0;
};

struct UINodeInput : UINodeBase {
    static constexpr std::string_view kType = "input";
    std::string text;
    std::string color;
};

/// The typed readers: each fills the members whose keys the object has, and throws JsonError for a member
/// of the wrong kind. `children` are not read.
UINodeInfo readInfo(const Json& json);
std::shared_ptr<UINodeBase> readNode(const Json& json);  // null for a type other than the three

/// The node as one of the three kinds, or null when it is of another.
template <class Node>
std::shared_ptr<Node> nodeAs(const std::shared_ptr<UINodeBase>& node) {
    return node && node->type == Node::kType ? std::static_pointer_cast<Node>(node) : nullptr;
}

}  // namespace CUSTOMUI
