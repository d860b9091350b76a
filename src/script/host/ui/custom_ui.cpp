#include "script/host/ui/custom_ui.h"

#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "services/resources/pictures.h"
#include "services/resources/res_helper.h"
#include "ui/panels/hud/hud_panel.h"
#include "ui/panels/registry.h"

using namespace CUSTOMUI;
using namespace engine;

namespace {

/// The scenario's own widgets, over the map and under its dialogs.
class ui_customui : public HudPanel {
public:
    static constexpr PanelHome kHome{PanelRoot::BigMap, PanelLayer::Hud, /*transient=*/false};

    ui_customui() : HudPanel("customui"), m_helper(sheet(), *this) {}

    CustomUIHelper& helper() { return m_helper; }

private:
    CustomUIHelper m_helper;
};

/// Where there is no screen, the widgets are built all the same, into a tree that nobody sees.
CustomUIHelper& windowless() {
    static Widget root("customui");
    static CustomUIHelper helper(root, root);
    return helper;
}

std::vector<std::string> segmentsOf(std::string_view path) { return Strings::split(path, '/'); }

/// Text alignment by vertical (-1 top to 1 bottom) and horizontal (-1 left to 1 right) place.
Align alignmentOf(int valign, int halign) {
    static constexpr Align kTable[3][3] = {{Align::TopLeft, Align::Top, Align::TopRight},
                                           {Align::Left, Align::Center, Align::Right},
                                           {Align::BottomLeft, Align::Bottom, Align::BottomRight}};
    const bool known = valign >= -1 && valign <= 1 && halign >= -1 && halign <= 1;
    return known ? kTable[valign + 1][halign + 1] : Align::Center;
}

bool alignable(const UINodeText& node) {
    return node.valign >= -1 && node.valign <= 1 && node.halign >= -1 && node.halign <= 1;
}

/// Positions are offsets of the widget's centre from its parent's centre, y upward.
void place(Widget& widget, const UINodeBase& node) {
    widget.position(node.position.x, node.position.y).size(node.size.x, node.size.y).scale(1.f);
    widget.visible(node.active);
}

void takeHits(Widget& widget, UINodeBase& node, bool hits) {
    node.hits = hits;
    widget.touchable(hits);
}

}  // namespace

CustomUIHelper::CustomUIHelper(Widget& safeArea, Widget& host)
    : m_safearea_rt(safeArea),
      m_host(host),
      m_spr_board(findSprite("board")),
      m_spr_btn(findSprite("button")),
      m_white_box(SpriteRef::white().get()) {}

CustomUIHelper& CustomUIHelper::Inst() {
    return resRef::exists() ? panel<ui_customui>().helper() : windowless();
}

// ---- Documents

bool CustomUIHelper::accepts(const UINodeInfo& info) const {
    if (info.app != kAppIdentifier) {
        Log::warning("invalid app:" + info.app);
        return false;
    }
    if (info.ver >= 2) {
        Log::warning(strFormat("invalid ver:{0}", info.ver));
        return false;
    }
    return true;
}

void CustomUIHelper::cachePictures(const UINodeInfo& info) {
    for (const auto& [key, res] : info.res) {
        if (key == "ui:board" || key == "ui:button") continue;
        if (m_texture_caches.contains(key)) throw std::runtime_error("the picture key is taken: " + key);
        const UIBorder widths = res.border.value_or(UIBorder{});
        const Border border{static_cast<float>(widths.l), static_cast<float>(widths.b),
                            static_cast<float>(widths.r), static_cast<float>(widths.t)};
        m_texture_caches.set(key, ResHelper::loadAsSprite(res.texture, border));
    }
}

std::shared_ptr<UINodeInfo> CustomUIHelper::LoadUI(std::string_view text) {
    const std::optional<Json> json = Json::tryParse(text);
    if (!json || !json->isObject()) {
        Log::warning("load custom ui err with null");
        return nullptr;
    }
    auto info = std::make_shared<UINodeInfo>(readInfo(*json));
    if (!accepts(*info)) return nullptr;
    // Each part is required as its turn comes: pictures decoded before a failure stay in the cache.
    if (!json->find("res")) throw std::runtime_error("a custom-UI document needs res");
    cachePictures(*info);
    if (!json->find("name")) throw std::runtime_error("a custom-UI document needs a name");
    if (!m_root.contains(info->name)) m_root.set(info->name, info);
    if (!json->find("children")) throw std::runtime_error("a custom-UI document needs children");
    for (const Json& element : (*json)["children"].items()) collect(element, *info, 1);

    Widget& root = m_safearea_rt.add<Widget>(info->name).fill();
    info->rt = root;
    for (const std::shared_ptr<UINodeBase>& node : info->children) build(*node, root, false);
    m_host.show();
    return info;
}

void CustomUIHelper::collect(const Json& element, UINodeTree& parent, int level) {
    if (level > kMaxDepth) throw std::runtime_error("custom-UI widgets are nested too deeply");
    if (!element.find("type")) throw std::runtime_error("a custom-UI node needs a type");
    std::shared_ptr<UINodeBase> node = readNode(element);
    if (!node) {
        Log::warning("unsupport type:" + element["type"].asString());
        return;
    }
    if (node->type == "image" && !element.find("texture"))
        throw std::runtime_error("an image node needs a texture");
    countWidget();
    parent.children.push_back(node);
    if (const Json* children = element.find("children"); children && !children->isNull())
        for (const Json& child : children->items()) collect(child, *node, level + 1);
}

void CustomUIHelper::countWidget() {
    if (++m_built > kMaxWidgets) throw std::runtime_error("too many custom-UI widgets");
}

// ---- Building

void CustomUIHelper::build(UINodeBase& node, Widget& parent, bool scripted) {
    Widget* built = nullptr;
    if (node.type == "image") built = &buildImage(static_cast<UINodeImage&>(node), parent);
    else if (node.type == "text") built = &buildText(static_cast<UINodeText&>(node), parent, scripted);
    else if (node.type == "input") built = &buildInput(static_cast<UINodeInput&>(node), parent, scripted);
    if (!built) {
        Log::warning("unsupported ui node type:" + node.type);
        return;
    }
    node.rt = *built;
    for (const std::shared_ptr<UINodeBase>& child : node.children) build(*child, *built, scripted);
}

Widget& CustomUIHelper::buildImage(UINodeImage& node, Widget& parent) {
    Picture& picture = parent.add<Picture>(node.name, spriteOf(node.texture));
    picture.sliced(node.filltype == "sliced");
    place(picture, node);
    takeHits(picture, node, node.touchmask);
    if (const std::optional<Color> color = parseColor(node.color)) picture.color(*color);
    return picture;
}

Widget& CustomUIHelper::buildText(UINodeText& node, Widget& parent, bool scripted) {
    Label& label = parent.add<Label>(node.name, node.text);
    place(label, node);
    takeHits(label, node, node.touchmask);
    if (node.fontsize > 0) label.fontSize(static_cast<float>(node.fontsize));
    if (!scripted || alignable(node)) label.align(alignmentOf(node.valign, node.halign));
    if (const std::optional<Color> color = parseColor(node.color)) label.color(*color);
    label.wrap(node.hoverflow == 0);
    return label;
}

Widget& CustomUIHelper::buildInput(UINodeInput& node, Widget& parent, bool scripted) {
    InputField& field = parent.add<InputField>(node.name);
    field.setTextSilently(node.text);
    place(field, node);
    if (scripted) {
        field.readOnly(!node.touchmask);
    } else if (const std::optional<Color> color = parseColor(node.color)) {
        field.label().color(*color);
    }
    node.hits = true;
    return field;
}

template <class Node>
std::shared_ptr<Node> CustomUIHelper::addWidget(UINodeInfo& document, const Json& json,
                                                std::string_view path) {
    UINodeTree* parent = GetTsNode(document, path);
    Widget* parentWidget = parent ? parent->rt.get() : nullptr;
    if (!parentWidget) return nullptr;
    if (segmentsOf(path).size() > kMaxDepth)
        throw std::runtime_error("custom-UI widgets are nested too deeply");
    auto node = nodeAs<Node>(readNode(json));
    if (!node) return nullptr;
    countWidget();
    parent->children.push_back(node);
    build(*node, *parentWidget, true);
    return node;
}

std::shared_ptr<UINodeImage> CustomUIHelper::AddWidgetImage(UINodeInfo& document, const Json& node,
                                                            std::string_view path) {
    return addWidget<UINodeImage>(document, node, path);
}

std::shared_ptr<UINodeText> CustomUIHelper::AddWidgetText(UINodeInfo& document, const Json& node,
                                                          std::string_view path) {
    return addWidget<UINodeText>(document, node, path);
}

std::shared_ptr<UINodeInput> CustomUIHelper::AddWidgetInput(UINodeInfo& document, const Json& node,
                                                            std::string_view path) {
    return addWidget<UINodeInput>(document, node, path);
}

UINodeTree* CustomUIHelper::GetTsNode(UINodeInfo& document, std::string_view path) {
    const std::vector<std::string> segments = segmentsOf(path);
    if (segments.empty() || segments.front() != document.name) return nullptr;
    UINodeTree* current = &document;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        UINodeTree* next = nullptr;
        for (const std::shared_ptr<UINodeBase>& child : current->children)
            if (child->name == segments[i]) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// ---- Pictures

SpritePtr CustomUIHelper::spriteOf(const std::string& key) const {
    if (key == "ui:board") return m_spr_board;
    if (key == "ui:button") return m_spr_btn;
    const std::size_t colon = key.find(':');
    if (colon == std::string::npos) return m_white_box;
    const std::string_view head = std::string_view(key).substr(0, colon);
    if (head == "ui") {
        const std::string rest = key.substr(colon + 1);
        const SpritePtr* cached = rest.find(':') == std::string::npos ? m_texture_caches.find(rest) : nullptr;
        return cached ? *cached : m_white_box;  // a picture that would not decode shows nothing
    }
    if (head == "def" || head == "res" || head == "resname") {
        SpritePtr sprite = Datacenter::getSpr(key);
        return sprite ? sprite : m_white_box;
    }
    return m_white_box;
}

// ---- Changes of built widgets

void CustomUIHelper::SetImageTexture(Widget* rect, const std::string& key) const {
    if (auto* picture = dynamic_cast<Picture*>(rect)) picture->sprite(spriteOf(key));
}

void CustomUIHelper::SetImageColor(Widget* rect, const std::string& color) {
    const std::optional<Color> parsed = parseColor(color);
    if (auto* picture = dynamic_cast<Picture*>(rect); picture && parsed) picture->color(*parsed);
}

namespace {

template <class T>
T* firstBelow(Widget* rect) {
    if (!rect) return nullptr;
    if (auto* found = dynamic_cast<T*>(rect)) return found;
    for (const std::unique_ptr<Widget>& child : rect->children())
        if (T* found = firstBelow<T>(child.get())) return found;
    return nullptr;
}

}  // namespace

void CustomUIHelper::SetText(Widget* rect, const std::string& text) {
    if (auto* label = firstBelow<Label>(rect)) label->text(text);
}

void CustomUIHelper::SetActive(Widget* rect, bool shown) {
    if (rect) rect->visible(shown);
}

void CustomUIHelper::SetInputText(Widget* rect, const std::string& text) {
    if (auto* field = firstBelow<InputField>(rect)) field->setTextSilently(text);
}

// ---- Release, lookups and the dump of the tree

void CustomUIHelper::Release() {
    m_texture_caches = {};
    m_safearea_rt.clear();
    m_root = {};
    m_built = 0;
}

const UINodeInfo* CustomUIHelper::document(const std::string& name) const {
    const std::shared_ptr<UINodeInfo>* found = m_root.find(name);
    return found ? found->get() : nullptr;
}

Widget* CustomUIHelper::findWidget(std::string_view path) const {
    Widget* current = &m_safearea_rt;
    for (const std::string& segment : segmentsOf(path)) {
        Widget* next = nullptr;
        for (const std::unique_ptr<Widget>& child : current->children())
            if (child->name() == segment) next = child.get();
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

void CustomUIHelper::Walk(const UINodeTree& tree) {
    Log::info(std::string(static_cast<std::size_t>(depth), '-') + tree.name);
    ++depth;
    for (const std::shared_ptr<UINodeBase>& child : tree.children) Walk(*child);
    --depth;
}

// Only the heading: a developer walks the tree he wants to see.
void CustomUIHelper::DumpTsTree() { Log::info("DUMP TS TREE"); }
