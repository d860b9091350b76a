/*
 * Adds and removes facility records during play, taking ids from 1000 upwards. A new record is
 * linked before the script hears of it, so its force, area and ranges are set by then.
 */
#include "setup/lifecycle/facilities.h"

#include "ports/script.h"
#include "setup/lifecycle/free_ids.h"
#include "setup/linking/link_records.h"
#include "state/records/building.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"

namespace Datacenter {
namespace {

constexpr int kFirstBuiltSheshiId = 1000;  // those below are the scenario's

}  // namespace

DataSheshi& newSheshi(int groupid, GridXY xy, int type) {
    const int id = genSheshiId();
    DataSheshi& sheshi =
        curGame->sheshis.add(id, DataSheshi(id, CONST::SHESHI::ID_INVALID, type, groupid, false, xy));
    linkSheshi(sheshi);
    ports::script().AddFacility(sheshi);
    return sheshi;
}

void deleteSheshi(DataSheshi& sheshi) {
    if (sheshi.removed()) return;
    // The area keeps plain pointers, so the facility must leave its list, where `linkSheshi` put
    // it if it is of the DEV class.
    if (sheshi.area) std::erase(sheshi.area->neizhengSheshilist, &sheshi);
    curGame->sheshis.remove(sheshi.id);
    ports::script().DelFacility(sheshi.id);
}

int genSheshiId() {
    return lowestFreeId(kFirstBuiltSheshiId, [](int id) { return curGame->sheshis.contains(id); });
}

}  // namespace Datacenter
