/*
 * Picks the next city for a free hero from his attachment to his homeland. Loose heroes drift to
 * any neighbour, the most attached stay, and those between head home and then roam around it.
 */
#include "rules/formulas/wandering.h"

#include <algorithm>

#include "base/dbg.h"
#include "base/lists.h"
#include "base/random.h"
#include "rules/formulas/geography.h"
#include "state/map/paths.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace DataHelper {

using CONST::DIYUAN;

namespace {

DataCity* anyOf(const std::vector<DataCity*>& cities) {
    return cities.empty() ? nullptr : randomOneInList(cities);
}

DataCity* stepTowards(int zhouid, const DataSheshi& from) {
    const std::vector<DataCity*> cities = GetCityListFromZhou(zhouid);
    if (cities.empty()) return nullptr;
    // Nearest is measured by map distance, not by road. The list must not be empty here, as `min`
    // needs an element.
    const DataCity* nearest = std::ranges::min(
        cities, {}, [&](const DataCity* city) { return city->sheshi->xy.distanceFrom(from.xy); });
    const auto path = MapData::calcL1Path(from.area->id, nearest->id);
    // Only the first city of the path is taken, so a long way home takes several calls.
    return path && !path->empty() ? Datacenter::getCity(path->front()) : nullptr;
}

}  // namespace

DataCity* calcZaiyeHeroMove(const DataHero& hero) {
    Dbg::TurnLog("ZAIYE:{0} @ {1} start move...", hero.DebugName(), hero.sheshiid);
    if (!hero.sheshi || !hero.sheshi->area) return nullptr;
    const DataCity& here = *hero.sheshi->area;
    const int homeland = hero.heroinfo->born;
    const DIYUAN attachment = hero.heroinfo->diyuan;
    const auto isInHomeland = [=](const DataCity* city) { return city->cityinfo->zhouid == homeland; };

    if (homeland == 0 || attachment <= DIYUAN::MANBUJINGXIN) return anyOf(here.nbslist);
    // The strongest attachment keeps him in place even outside his homeland.
    if (attachment > DIYUAN::ZHONGSHI) return nullptr;
    if (!isInHomeland(&here)) return stepTowards(homeland, *hero.sheshi);
    // At `ZHONGSHI` he keeps to neighbours in his homeland, and stays if there are none. Below it
    // he may leave, and the line above then leads him back.
    return anyOf(attachment == DIYUAN::ZHONGSHI ? filtered(here.nbslist, isInHomeland) : here.nbslist);
}

}  // namespace DataHelper
