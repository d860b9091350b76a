// Builds the widgets of custom-UI documents, and single widgets that scripts describe, over the big map.
// It also makes the changes that script widgets ask of a built widget.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/table.h"
#include "engine/gfx/sprite.h"
#include "script/host/ui/custom_ui_nodes.h"

class CustomUIHelper {
public:
    /// What `app` of a document must be.
    static constexpr std::string_view kAppIdentifier = "org.meridox.game";
    /// The deepest nesting of widgets, and the most widgets, that one document or script may build.
    static constexpr int kMaxDepth = 24;
    static constexpr int kMaxWidgets = 2000;

    /// Builds into `safeArea`, and shows `host` when something is built.
    CustomUIHelper(engine::Widget& safeArea, engine::Widget& host);
    CustomUIHelper(const CustomUIHelper&) = delete;
    CustomUIHelper& operator=(const CustomUIHelper&) = delete;

    /// The big map's, or, without a screen, one over widgets of its own.
    static CustomUIHelper& Inst();

    /// Null when the document is refused, after a warning. Throws for a damaged one.
    std::shared_ptr<CUSTOMUI::UINodeInfo> LoadUI(std::string_view text);

    /// One widget described by `node`, under the node that `path` names; null when it names none.
    std::shared_ptr<CUSTOMUI::UINodeImage> AddWidgetImage(CUSTOMUI::UINodeInfo& document, const Json& node,
                                                          std::string_view path);
    std::shared_ptr<CUSTOMUI::UINodeText> AddWidgetText(CUSTOMUI::UINodeInfo& document, const Json& node,
                                                        std::string_view path);
    std::shared_ptr<CUSTOMUI::UINodeInput> AddWidgetInput(CUSTOMUI::UINodeInfo& document, const Json& node,
                                                          std::string_view path);
    /// The node that a path of names, the document's first, leads to; null when there is none.
    static CUSTOMUI::UINodeTree* GetTsNode(CUSTOMUI::UINodeInfo& document, std::string_view path);

    // Changes of a built widget. Once the widget is gone they do nothing.
    void SetImageTexture(engine::Widget* rect, const std::string& key) const;
    static void SetImageColor(engine::Widget* rect, const std::string& color);
    static void SetText(engine::Widget* rect, const std::string& text);
    static void SetActive(engine::Widget* rect, bool shown);
    static void SetInputText(engine::Widget* rect, const std::string& text);

    /// Removes every widget, document and picture.
    void Release();
    void Clear() { Release(); }

    // For developers.
    engine::Widget& safeArea() const { return m_safearea_rt; }
    /// A built widget by its names below the safe area.
    engine::Widget* findWidget(std::string_view path) const;
    void Walk(const CUSTOMUI::UINodeTree& tree);
    void DumpTsTree();

    /// The picture that an image key names.
    engine::SpritePtr spriteOf(const std::string& key) const;
    const CUSTOMUI::UINodeInfo* document(const std::string& name) const;

private:
    bool accepts(const CUSTOMUI::UINodeInfo& info) const;
    void cachePictures(const CUSTOMUI::UINodeInfo& info);
    void collect(const Json& element, CUSTOMUI::UINodeTree& parent, int depth);
    void build(CUSTOMUI::UINodeBase& node, engine::Widget& parent, bool scripted);
    engine::Widget& buildImage(CUSTOMUI::UINodeImage& node, engine::Widget& parent);
    engine::Widget& buildText(CUSTOMUI::UINodeText& node, engine::Widget& parent, bool scripted);
    engine::Widget& buildInput(CUSTOMUI::UINodeInput& node, engine::Widget& parent, bool scripted);
    template <class Node>
    std::shared_ptr<Node> addWidget(CUSTOMUI::UINodeInfo& document, const Json& json, std::string_view path);
    void countWidget();

    engine::Widget& m_safearea_rt;
    engine::Widget& m_host;
    engine::SpritePtr m_spr_board, m_spr_btn, m_white_box;
    Table<std::string, engine::SpritePtr> m_texture_caches;
    Table<std::string, std::shared_ptr<CUSTOMUI::UINodeInfo>> m_root;
    int m_built = 0;
    int depth = 0;
};
