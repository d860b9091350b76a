// The tables of the game, for the list panel. Each builder gives a new table with one row for each entry, in
// the order given, so a picked index is an index into that same list.
#pragma once

#include <array>
#include <span>

#include "state/records/const.h"
#include "state/records/fwd.h"
#include "ui/framework/lists/list_model.h"

namespace ui_listv3_helper {

// Heroes.
ListRow HeroToAtomList(const DataHero& hero);
listv3_celllist FromHerolist(const HeroList& heroes);
/// A null entry is the choice "none".
listv3_celllist FromCustomHerolist(const HeroList& heroes);
/// Where the heroes of `selected` stand in `all`, for `ListV3Param::default_selected`.
std::vector<int> makeDefaultSelected(const HeroList& all, const HeroList& selected);

// Heroes for a command given in `source`: the last tab gathers what matters to it.
listv3_celllist ForTongHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForWuHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForZhiHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForZhengHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForMeiHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForArmyHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForXunchaHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForKaifaHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForShangrenHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForXunlianHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForChuzhengHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForYunshuHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForZhaohuanHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForMoveHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForZhengbingHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForShengchanbingzhuanggHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForYanjiujiqiaoHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForSousuoHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForDengyongDestHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForDengyongSourceHeros(const DataBuilding& source, const HeroList& heroes);
listv3_celllist ForBaojiangHeros(const DataBuilding& source, const HeroList& heroes);

// Forces. Their relations are those to the acting force.
listv3_celllist FromGrouplist(const std::vector<DataGroup*>& forces);
listv3_celllist FromSubgrouplist(const std::vector<DataSubGroup*>& legions);
listv3_celllist FromAllyGroup(const std::vector<DataAllyGroup*>& alliances);
listv3_celllist FromJueweiList(const std::vector<CONST::JUEWEI>& ranks);
listv3_celllist FromGroupGuanzhi(const DataGroup& force, const std::vector<CONST::GUANZHI>& posts);
listv3_celllist FromSbFangzhen(std::span<const CONST::SB_FANGZHEN> policies);
listv3_celllist FromCustomGrouplist(const std::vector<DataCustomGroup*>& forces);
/// Only the header, of a table of custom forces by their seats.
listv3_celllist pre_customgroup_sheshi_celllist();

// Places.
listv3_celllist FromCitylist(const std::vector<DataCity*>& cities);
listv3_celllist FromSimpleCitylist(const std::vector<DataCity*>& cities);
listv3_celllist FromBuildinglist(const std::vector<DataBuilding*>& buildings);
listv3_celllist FromHarbourlist(const std::vector<DataHarbour*>& harbours);
listv3_celllist FromStationlist(const std::vector<DataStation*>& gates);
listv3_celllist ForHeroMoveDestBuilding(const DataBuilding& source,
                                        const std::vector<DataBuilding*>& buildings);
listv3_celllist FromDifang(const std::vector<const DifangInfo*>& regions);
listv3_celllist FromZhou(const std::vector<const ZhouInfo*>& provinces);

// Armies, and all the rest.
listv3_celllist FromArmys(const std::vector<DataArmy*>& armies);
listv3_celllist FromTask(const std::vector<DataTask*>& tasks);
listv3_celllist FromItems(const std::vector<DataItem*>& items);
listv3_celllist FromSkillList(const std::vector<CONST::SKILLID>& skills);
listv3_celllist FromEventList(const std::vector<EventInfo*>& events);
/// Adds rows of plain texts to those the table has.
listv3_celllist FromRawList(listv3_celllist cells, const std::vector<std::vector<std::string>>& rows);

// Traits of character. Row k stands for entry k of the array.
inline constexpr std::array xglist{CONST::HEROXINGGE{1}, CONST::HEROXINGGE{2}, CONST::HEROXINGGE{3},
                                   CONST::HEROXINGGE{4}};
inline constexpr std::array yllist{CONST::HEROYILI{5}, CONST::HEROYILI{3}, CONST::HEROYILI{4},
                                   CONST::HEROYILI{1}, CONST::HEROYILI{2}};
inline constexpr std::array zhanlueqingxianglist{CONST::ZHANLUE{2}, CONST::ZHANLUE{4}, CONST::ZHANLUE{1},
                                                 CONST::ZHANLUE{3}};
listv3_celllist FromXingge();
listv3_celllist FromYili();
listv3_celllist FromZhanlue();

}  // namespace ui_listv3_helper
