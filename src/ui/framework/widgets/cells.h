// Passive blocks that other screens fill: the debate's cards and speakers, and a line of the minimap's
// legend.
#pragma once

#include "state/records/fwd.h"
#include "ui/framework/pieces.h"

class Portrait;

class ui_sz_card : public engine::Button {
public:
    explicit ui_sz_card(std::string name);

    void setCard(const SzCardInfo* card);
    void UIEnable(bool enable) { enabled(enable); }

    const SzCardInfo* m_card_info = nullptr;
};

class ui_sz_hero : public engine::Chained<ui_sz_hero> {
public:
    explicit ui_sz_hero(std::string name);

    /// Blank for no hero.
    void init(const DataHero* hero);
    void setHp(float fraction) { m_hp->amount(fraction); }
    void setPow(float fraction) { m_pow->amount(fraction); }

private:
    Portrait* m_face;
    engine::Picture* m_groupColor;
    engine::Label* m_heroName;
    engine::Label* m_kind;
    engine::Label* m_zhi;
    Gauge* m_hp;
    Gauge* m_pow;
};

class ui_minimap_group_cell : public engine::Chained<ui_minimap_group_cell> {
public:
    explicit ui_minimap_group_cell(std::string name = "force");

    engine::Picture& m_color;
    engine::Label& m_name;
};
