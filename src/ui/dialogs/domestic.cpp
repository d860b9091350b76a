// A city's everyday orders: conscription, production, patrols, trade and training.
#include <algorithm>

#include "base/lists.h"
#include "rules/formulas/city_yields.h"
#include "rules/formulas/command_points.h"
#include "rules/formulas/hero_ranking.h"
#include "rules/formulas/production.h"
#include "rules/formulas/trade.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/dialogs/weapons.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/framework/style.h"

using CONST::HEROATTR;
using CONST::WEAPON;
using DataHelper::getTopWorkFreeHeroList;

namespace {

// Builds the forms for conscription, production, patrols, training and trade, and returns the
// choice, or nothing when the form is not confirmed. Each starts from suggested free officers and
// gives the form lambdas that work out the figures from the current choice, so another officer or
// weapon shows at the next refresh. Those lambdas refer to locals, which is why ask must finish
// before the function returns. Production treats big weapons apart: they are made one at a time
// and take turns, while others are made in quantity and count 0 turns.
int productionTurns(const DataCity& city, WEAPON weapon, HeroList& makers) {
    return DataHelper::isBigWp(weapon) ? DataHelper::calcBingzhuangWpTime(city, weapon, makers) : 0;
}

// The counterpart of productionTurns: for a big weapon the makers affect the time and the amount
// is fixed at 1, for others they affect the amount.
int productionAmount(const DataCity& city, WEAPON weapon, HeroList& makers) {
    return DataHelper::isBigWp(weapon) ? 1 : DataHelper::calcBingzhuang(city, weapon, makers);
}

/// Red unless the order can be given: the cost shown may be below the price that must be at hand.
std::string productionPrice(const DataCity& city, const WeaponInfo& weapon, bool orderable) {
    // The colour follows the orderable flag and not the two figures: a cost of 300 out of 500 gold
    // is still red when the weapon's cp is 1000.
    const std::string price = outOf(DataHelper::calcBingzhuangCost(city, weapon), city.gold);
    return orderable ? price : strFormat(ui_helper::FormatHurt, price);
}

}  // namespace

// Opens with up to kCrewSize free officers ranked by MEI, with the MINGSHENG skill passed to the
// ranking. The figures are recalculated from whichever crew is chosen in their place.
std::optional<ZhengbingRs> CommandDialogs::zhengbing(DataCity& city) {
    HeroList crew = getTopWorkFreeHeroList(city, HEROATTR::MEI, true, kCrewSize, CONST::SKILLID::MINGSHENG);

    OrderForm& form = beginOrder("zhengbing", tr("COMMON.ZHENGBING"));
    form.stacked();
    form.crew(crew, [&] {
        chooseCrew(crew, city, tr("TITLE.SELECT_OFFICERS"), ui_listv3_helper::ForZhengbingHeros);
    });
    form.field("pool", "ORDER.CONSCRIPTS", [&] { return toText(city.bingyi); });
    form.field("soldiers", "ORDER.SOLDIERS", [&] {
        // The gain shown stops at the room left: with 9500 soldiers, a maximum of 10000 and a
        // formula that gives 800, the field shows a gain of 500.
        const int room = city.MaxSoldier() - city.soldier;
        return change(city.soldier, std::min(DataHelper::calcZhengbing(city, crew), room));
    });
    form.cost("gold", "icon_gold", [&] { return outOf(Cfg::GOLD::ZHENGBING, city.gold); });
    form.commandPoints(Cfg::MP::ZHENGBING, city);
    form.okWhen([&] { return !crew.empty(); });
    if (!form.ask()) return std::nullopt;
    return ZhengbingRs{DataHelper::calcZhengbing(city, crew), crew};
}

std::optional<BingzhuangRs> CommandDialogs::bingzhuang(DataCity& city, WEAPON preselected) {
    WEAPON weapon = preselected;  // swords, which nobody makes, stand for no choice yet
    HeroList crew = Candidates::makersOf(city, WEAPON::JIAN);
    // Turns true once the player has confirmed a crew and does not turn back, so that a later
    // change of weapon leaves that crew alone.
    bool crewByHand = false;
    // Gives null for JIAN, so the fields below treat no choice like a weapon without a record.
    const auto info = [&] { return weapon == WEAPON::JIAN ? nullptr : Datacenter::getWeaponInfo(weapon); };
    const auto planned = [&] { return info() && !crew.empty(); };
    // planned is tested first, so info() is not null when its cp is read. The gold is compared
    // with cp and not with the cost on display.
    const auto orderable = [&] { return planned() && city.gold >= info()->cp; };

    OrderForm& form = beginOrder("bingzhuang", tr("COMMON.SHENGCHANBINGZHUANG"));
    form.stacked();
    form.crew(crew, [&] {
        // The operator |= calls chooseCrew each time. Written with a short-circuiting ||, the list
        // would no longer open after the first confirmed crew.
        crewByHand |= chooseCrew(crew, city, tr("TITLE.SELECT_BZ_HERO"),
                                 ui_listv3_helper::ForShengchanbingzhuanggHeros);
    });
    form.picker(
        "weapon", "ORDER.WEAPON", [&] { return nameOr(info()); },
        [&] {
            // The weapon is assigned before the makers are looked up, so the suggested crew fits
            // the new weapon.
            weapon = ui_bingzhuang_set::Open(city, ui_bingzhuang_set::MODE::SHENGCHAN, weapon);
            if (!crewByHand) crew = Candidates::makersOf(city, weapon);
        });
    // The weapon's picture stands beside what its making takes.
    engine::Widget& outcome = form.right().addRow("outcome", style::kGap);
    engine::Widget& lines = outcome.addColumn("lines", 8).grow();
    // The field has three states: blank without a weapon, a dash with a weapon but no crew, and
    // otherwise the time for both.
    form.field(lines, "time", "ORDER.TIME", [&] {
        if (!info()) return std::string();
        return crew.empty() ? std::string("-") : days(productionTurns(city, weapon, crew));
    });
    form.field(lines, "stock", "ORDER.STOCK", [&] {
        return planned() ? change(city.stockOf(weapon), productionAmount(city, weapon, crew)) : "";
    });
    form.picture(outcome, [&] { return info() ? engine::SpriteRef(info()->icon) : nullptr; });
    form.cost("gold", "icon_gold", [&] { return info() ? productionPrice(city, *info(), orderable()) : ""; });
    form.commandPoints(Cfg::MP::SHENGCHANBINGZHUANG, city);
    form.okWhen(orderable);
    if (!form.ask()) return std::nullopt;
    // The crew is handed back with the highest Zhi first, in whatever order the officers were
    // picked.
    sortDescending(crew, &DataHero::Zhi);
    return BingzhuangRs{weapon, crew};
}

// The patrol suggests officers by TONG. The second argument of change is the gain and not the new
// total, as it is wherever change is used in these forms.
std::optional<HeroList> CommandDialogs::xuncha(DataCity& city) {
    HeroList crew = getTopWorkFreeHeroList(city, HEROATTR::TONG, true, kCrewSize);

    OrderForm& form = beginOrder("xuncha", tr("COMMON.XUNCHA"));
    form.stacked();
    form.crew(crew, [&] {
        chooseCrew(crew, city, tr("TITLE.SELECT_XUNCHA_HERO"), ui_listv3_helper::ForXunchaHeros,
                   Preselect::Crew);
    });
    form.field("order", "ORDER.PUBLIC_ORDER",
               [&] { return change(city.zhian, DataHelper::calcXuncha(city, crew)); });
    form.cost("gold", "icon_gold", [&] { return outOf(Cfg::GOLD::XUNCHA, city.gold); });
    form.commandPoints(Cfg::MP::XUNCHA, city);
    form.okWhen([&] { return !crew.empty(); });
    return form.ask() ? std::optional(crew) : std::nullopt;
}

// Takes a DataBuilding instead of a DataCity, and its command points go through calcJunshiMp where
// the city orders pass the configured number directly.
std::optional<HeroList> CommandDialogs::xunlian(DataBuilding& building) {
    HeroList crew = getTopWorkFreeHeroList(building, HEROATTR::WU, true, kCrewSize);

    OrderForm& form = beginOrder("xunlian", tr("COMMON.XUNLIAN"));
    form.stacked();
    form.crew(crew, [&] {
        chooseCrew(crew, building, tr("TITLE.SELECT_XUNLIAN_HERO"), ui_listv3_helper::ForXunlianHeros,
                   Preselect::Crew);
    });
    // Written out by hand as old and new total: a morale of 60 and a training gain of 8 give 60 ->
    // 68.
    form.field("morale", "ORDER.MORALE", [&] {
        return strFormat("{0} -> {1}", building.qili,
                         building.qili + DataHelper::calcTraining(building, crew));
    });
    form.commandPoints(DataHelper::calcJunshiMp(building, Cfg::MP::XUNLIAN), building);
    form.okWhen([&] { return !crew.empty(); });
    return form.ask() ? std::optional(crew) : std::nullopt;
}

// At most one officer is suggested, so the list holds one or none. Without a trader the form still
// opens, with the effect at 1.0 so that prices and the slider can be worked out, but it cannot be
// confirmed.
std::optional<TradeChoice> CommandDialogs::shangren(DataCity& city) {
    const HeroList best = getTopWorkFreeHeroList(city, HEROATTR::ZHENG, true, 1);
    DataHero* trader = best.empty() ? nullptr : best.front();
    const auto effect = [&] { return trader ? DataHelper::calcTradeEffect(*trader) : 1.0f; };
    // The food the city is to have after the trade, not the amount traded. It starts at the
    // present stock, which means no trade.
    int food = city.food;

    OrderForm& form = beginOrder("shangren", tr("COMMON.SHANGREN"));
    form.field("price", "ORDER.PRICE",
               [&] { return Translate::StrFormat("COMMON.FOOD_PER_GOLD", city.shijia); });
    form.field("effect", "ORDER.BARGAINING", [&] { return strFormat("{0:p0}", effect()); });
    SliderRow& granary = form.slider("granary", "", food, Candidates::mostFoodAfterTrade(city, effect()));
    form.onRefresh([&] { food = granary.value(); });
    // The difference is taken for display: from 5000 food, a slider at 6200 shows a gain of 1200
    // and one at 4000 a loss of 1000.
    form.field("food", "ORDER.FOOD", [&] { return change(city.food, food - city.food); });
    form.field("gold", "ORDER.GOLD", [&] {
        return change(city.gold, Candidates::goldAfterTrade(city, food, effect()) - city.gold);
    });
    form.hero(
        "officer", "ORDER.OFFICER", [&] { return trader; }, ui_hero5w::MODE::ZHENG_MEI,
        [&] {
            // Another officer bargains differently, so the most food that can be reached changes
            // too. The range is set anew and the slider returns to the present stock, which drops
            // the trade planned with the officer before.
            if (chooseFreeHero(trader, city, tr("TITLE.SELECT_OFFICERS"), ui_listv3_helper::ForShangrenHeros))
                granary.range(0, Candidates::mostFoodAfterTrade(city, effect())).setValue(city.food);
        });
    form.commandPoints(Cfg::MP::SHANGREN, city);
    form.okWhen([&] { return trader != nullptr; });
    if (!form.ask()) return std::nullopt;
    // Gold and food are both handed back as totals after the trade, not as differences.
    return TradeChoice{trader, Candidates::goldAfterTrade(city, food, effect()), food};
}
