// Raising an army or a transport: its officers, its arms or goods, and its soldiers, gold and food.
#include <algorithm>

#include "base/numeric.h"
#include "base/strings.h"
#include "commands/building/war.h"
#include "engine/widgets/widgets.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/command_points.h"
#include "rules/formulas/supplies.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/dialogs/weapons.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"

using namespace engine;
using CONST::WEAPON;

namespace {

// Runs the two dialogs that raise a battle army or a transport, and returns the player's choice,
// or nothing when the form is not confirmed. A Muster holds the choice, puts the officers,
// soldiers, gold and food that both dialogs need on the form, and on a refresh equips the draft
// with the choice so far. The battle form shows the draft's resulting figures, while the transport
// form edits and lists a cargo. Handlers keep references into the Muster and the draft, so both
// must outlive the call to ask.
constexpr int kDaysInATurn = 10;
constexpr int kLongestSupplyShown = 999;
constexpr float kArmsPicture = 72;
constexpr float kArmsCellHeight = 116;

/// What the two dialogs share. Every choice is tried out on the draft, to show the strength that it gives.
class Muster {
public:
    // The draft must already stand in a building, since draft.sheshi and its building are followed
    // without a check. The type is set before the rations are worked out because isTransport reads
    // it back from the draft. The first offer is the default number of soldiers, or what the home
    // has if that is fewer.
    Muster(DataArmy& draft, CONST::ARMYTYPE type) : m_draft(draft), m_home(*draft.sheshi->building) {
        draft.type = type;
        choice.soldier = std::min(Cfg::ARMY::DEFAULT_SOLDIER, m_home.soldier);
        const int rations = DataHelper::calcArmyNeedFood(
            choice.soldier, Cfg::ARMY::DEFAULT_DAYS / kDaysInATurn, isTransport());
        // With rations of 4000 and 2500 food at home the form opens on at most 2500. An empty
        // store gives 0, which okWhen in begin refuses.
        choice.food = std::min(rations, mostFood());
    }

    // The handlers capture this and stay in the form after begin returns, so the Muster may not be
    // moved or destroyed while the form is in use. rows is copied into its handler because the
    // parameter ends with this call.
    OrderForm& begin(std::string name, std::string title, HeroRows rows) {
        OrderForm& form = beginOrder(std::move(name), std::move(title));
        form.silenceAll();
        form.onRefresh([this] { tryOut(); });
        form.crew(choice.herolist, [this, rows] {
            chooseCrew(choice.herolist, m_home, tr("TITLE.SELECT_CHUZHEN_HERO"), rows);
        });
        // Soldiers, gold and food open one and the same dialog, because how long the food lasts
        // depends on the number of soldiers.
        form.picker(
            "soldiers", "ORDER.SOLDIERS", [this] { return toText(choice.soldier); },
            [this] { setStrength(); });
        form.picker("gold", "ORDER.GOLD", [this] { return toText(choice.gold); }, [this] { setStrength(); });
        form.picker("food", "ORDER.FOOD", [this] { return toText(choice.food); }, [this] { setStrength(); });
        // At least one soldier is required even where the story sets no minimum: a minimum of 0
        // gives 1, one of 500 gives 500. Gold may stay at 0.
        form.okWhen([this] {
            return !choice.herolist.empty() && choice.food > 0 &&
                   choice.soldier >= std::max(1, Datacenter::curGame->story->cfg.armyminsoldier);
        });
        return form;
    }

    ArmyChoice choice;

private:
    bool isTransport() const { return m_draft.type == CONST::ARMYTYPE::TRANS; }
    // The ceiling depends on the land weapon and the officers, so it is worked out afresh at each
    // use instead of being stored.
    int mostSoldiers() const {
        return DataHelper::calcCanUseMaxSoldier(m_home, choice.wp_l, choice.herolist);
    }
    int mostFood() const { return std::min(Cfg::ARMY::MAX_FOOD, m_home.food); }

    // The soldiers are cut to the present ceiling before equip uses them. The cut is lasting: with
    // 5000 chosen and a ceiling that falls to 3000, the choice becomes 3000 and stays there when
    // another officer raises the ceiling again.
    void tryOut() {
        choice.soldier = std::min(choice.soldier, mostSoldiers());
        BuildingCmd::equip(m_draft, choice);
    }

    // Turns are converted to days and held between 0 and 999: 7 turns show 70 days, 120 turns show
    // 999 instead of 1200. Without soldiers the formula is skipped and 0 is shown.
    std::string supplyLasts(int soldiers, int food) const {
        const int turns = soldiers > 0 ? DataHelper::calcArmyXunsByFood(soldiers, food, isTransport()) : 0;
        return Translate::StrFormat("COMMON.RI_0", keepWithin(turns * kDaysInATurn, 0, kLongestSupplyShown));
    }

    // The sliders work on a copy, which replaces the choice when the dialog is confirmed;
    // otherwise the choice keeps its old amounts.
    void setStrength() {
        ArmyChoice edited = choice;
        OrderForm& form = beginDetail("zhanli_set", tr("ORDER.STRENGTH"));
        form.backSound(EFFECT::BTN);
        // The slider ends at the smaller of the limit and the stock, while the label shows the
        // whole stock: a limit of 5000 and a stock of 8000 give a slider up to 5000 beside the
        // figure 8000. On a refresh the slider's value is written into the field of the copy that
        // amount refers to.
        const auto addAmount = [&](const char* name, const char* caption, int& amount, int most, int stock) {
            SliderRow& row = form.slider(name, tr(caption), amount, std::min(most, stock));
            row.moveSound(EFFECT::BTN);
            row.add<Label>("stock", strFormat("{0} {1}", tr("ORDER.STOCK"), stock))
                .width(170)
                .fontSize(style::kSmallText);
            form.onRefresh([&row, &amount] { amount = row.value(); });
        };
        addAmount("soldiers", "ORDER.SOLDIERS", edited.soldier, mostSoldiers(), m_home.soldier);
        addAmount("gold", "ORDER.GOLD", edited.gold, Cfg::ARMY::MAX_GOLD, m_home.gold);
        addAmount("food", "ORDER.FOOD", edited.food, Cfg::ARMY::MAX_FOOD, m_home.food);
        form.field("supply", "ORDER.FOOD_LASTS", [&] { return supplyLasts(edited.soldier, edited.food); });
        if (form.ask()) choice = edited;
    }

    // Held by reference, so what the constructor and tryOut set on it reaches the caller's draft
    // even when the form is cancelled.
    DataArmy& m_draft;
    const DataBuilding& m_home;
};

std::string weaponName(WEAPON weapon) { return nameOr(Datacenter::getWeaponInfo(weapon)); }

/// The army's land weapon or ship, in its picture and name under the officers, where a click changes it.
void addArmsCell(OrderForm& form, Widget& row, const char* name, const char* caption, const WEAPON& weapon,
                 OrderForm::Action choose) {
    // The weapon is taken by reference so that the cell follows later choices. It must name a
    // field that outlives the form, as choice.wp_l and choice.wp_w do in war.
    Widget& section = addSection(row, strFormat("{0}_cell", name), tr(caption)).grow();
    Button& cell = form.button(section, name, "", std::move(choose));
    cell.column(2).pack(Align::Center).height(kArmsCellHeight).padding({8, 6});
    cell.label().fontSize(style::kSmallText);
    form.onRefresh([&cell, &weapon] {
        // The lookup may yield null, in which case the cell has no picture and nameOr supplies the
        // text.
        const WeaponInfo* info = Datacenter::getWeaponInfo(weapon);
        cell.icon(info ? SpriteRef(info->icon) : nullptr, kArmsPicture).text(nameOr(info));
    });
}

void addStrengthTable(OrderForm& form, const DataArmy& army) {
    // Pointers to the army's fields let one loop fill the whole table. A field given for both
    // sides, such as zhi, prints the same figure twice, as in 80 / 80.
    struct Line {
        const char* name;
        const char* caption;
        int DataArmy::* ashore;
        int DataArmy::* afloat;
        // Empty on a line that no skill highlights; otherwise the figures are highlighted while
        // the army has this skill.
        std::optional<CONST::SKILLID> raisedBy;
    };
    // Static because the refresh handlers keep references to these lines after the function has
    // returned.
    static constexpr Line kLines[] = {
        {"attack", "ORDER.ATTACK", &DataArmy::atk_l, &DataArmy::atk_w, CONST::SKILLID::TIEXUE},
        {"defence", "ORDER.DEFENCE", &DataArmy::def_l, &DataArmy::def_w, CONST::SKILLID::JUNHUN},
        {"intellect", "ORDER.INTELLECT", &DataArmy::zhi, &DataArmy::zhi},
        {"construction", "ORDER.CONSTRUCTION", &DataArmy::devspeed, &DataArmy::devspeed},
        {"movement", "ORDER.MOVEMENT", &DataArmy::yidong_l, &DataArmy::yidong_w},
    };
    // The table reaches down as far as the officers and arms beside it, its lines spread over its height.
    Widget& table = addSection(form.right(), "strength", tr("ORDER.LAND_AND_WATER")).grow();
    for (const Line& line : kLines) {
        Label& figure = addField(table, line.name, tr(line.caption));
        figure.parent()->grow();
        form.onRefresh([&label = figure, &line, &army] {
            const std::string values = strFormat("{0} / {1}", army.*line.ashore, army.*line.afloat);
            const bool raised = line.raisedBy && army.hasSkill(*line.raisedBy);
            label.text(raised ? strFormat(ui_helper::FormatHighlight, values) : values);
        });
    }
}

// Offers a slider for each weapon that already has an entry in the cargo, even at amount 0; a
// weapon without an entry is not offered. The edits go to a copy, whose entries the handlers refer
// to, so none may be added or removed while the dialog is open.
void setGoods(WeaponStock& cargo, const DataBuilding& home) {
    WeaponStock edited = cargo;
    OrderForm& form = beginDetail("wuzi_set", tr("ORDER.GOODS"));
    form.backSound(EFFECT::BTN);
    for (auto& entry : edited) {
        const WEAPON weapon = entry.first;
        const int stock = home.stockOf(weapon);
        // Big weapons have a limit of their own. The stock caps the slider as well: 300 in stock
        // under a limit of 1000 ends it at 300.
        const int limit = DataHelper::isBigWp(weapon) ? Cfg::ARMY::TRANS_MAX_BIGWP : Cfg::ARMY::TRANS_MAX_WP;
        SliderRow& row = form.slider(strFormat("weapon{0}", toInt(weapon)), weaponName(weapon), entry.second,
                                     std::min(stock, limit));
        row.typeInSound(std::nullopt);
        row.add<Label>("stock", strFormat("{0} {1}", tr("ORDER.STOCK"), stock))
            .width(170)
            .fontSize(style::kSmallText);
        row.enabled(stock > 0);
        form.onRefresh([&row, &amount = entry.second] { amount = row.value(); });
    }
    if (form.ask()) cargo = edited;
}

/// The goods that the transport's form names, with what it carries of each, also none: the weapons of the
/// foot, the rams, the towers and the towered ships. Catapults, wooden beasts and fighting ships may be
/// loaded as well, and travel unnamed.
constexpr WEAPON kNamedGoods[] = {WEAPON::QIANG,    WEAPON::JI,      WEAPON::NU,      WEAPON::JUNMA,
                                  WEAPON::CHONGCHE, WEAPON::JINGLAN, WEAPON::LOUCHUAN};

/// A weapon and its amount together in each place of a grid of two columns.
void addGoods(OrderForm& form, Widget& goods, const WeaponStock& cargo) {
    // Unlike setGoods this walks a fixed list, so the grid keeps its places whatever the cargo
    // holds, and a weapon without an entry shows 0. The weapon is captured by value because the
    // loop variable ends with each pass.
    for (const WEAPON weapon : kNamedGoods) {
        Label& label = goods.add<Label>(strFormat("weapon{0}", toInt(weapon))).shrink(false).elide();
        form.onRefresh([&label, &cargo, weapon] {
            const int* amount = cargo.find(weapon);
            label.text(strFormat("{0} {1}", weaponName(weapon), amount ? *amount : 0));
        });
    }
}

}  // namespace

// The Muster comes first, since it gives the draft its type and holds the choice that the cells
// refer to. A newly chosen land weapon also moves the ceiling on soldiers at the next refresh,
// while the ship has no part in that ceiling.
std::optional<ArmyChoice> CommandDialogs::war(DataArmy& draft) {
    using ui_bingzhuang_set::MODE;
    Muster muster(draft, CONST::ARMYTYPE::BATTLE);
    ArmyChoice& choice = muster.choice;
    const DataBuilding& home = *draft.sheshi->building;

    OrderForm& form = muster.begin("war", tr("COMMON.CHUZHENG"), ui_listv3_helper::ForChuzhengHeros);
    Widget& arms = form.left().addRow("arms", style::kGap);
    addArmsCell(form, arms, "weapon", "ORDER.WEAPON", choice.wp_l,
                [&] { choice.wp_l = ui_bingzhuang_set::Open(home, MODE::CHUZHEN_BZ, choice.wp_l); });
    addArmsCell(form, arms, "ship", "ORDER.SHIP", choice.wp_w,
                [&] { choice.wp_w = ui_bingzhuang_set::Open(home, MODE::CHUZHEN_SHIP, choice.wp_w); });
    addStrengthTable(form, draft);
    form.commandPoints(DataHelper::calcJunshiMp(home, Cfg::MP::CHUZHEN), home);
    return form.ask() ? std::optional(choice) : std::nullopt;
}

// There is no weapon cell or strength table here, yet mostSoldiers still passes choice.wp_l to its
// formula, as for a battle army.
std::optional<ArmyChoice> CommandDialogs::trans(DataArmy& draft) {
    Muster muster(draft, CONST::ARMYTYPE::TRANS);
    ArmyChoice& choice = muster.choice;
    const DataBuilding& home = *draft.sheshi->building;

    OrderForm& form = muster.begin("trans", tr("COMMON.YUNSHU"), ui_listv3_helper::ForYunshuHeros);
    form.picker(
        "goods", "ORDER.GOODS", [&] { return tr("ORDER.CHOOSE"); }, [&] { setGoods(choice.cargo, home); });
    addGoods(form, form.right().addGrid("cargo", 2, style::kGap), choice.cargo);
    form.commandPoints(DataHelper::calcJunshiMp(home, Cfg::MP::YUNSONG), home);
    return form.ask() ? std::optional(choice) : std::nullopt;
}
