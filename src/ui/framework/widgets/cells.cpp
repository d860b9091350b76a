/*
 * Builds three passive blocks in their constructors, which keep hold of the child widgets that
 * change later. Setters then write records into the card and the speaker through those handles,
 * while the legend line leaves its public parts to its owner. Null records blank the texts, so a
 * block can be filled again without rebuilding.
 */
#include "ui/framework/widgets/cells.h"

#include "state/records/hero.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "ui/framework/style.h"
#include "ui/panels/dialogs/hero_widgets.h"

using namespace engine;

ui_sz_card::ui_sz_card(std::string name) : Button(std::move(name)) {
    look("card").size(104, 156).padding(10).fontSize(style::kLargeText).label().bold();
}

// Keeps the pointer, not a copy, so the record has to outlive its stay on the card.
void ui_sz_card::setCard(const SzCardInfo* card) {
    m_card_info = card;
    text(card ? ui_helper::szcardName(*card) : "");
}

ui_sz_hero::ui_sz_hero(std::string name) : Chained(std::move(name)) {
    row(14).background("board_dark").padding(16).width(460);
    m_face = &add<Portrait>("portrait", 112);
    Widget& facts = addColumn("facts", 8).pack(Align::Center).grow();

    Widget& headline = facts.addRow("headline", 8);
    m_groupColor = &headline.add<Picture>("color", "white").size(10, 28);
    m_heroName = &headline.add<Label>("name").fontSize(28).bold().grow();

    Widget& traits = facts.addRow("traits", 8);
    m_kind = &traits.add<Label>("kind").color(style::kLightGold).grow();
    traits.add<Label>("caption", tr("COMMON.ZHI"));
    m_zhi = &traits.add<Label>("zhi").bold();

    // A speaker above his full hit points or power shows a bar longer than its track.
    m_hp = &facts.add<Gauge>("hp", "bar_green", 18).overflows();
    m_pow = &facts.add<Gauge>("pow", "bar_red", 14).overflows();
}

void ui_sz_hero::init(const DataHero* hero) {
    m_face->setHero(hero);
    m_groupColor->color(style::colorOf(hero ? hero->group : nullptr));
    m_heroName->text(nameOr(hero));
    m_kind->text(hero ? ui_helper::heroXingge2str(hero->Xingge()) : "");
    m_zhi->text(hero ? hero->ZhiUI() : "");
    m_hp->amount(hero ? hero->hp : 0, DataHero::kMaxHp);
    // Power is not read from the record: it starts at 0 here and changes through `setPow`.
    setPow(0);
}

// The children are added in the order the members are declared, which puts the colour before the
// name.
ui_minimap_group_cell::ui_minimap_group_cell(std::string name)
    : Chained(std::move(name)), m_color(add<Picture>("color", "white")), m_name(add<Label>("name")) {
    row(8).height(30);
    m_color.size(20, 20);
    m_name.fontSize(style::kSmallText).grow();
}
