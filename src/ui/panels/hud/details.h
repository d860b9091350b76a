// All that is known of one hero, or of one item. The list panel opens these; neither is awaited.
#pragma once

#include <vector>

#include "state/records/fwd.h"
#include "ui/framework/dialog.h"

class Portrait;
class W5Image;
class ui_tab;

/// The facility he stands in, else the army he marches with, else "?".
std::string heroWhereabouts(const DataHero& hero);

class ui_herodetail : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::HeroDetail};
    using Fact = std::string (*)(const DataHero&);

    ui_herodetail();

    /// Shows hero `idx`, and lets the player step through the others. `parent` is hidden until OK.
    void open(std::vector<int> heroids, int idx, Panel* parent = nullptr);
    void SetHero(const DataHero& hero);

    static float WpcapAmount(int cap) { return static_cast<float>(cap) * 0.25f; }

private:
    struct Line {
        engine::Label* label;
        Fact fact;
    };

    void addLikeness(engine::Widget& column);
    void addChart(engine::Widget& parent);
    void addPages(engine::Widget& column);
    bool showHero(int index);
    void onOk() override;

    std::vector<int> m_heros;
    int m_index = 0;
    engine::Handle<Panel> m_parent;

    std::vector<Line> m_lines;
    Portrait* m_img_face;
    W5Image* m_w5iamge;
    ui_tab* m_tab;
    engine::Button* m_btn_prev;
    engine::Button* m_btn_next;
};

class ui_itemdetail : public Dialog {
public:
    static constexpr PanelHome kHome{.layer = PanelLayer::ItemDetail};

    ui_itemdetail();

    /// Blank for no item.
    void open(const DataItem* item);

private:
    engine::Picture* m_img;
    engine::Label* m_text_owner;
    engine::Label* m_text_detail;
};
