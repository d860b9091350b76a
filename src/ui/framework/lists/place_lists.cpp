// The tables of cities, gates, harbours, provinces and regions.
#include "rules/formulas/travel.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "ui/framework/lists/common_columns.h"
#include "ui/framework/lists/lists.h"

using namespace Datacenter;
using namespace ui_helper;

namespace ui_listv3_helper {
namespace {

using Building = const DataBuilding&;
using City = const DataCity&;

// Stands in the force, legion and governor columns when the building has none, so that a missing
// owner can be told from an empty cell.
constexpr const char* kNobody = "---";

// What cities have in common with all buildings.

template <class B>
const Column<B> kName{"LIST.PLACE_NAME", 128, L, &DataBuilding::Name};
// A `Column` is tied to its record type, so one made for buildings cannot be put into a sheet of
// cities. The template makes one for each type, while the cell function takes the common
// `DataBuilding` in both cases.
template <class B>
const Column<B> kForce{"LIST.FORCE", 128, L, [](Building b) { return nameOr(b.group, kNobody); }};
template <class B>
const Column<B> kLegion{"LIST.LEGION", 128, L, [](Building b) { return nameOr(b.subgroup, kNobody); }};
template <class B>
const Column<B> kGovernor{"LIST.GOVERNOR", 128, L, [](Building b) { return nameOr(b.taishou, kNobody); }};
template <class B>
const Column<B> kSoldiers{"LIST.TROOPS", 128, R, &DataBuilding::soldier};
// The limit comes from the facility behind the building. Without one the cell shows 0, just as the
// current durability in `strengthTab` does.
template <class B>
const Column<B> kMostDurability{"LIST.MOST_DURABILITY", 128, R,
                                [](Building b) { return b.sheshi ? b.sheshi->MaxHp() : 0; }};
template <class B>
const Column<B> kOfficers{"LIST.SERVING", 64, R,
                          [](Building b) { return static_cast<int>(b.herolist.size()); }};

// Returns a new tab on each call, so a caller may add columns to its own without changing the
// other tables.
template <class B>
Tab<B> strengthTab() {
    return {"LIST.STRENGTH",
            {kSoldiers<B>,
             {"LIST.MORALE", 64, R, &DataBuilding::qili},
             {"LIST.DURABILITY", 64, R, [](Building b) { return b.sheshi ? b.sheshi->hp : 0; }},
             kMostDurability<B>,
             kOfficers<B>,
             {"LIST.CAPTIVES", 64, R, [](Building b) { return countCell(b.fululist); }}}};
}

// The pointer leads into the record itself and is never null, unlike that of an army's cargo.
// `buildingSheet` renames two of these columns by their position.
template <class B>
Tab<B> stockTab() {
    return weaponsTab<B>("LIST.WEAPONS", [](const B& b) { return &b.weapons; });
}

// The budget is filled in the order stock, outcome, income. Swapping the last two would still
// compile and would show them under each other's heads.
template <class B>
Tab<B> goldTab() {
    return budgetTab<B>(kGoldTitles, 128, 1,
                        [](const B& b) { return Budget{b.gold, b.goldoutcome, b.goldincome}; });
}

// Only `foodoutcome` is multiplied by `kXunsPerMonth`, which turns a figure per xun into one per
// month. `foodincome` goes in as stored, as both gold figures do, so a change of unit in the
// record must be matched here.
template <class B>
Tab<B> foodTab() {
    return budgetTab<B>(kFoodTitles, 128, 1, [](const B& b) {
        return Budget{b.food, kXunsPerMonth * b.foodoutcome, b.foodincome};
    });
}

// Cities.

const Column<DataCity> kFront{"LIST.FRONT", 64, M, [](City c) { return bool2x(c.isFrontLine()); }};
const Column<DataCity> kSpeciality{"LIST.SPECIALITY", 128, M, citySpec2Str};

// Goes from the province to its region by `difangId`. It takes a reference, so a caller that may
// have no province, such as the city table, must test for that first.
std::string regionOf(const ZhouInfo& province) { return nameOr(getDifangInfo(province.difangId)); }

Tab<DataCity> geographyTab() {
    // Free plots are all plots less those built on: 12 in `devlist` and 5 in `neizhengSheshilist`
    // leave 7. `std::ssize` is signed, so a longer second list would give a negative number and
    // not a huge one.
    const auto freePlots = [](City c) {
        return static_cast<int>(std::ssize(c.devlist) - std::ssize(c.neizhengSheshilist));
    };
    return {"LIST.GEOGRAPHY",
            {kFront,
             {"LIST.NEIGHBOUR_CITIES", 400, L, [](City c) { return namesOf(c.nbslist); }},
             {"LIST.FREE_PLOTS", 64, R, freePlots},
             {"LIST.PLOTS", 96, R, [](City c) { return countCell(c.devlist); }},
             {"LIST.PROVINCE", 96, L, [](City c) { return nameOr(c.zhouInfo); }},
             {"LIST.REGION", 96, L, [](City c) { return c.zhouInfo ? regionOf(*c.zhouInfo) : ""; }}}};
}

Sheet<DataCity> citySheet() {
    Tab<DataCity> strength = strengthTab<DataCity>();
    // Added to this sheet's own copy of the tab, since `zaiyeherolist` is read from a city and the
    // tab is also used for buildings of other kinds.
    strength.columns.push_back({"LIST.UNSWORN", 64, R, [](City c) { return countCell(c.zaiyeherolist); }});
    return {{kName<DataCity>},
            {{"LIST.STATE",
              {kForce<DataCity>,
               kLegion<DataCity>,
               kGovernor<DataCity>,
               kFront,
               {"LIST.ORDER", 64, R, &DataCity::zhian},
               kSpeciality,
               {"LIST.NATURE", 128, M, [](City c) { return cityZaihai2Str(c.zaihai); }}}},
             strength,
             stockTab<DataCity>(),
             goldTab<DataCity>(),
             foodTab<DataCity>(),
             facilitiesTab(&DataCity::s_sheshicount_all, 64, 96),
             geographyTab()}};
}

// Buildings of any kind.

const DataCity* areaOf(Building building) { return building.sheshi ? building.sheshi->area : nullptr; }

// `zaihai` is captured by value because the column outlives this call. A building holds a single
// such value, so at most one of the columns made here is marked in a row.
Column<DataBuilding> struckBy(const char* title, CONST::ZAIHAI zaihai) {
    return {title, 64, M, [zaihai](Building b) { return bool2x(b.zaihai == zaihai); }};
}

// Reads nothing but what all buildings share, so that one plan serves cities, gates and harbours
// alike.
Sheet<DataBuilding> buildingSheet() {
    using enum CONST::ZAIHAI;
    Tab<DataBuilding> stock = stockTab<DataBuilding>();
    // `as` changes head, width and alignment but keeps the cells. The columns are picked by
    // position without a check, so `weaponsTab` must give at least six of them, and a new order
    // there would put these heads over the wrong cells.
    stock.columns[4] = stock.columns[4].as("LIST.RAMS", 128, R);
    stock.columns[5] = stock.columns[5].as("LIST.ENGINES", 128, R);
    // A building may have no facility, or a facility without an area. `areaOf` gives null for
    // both, and the front column tests that before it asks the city, so such a building counts as
    // not at the front.
    return {
        {kName<DataBuilding>},
        {{"LIST.STATE",
          {kForce<DataBuilding>,
           kLegion<DataBuilding>,
           kGovernor<DataBuilding>,
           {"LIST.FRONT", 64, M, [](Building b) { return bool2x(areaOf(b) && areaOf(b)->isFrontLine()); }},
           {"LIST.CITY", 96, R, [](Building b) { return nameOr(areaOf(b)); }}}},
         strengthTab<DataBuilding>(),
         stock,
         goldTab<DataBuilding>(),
         foodTab<DataBuilding>(),
         {"LIST.DISASTERS",
          {struckBy("LIST.LOCUSTS", HUANGZAI), struckBy("LIST.PLAGUE", WENYI),
           struckBy("LIST.HARVEST", FENGSHOU)}}}};
}

}  // namespace

listv3_celllist FromCitylist(const std::vector<DataCity*>& cities) { return citySheet().fill(cities); }

// A short table for choosing a city: it shares its columns and the whole geography tab with the
// full one, so a change to those shows in both.
listv3_celllist FromSimpleCitylist(const std::vector<DataCity*>& cities) {
    const Sheet<DataCity> sheet{
        {kName<DataCity>},
        {{"LIST.BASICS", {kForce<DataCity>, kLegion<DataCity>, kSpeciality, kMostDurability<DataCity>}},
         geographyTab()}};
    return sheet.fill(cities);
}

listv3_celllist FromBuildinglist(const std::vector<DataBuilding*>& buildings) {
    return buildingSheet().fill(buildings);
}

// The pointers need no conversion to a list of buildings: `fill` takes any range, and each harbour
// is bound as a `DataBuilding` when its row is made.
listv3_celllist FromHarbourlist(const std::vector<DataHarbour*>& harbours) {
    return buildingSheet().fill(harbours);
}

listv3_celllist FromStationlist(const std::vector<DataStation*>& gates) {
    return buildingSheet().fill(gates);
}

// The days are worked out for each row between that building and `source`. The column holds
// `source` by reference, which is sound only because the rows are made before this function
// returns.
listv3_celllist ForHeroMoveDestBuilding(const DataBuilding& source,
                                        const std::vector<DataBuilding*>& buildings) {
    const Tab<DataBuilding> move{
        "LIST.MOVE",
        {kLegion<DataBuilding>,
         kOfficers<DataBuilding>,
         kSoldiers<DataBuilding>,
         {"LIST.GOLD", 128, R, &DataBuilding::gold},
         {"LIST.FOOD", 128, R, &DataBuilding::food},
         {"LIST.DAYS", 64, R, [&](Building b) { return daysCell(DataHelper::calcMoveXuns(b, source)); }}}};
    // `with` puts the extra tab behind the others in a copy of the sheet, so the common plan stays
    // as it is.
    return buildingSheet().with(move).fill(buildings);
}

// All there is to show is the name, so it is frozen and the one tab stays without columns.
listv3_celllist FromDifang(const std::vector<const DifangInfo*>& regions) {
    return Sheet<DifangInfo>{{{"LIST.REGION", 128, L, &DifangInfo::Name}}, {{"LIST.GENERAL", {}}}}.fill(
        regions);
}

listv3_celllist FromZhou(const std::vector<const ZhouInfo*>& provinces) {
    // The neighbours are stored as ids, and each is looked up while the names are being joined.
    const auto neighbours = [](const ZhouInfo& z) {
        return namesOf(z.nbrIdList | std::views::transform(getZhouInfo));
    };
    const Sheet<ZhouInfo> sheet{{{"LIST.PROVINCE", 128, L, &ZhouInfo::Name}},
                                {{"LIST.GENERAL",
                                  {{"LIST.DESCRIPTION", 128, L, &ZhouInfo::Detail},
                                   {"LIST.IN_REGION", 128, L, regionOf},
                                   {"LIST.NEIGHBOURS", 256, L, neighbours}}}}};
    return sheet.fill(provinces);
}

}  // namespace ui_listv3_helper
