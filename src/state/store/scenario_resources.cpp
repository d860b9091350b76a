/*
 * Looks up the running scenario's resources by id, reference, name or filter, all over one table
 * that is chosen afresh on each call. Results point into that story's table and must not be kept
 * beyond it. Packs come from the separate `res_pack_list`, which is searched whether or not a game
 * runs.
 */
#include "state/store/scenario_resources.h"

#include "base/strings.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

namespace Datacenter {
namespace {

// The static empty table gives callers a valid reference even without a game, so none of them has
// to test for one.
const Table<int, Res>& resources() {
    static const Table<int, Res> none;
    return curGame && curGame->story ? curGame->story->res : none;
}

}  // namespace

const Res* getRes(int id, ResType type) {
    const Res* res = resources().find(id);
    return res && (type == ResType::NONE || res->type == type) ? res : nullptr;
}

const Res* getResByRef(std::string_view reference, ResType type) {
    const std::optional<int> id = getResId(reference);
    return id ? getRes(*id, type) : nullptr;
}

// The type is compared exactly, so NONE is no wildcard here as it is in getRes.
const Res* getResByName(std::string_view filename, ResType type) {
    for (const auto& [id, res] : resources()) {
        if (res.filename == filename && res.type == type) return &res;
    }
    return nullptr;
}

std::vector<const Res*> getReses(const std::function<bool(const Res&)>& filter) {
    std::vector<const Res*> found;
    for (const auto& [id, res] : resources()) {
        if (!filter || filter(res)) found.push_back(&res);
    }
    return found;
}

const DataResPack* getResPack(int rid) {
    for (const auto& pack : res_pack_list) {
        if (pack->rid == rid) return pack.get();
    }
    return nullptr;
}

// "res:12" splits into "res" and "12" and gives 12, while a bare "12" has one field and gives
// nothing. The prefix itself is not checked.
std::optional<int> getResId(std::string_view reference) {
    const std::vector<std::string> fields = Strings::split(reference, ':');
    return fields.size() > 1 ? Strings::parseInt(fields[1]) : std::nullopt;
}

}  // namespace Datacenter
