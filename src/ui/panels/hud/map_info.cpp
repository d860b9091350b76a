/*
 * Builds and fills the cards that tell of an army, of a building and of a lesser facility. Each
 * constructor lays out the labels once and keeps pointers to them; opening a card writes the
 * record's values into those labels and then reveals it. The army and building figures come from
 * tables that are walked in the same order when the labels are made and when they are filled. The
 * army and building cards remember an id and look the record up again when they need it later. The
 * building card also refills itself while it is open.
 */
#include "ui/panels/hud/map_info.h"

#include "rules/formulas/relation_levels.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/panels/dialogs/hero_widgets.h"
#include "ui/panels/hud/place_details.h"
#include "ui/panels/registry.h"

using namespace engine;
using namespace hud_style;
using namespace ui_helper;
using std::to_string;

namespace {

// One entry of a card's table. `text` is a plain function pointer, so an entry's lambda can
// capture nothing and must draw everything from the record; this also lets the tables be
// constexpr.
template <class Record>
struct Figure {
    const char* name;
    const char* key;
    const char* icon;
    std::string (*text)(const Record&);
};

// Three officers to the card's width, with room between their names, which are as large as its figures.
constexpr float kOfficerSlotWidth = 148;
// Three slots and two gaps come to 3 * 148 + 2 * 6 = 456 in width.
constexpr float kOfficerGap = 6;

using Army = const DataArmy&;
using Building = const DataBuilding&;

constexpr Figure<DataArmy> kArmyFigures[] = {
    {"soldier", "COMMON.SOLDIER", "icon_soldier", [](Army a) { return to_string(a.soldier); }},
    {"qili", "COMMON.QILI", "icon_morale", [](Army a) { return to_string(a.qili); }},
    {"gold", "COMMON.GOLD", "icon_gold", [](Army a) { return to_string(a.gold); }},
    {"food", "COMMON.FOOD", "icon_food", [](Army a) { return to_string(a.food); }},
    {"fulu", "HUD.CAPTIVES", "icon_lock", [](Army a) { return to_string(a.fululist.size()); }},
};

// Each building needs its `sheshi` here, for the durability is read from it. A building that is no
// city gets a blank `zhian`.
constexpr Figure<DataBuilding> kBuildingFigures[] = {
    {"gold", "COMMON.GOLD", "icon_gold", [](Building b) { return to_string(b.gold); }},
    {"food", "COMMON.FOOD", "icon_food", [](Building b) { return to_string(b.food); }},
    {"soldier", "COMMON.SOLDIER", "icon_soldier", [](Building b) { return to_string(b.soldier); }},
    {"naijiu", "COMMON.NAIJIU", "icon_durability", [](Building b) { return to_string(b.sheshi->hp); }},
    {"zhian", "COMMON.ZHIAN", "icon_order",
     [](Building b) { return b.asCity() ? to_string(b.asCity()->zhian) : ""; }},
    {"xianyi", "HUD.HEROES_READY", "icon_star", InfoCard::officersOf},
};

void showHeroes(const char* titleKey, const HeroList& heroes) {
    playSound(EFFECT::BTN);
    panel<ui_listv3>().open({.title = tr(titleKey), .celllist = ui_listv3_helper::FromHerolist(heroes)});
}

// A building without a force is not fogged, whatever the setting; the first test also keeps a null
// group from isAllyShareData().
bool underDataFog(const DataBuilding& building) {
    return building.group && Datacenter::curGame->setting.datafog &&
           !DataHelper::isAllyShareData(building.group, Datacenter::curGroup);
}

// Relies on addFigure() placing the figure under one parent with a label named "caption".
Label& captionOf(Label& figure) { return figure.parent()->get<Label>("caption"); }

}  // namespace

ui_armyinfo::ui_armyinfo() : InfoCard("armyinfo") {
    addHeroListButton().onClick([this] { listHeroes(); });
    m_heros = &body().add<ui_3hero>().slotWidth(kOfficerSlotWidth);
    m_heros->row(kOfficerGap).pack(Align::Center);
    for (HeroSlot* slot : m_heros->slots()) {
        slot->nameLabel().fontSize(style::kSmallText).bold(false);
        slot->skillLabel().color(style::kGold);
    }
    addDivider();
    Widget& table = addTable();
    for (const auto& figure : kArmyFigures)
        m_figures.push_back(&addFigure(table, figure.name, figure.key, figure.icon));
    m_text_state = &addFigure(table, "state", "HUD.CONDITION", "icon_power");
    m_text_wpcap = &addFigure(table, "wpcap", "", "icon_attack");
    // The captions of the weapon and ship figures are the names of what the army carries, so
    // open() writes them along with the values.
    m_text_wp = &captionOf(*m_text_wpcap);
    m_text_shipcap = &addFigure(table, "shipcap", "", "weapon_zouke");
    m_text_ship = &captionOf(*m_text_shipcap);
    addDivider();

    Widget& orders = body().addRow("orders", 10).padding({10, 0}).ink(style::kPaper);
    m_text_acted = &orders.add<Label>("acted").fontSize(style::kSmallText);
    m_text_deletype = &orders.add<Label>("deletype").fontSize(style::kSmallText).align(Align::Right).grow();
    m_text_deletarget = &orders.add<Label>("deletarget").fontSize(style::kSmallText);
}

void ui_armyinfo::open(const DataArmy& army) {
    // The id is kept, not the army: the card can stay up after the army is gone, and listHeroes()
    // looks it up again.
    m_armyid = army.id;
    setHeading(army.Name(), army.group);
    m_heros->show(army.herolist);
    // Goes through the table in the order in which the constructor filled m_figures, so the n-th
    // entry writes to the n-th label.
    for (std::size_t i = 0; const auto& figure : kArmyFigures) m_figures[i++]->text(figure.text(army));
    m_text_wp->text(nameOr(army.wpInfo_l));
    m_text_wpcap->text(weaponCap2Str(army.wpCap_l));
    m_text_ship->text(nameOr(army.wpInfo_w));
    m_text_shipcap->text(weaponCap2Str(army.wpCap_w));
    m_text_state->text(shown(getArmyStateStr(army.state)))
        .color(army.state == CONST::ARMYSTATE::NORMAL ? kWhite : kRed);
    m_text_acted->text(getArmyActStr(army.acted)).color(army.acted ? kGrey : kGreen);

    // Both labels are written either way, since blank text must replace what the army shown before
    // left there.
    const bool underOrders = army.subgroup && army.subgroup->isPlayerSb1();
    m_text_deletype->text(underOrders ? shown(getArmyDelegate2Str(army.delegateType)) : "");
    m_text_deletarget->text(underOrders ? getArmyTargetId2Str(army) : "");
    reveal();
}

void ui_armyinfo::listHeroes() const {
    const DataArmy* army = Datacenter::getArmy(m_armyid);
    if (!army) return;
    // Works on a copy, so that the captives join the list and not the army's officers: 3 officers
    // and 2 captives show as 5.
    HeroList heroes = army->herolist;
    heroes.insert(heroes.end(), army->fululist.begin(), army->fululist.end());
    showHeroes("TITLE.SELECT_HERO_DETAIL", heroes);
}

ui_buildinginfo::ui_buildinginfo() : InfoCard("buildinginfo") {
    m_btn_herolist = &addHeroListButton().onClick([this] { listHeroes(); });
    m_mastername = &addFigure(body(), "master", "HUD.RULER");
    m_taishouname = &addFigure(body(), "taishou", "HUD.GOVERNOR");
    addDivider();
    Widget& table = addTable();
    for (const auto& figure : kBuildingFigures)
        m_figures.push_back(&addFigure(table, figure.name, figure.key, figure.icon));
}

void ui_buildinginfo::Show(const DataBuilding& building) {
    m_sheshiid = building.sheshi->id;
    fill(building);
    reveal();
}

// The card may stay open while the building changes hands, as when an attack takes it.
void ui_buildinginfo::update(float seconds) {
    InfoCard::update(seconds);
    // Looked up by id on each update while the card is open. A missing facility, or one without a
    // building, leaves the last values standing.
    const DataSheshi* sheshi = isOpen() ? Datacenter::getSheshi(m_sheshiid) : nullptr;
    if (sheshi && sheshi->building) fill(*sheshi->building);
}

// Fog blanks the figures and disables the officers' button, but the title, ruler and governor
// still show.
void ui_buildinginfo::fill(const DataBuilding& building) {
    const bool fogged = underDataFog(building);
    setHeading(titleOf(building), building.group);
    m_mastername->text(building.group ? nameOr(building.group->master) : "");
    m_taishouname->text(building.group ? nameOr(building.taishou) : "");
    for (std::size_t i = 0; const auto& figure : kBuildingFigures)
        m_figures[i++]->text(fogged ? "" : figure.text(building));
    m_btn_herolist->enabled(!fogged && !building.herolist.empty());
}

void ui_buildinginfo::listHeroes() const {
    // Gathered from the heroes by where they serve, not from the building's own list, so the id is
    // enough.
    const auto servesHere = [this](const DataHero& hero) {
        return hero.isWork() && hero.sheshiid == m_sheshiid;
    };
    showHeroes("COMMON.HEROINFO", Datacenter::getHeros(servesHere));
}

ui_sheshi::ui_sheshi() : InfoCard("sheshiinfo") {
    m_text_state = &heading().add<Label>("state", tr("HUD.UNDER_CONSTRUCTION")).fontSize(20);
    Widget& row = body().addRow("about", 14);
    m_icon = &row.add("slot").size(76, 76).background("slot").add<Picture>("picture").fill(4).contain();
    Widget& figures = row.addColumn("figures").pack(Align::Center).grow();
    m_text_groupname = &addFigure(figures, "force", "HUD.FORCE");
    m_text_hp = &addFigure(figures, "hp", "COMMON.NAIJIU");
}

void ui_sheshi::open(const DataSheshi& sheshi) {
    setHeading(sheshi.Name(), sheshi.group);
    m_text_state->visible(!sheshi.comp);
    m_text_groupname->text(nameOr(sheshi.group));
    m_text_hp->text(strFormat("{0}/{1}", sheshi.hp, sheshi.sheshiinfo->hp));
    m_icon->sprite(resRef::getUISpriteByURI(sheshi.sheshiinfo->icon));
    reveal();
}

// The two detail cards belong here too: hovering calls this before it opens a card, and one left
// out would stay up beside the new one.
void closeInfoCards() {
    panel<ui_armyinfo>().Close();
    panel<ui_cityinfoDetail>().Close();
    panel<ui_buildingDetail>().Close();
    panel<ui_buildinginfo>().Close();
    panel<ui_sheshi>().Close();
}
