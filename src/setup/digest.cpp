/*
 * Gives the MD5 of a game's JSON text, taken from a copy in which times, versions and cam_xy are
 * blanked, so that games differing only in those get the same digest and the caller's game stays
 * untouched.
 */
#include "setup/digest.h"

#include "base/codec.h"
#include "base/json_fields.h"
#include "state/records/record_json.h"
#include "state/records/save.h"
#include "state/storage/encoding.h"

namespace Datacenter {

std::string digestOf(const DataSave& game) {
    const std::shared_ptr<DataSave> copy = GameDB::cloneSave(game);
    copy->lasttime = copy->totaltime = copy->statics.completetime = copy->statics.playtime = 0;
    copy->appver.clear();
    copy->exver.clear();
    copy->cam_xy = {};
    return MD5Helper::GetMD5(toJsonText(*copy));
}

}  // namespace Datacenter
