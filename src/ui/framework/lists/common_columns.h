// Cells and tabs that several tables share: travel times, stocks of weapons, budgets and facilities.
#pragma once

#include <array>

#include "base/strings.h"
#include "state/records/const.h"
#include "state/records/weapons.h"
#include "state/text/labels.h"
#include "ui/framework/lists/sheet.h"
#include "ui/framework/style.h"

namespace ui_listv3_helper {

// Divides xuns into whole months and scales a cost per xun up to a month.
inline constexpr int kXunsPerMonth = 3;

/// Shown in days, and sorted as a number.
inline listv3_atom daysCell(int xuns) { return {ui_helper::xun2day(xuns), xuns}; }

// The size is unsigned, so it is cast to int, and the cell holds a number and not text.
inline listv3_atom countCell(const std::ranges::sized_range auto& things) {
    return static_cast<int>(std::ranges::size(things));
}

// The parameter is generic, so the same function can fill a column for records of any type.
inline listv3_atom emptyCell(const auto&) { return {}; }

/// Each name is followed by a comma.
std::string namesOf(const std::ranges::range auto& records) {
    // Two names give "A,B,", so a caller that wants no comma at the end must remove it, as
    // holdersOf does.
    std::string names;
    for (const auto* record : records) {
        // Null pointers are passed over, which lets callers feed in the results of lookups that
        // may find nothing.
        if (record) names += record->Name() + ",";
    }
    return names;
}

/// Joined as a sentence lists them.
std::string listOf(const std::ranges::range auto& records) {
    std::vector<std::string> names;
    for (const auto* record : records) {
        // Nulls are dropped before the join, so "A", null, "B" becomes "A, B" without a doubled
        // separator.
        if (record) names.push_back(record->Name());
    }
    return Strings::join(names, ", ");
}

// The result has one id per record, in the same order, so a position in it is also a position in
// the list.
std::vector<int> idsOf(const std::ranges::sized_range auto& records) {
    std::vector<int> ids;
    ids.reserve(std::ranges::size(records));
    // A null record yields 0 and is not skipped, since skipping it would shift the positions after
    // it.
    for (const auto* record : records) ids.push_back(record ? record->id : 0);
    return ids;
}

/// The four arms, then rams, engines and ships. A record without a stock shows dashes.
template <class Record>
Tab<Record> weaponsTab(const char* name, const WeaponStock* (*stockOf)(const Record&), float armsWidth = 96) {
    using enum CONST::WEAPON;
    // One helper serves both the single arms and the pairs of engines. A single arm leaves the
    // second kind at ID_INVALID, and the column relies on that lookup adding nothing. With 30
    // CHONGCHE and 12 MUSHOU the close siege column shows 42.
    const auto sum = [stockOf](CONST::WEAPON one, CONST::WEAPON other = ID_INVALID) {
        // The copies of the two kinds and of the function pointer keep the cell valid after this
        // function has returned.
        return [=](const Record& record) -> listv3_atom {
            const WeaponStock* stock = stockOf(record);
            if (!stock) return "-";
            return stock->valueOr(one) + stock->valueOr(other);
        };
    };
    return {name,
            {{"LIST.SPEARS", armsWidth, R, sum(QIANG)},
             {"LIST.HALBERDS", armsWidth, R, sum(JI)},
             {"LIST.CROSSBOWS", armsWidth, R, sum(NU)},
             {"LIST.HORSES", armsWidth, R, sum(JUNMA)},
             {"LIST.CLOSE_SIEGE", 96, R, sum(CHONGCHE, MUSHOU)},
             {"LIST.FAR_SIEGE", 96, R, sum(JINGLAN, TOUSHI)},
             {"LIST.SHIPS", 96, R, sum(LOUCHUAN, DOUJIAN)}}};
}

// Outgoings are stored as a positive number and subtracted in the forecast: a stock of 1000 with
// 300 coming in and 500 going out gives 800. The three figures must cover the same span of time.
struct Budget {
    int stock;
    int outgoing;
    int incoming;

    int forecast() const { return stock + incoming - outgoing; }
};

using BudgetTitles = std::array<const char*, 5>;
// The order is fixed by budgetTab, which reads the titles by index: stock, outgoing, incoming,
// forecast, star. The first also names the tab.
inline constexpr BudgetTitles kGoldTitles{"LIST.GOLD", "LIST.GOLD_OUT", "LIST.GOLD_IN", "LIST.GOLD_FORECAST",
                                          "LIST.GOLD_ENOUGH"};
inline constexpr BudgetTitles kFoodTitles{"LIST.FOOD", "LIST.FOOD_OUT", "LIST.FOOD_IN", "LIST.FOOD_FORECAST",
                                          "LIST.FOOD_ENOUGH"};

/// A forecast of at least `enough` earns a star.
template <class Record>
Tab<Record> budgetTab(const BudgetTitles& titles, float width, int enough, Budget (*of)(const Record&)) {
    // The budget is worked out anew for each cell, so `of` should stay cheap. With `enough` at 0 a
    // forecast of exactly 0 still earns the star, and -1 does not.
    return {titles[0],
            {{titles[0], 128, R, [=](const Record& r) { return of(r).stock; }},
             {titles[1], width, R, [=](const Record& r) { return of(r).outgoing; }},
             {titles[2], width, R, [=](const Record& r) { return of(r).incoming; }},
             {titles[3], width, R, [=](const Record& r) { return of(r).forecast(); }},
             {titles[4], width, M,
              [=](const Record& r) { return ui_helper::bool2x(of(r).forecast() >= enough); }}}};
}

/// The domestic facilities, from the market to the shipyard.
template <class Record>
Tab<Record> facilitiesTab(Table<int, int> Record::* counts, float width, float longWidth) {
    // The order must follow the values of SHESHITYPE upwards from SHICHANGL1, because the loop
    // below numbers the heads by counting and not by name. A head moved or inserted here would
    // show another facility's count.
    const std::pair<const char*, float> heads[] = {{"LIST.MARKETS", width},      {"LIST.FARMS", width},
                                                   {"LIST.BARRACKS", width},     {"LIST.FORGES", longWidth},
                                                   {"LIST.STABLES", width},      {"LIST.WORKSHOPS", width},
                                                   {"LIST.SHIPYARDS", longWidth}};
    Tab<Record> tab{"LIST.FACILITIES", {}};
    for (int type = CONST::SHESHITYPE::SHICHANGL1; const auto& [title, headWidth] : heads) {
        // Each cell copies the current `type`, so the third column keeps SHICHANGL1 + 2 although
        // the counter moves on.
        tab.columns.push_back(
            {title, headWidth, R, [=](const Record& r) { return (r.*counts).valueOr(type); }});
        ++type;
    }
    return tab;
}

}  // namespace ui_listv3_helper
