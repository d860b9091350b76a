/*
 * Finds out what a turn changed by comparing keys gathered from the records with the keys kept
 * from the last comparison. The constructor makes the first pass and drops its counts, so what
 * stands when a Census is made is not reported as new; each call of afterTurn then adds its
 * differences to the caller's Activity. Most counts are of new keys, research is the rise of one
 * total, and armies on rivers are counted afresh each pass. afterTurn should therefore follow each
 * turn once, since two turns between calls are compared as one.
 */
#include "sim/census.h"

#include "rules/tally.h"
#include "state/map/map_data.h"
#include "state/map/tile.h"
#include "state/records/army.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace sim {
namespace {

using CONST::SHESHITYPE_EENUM;

enum class Work { Domestic, Tower, Field };

// Depends on the order of the enum: every type from SHICHANGL1 upwards is domestic, and of those
// below it only the two towers are told apart. A type added below SHICHANGL1 becomes fieldwork
// unless it is named here.
Work workOf(const DataSheshi& facility) {
    const auto type = static_cast<SHESHITYPE_EENUM>(facility.type);
    if (type >= SHESHITYPE_EENUM::SHICHANGL1) return Work::Domestic;
    if (type == SHESHITYPE_EENUM::JIANLOU || type == SHESHITYPE_EENUM::LIANNULOU) return Work::Tower;
    return Work::Field;
}

void countWork(Work work, Activity& activity) {
    switch (work) {
        case Work::Domestic: ++activity.developed; break;
        case Work::Tower: ++activity.towers; break;
        case Work::Field: ++activity.fieldworks; break;
    }
}

/// Adds the members of `now` that `before` lacks, then keeps `now` for the next turn.
template <typename Key>
int countNew(std::set<Key>& before, std::set<Key> now) {
    int added = 0;
    for (const Key& key : now) added += before.contains(key) ? 0 : 1;
    // The set is replaced, not merged. With {1, 2} before and {2, 3} now the result is 1, and if
    // key 1 returns later it counts again.
    before = std::move(now);
    return added;
}

// A position without a tile counts as off the river.
bool onRiver(const DataArmy& army) {
    const TileData* tile = MapData::getTile(army.cxy);
    return tile && tile->terrain == CONST::TERRAIN::HE;
}

}  // namespace

Json Activity::toJson() const {
    return Json(Json::Object{{"developed", developed},
                             {"towers", towers},
                             {"fieldworks", fieldworks},
                             {"research", research},
                             {"alliances", alliances},
                             {"coalitions", coalitions},
                             {"joined", joined},
                             {"transports", transports},
                             {"on_rivers", on_rivers},
                             {"raids", raids},
                             {"tactics", tactics},
                             {"stratagems", stratagems}});
}

Census::Census() { take(nullptr); }

void Census::afterTurn(Activity& activity) { take(&activity); }

void Census::take(Activity* activity) {
    Activity found;
    std::set<FacilityKey> finished;
    for (const DataSheshi* facility : Datacenter::getSheshis()) {
        if (!facility->comp || facility->standsForBuilding()) continue;
        // Type and tile belong to the key, so an id that turns up with another type or on another
        // tile counts as a new work.
        const FacilityKey key{facility->id, facility->type, facility->xy.x, facility->xy.y};
        if (!m_finished.contains(key)) countWork(workOf(*facility), found);
        finished.insert(key);
    }
    m_finished = std::move(finished);

    std::set<unsigned> allied;
    for (const DataRelation* relation : Datacenter::getRelations())
        if (relation->state == CONST::RELATIONSTATE::ALLIED) allied.insert(relation->Index());
    found.alliances = countNew(m_allied, std::move(allied));

    std::set<CoalitionKey> coalitions;
    std::set<MemberKey> members;
    for (const DataAllyGroup* coalition : Datacenter::getAllyGroups()) {
        coalitions.insert({coalition->id, coalition->cyear, coalition->cmonth});
        for (const int member : coalition->membergroupids)
            members.insert({coalition->id, coalition->cyear, coalition->cmonth, member});
    }
    found.coalitions = countNew(m_coalitions, std::move(coalitions));
    found.joined = countNew(m_members, std::move(members));

    std::set<int> transports, raiders;
    for (const DataArmy* army : Datacenter::getArmys()) {
        if (army->type == CONST::ARMYTYPE::TRANS) transports.insert(army->id);
        if (army->isRobber()) raiders.insert(army->id);
        // Nothing is remembered here: an army that stays on a river for three turns adds 3.
        if (onRiver(*army)) ++found.on_rivers;
    }
    found.transports = countNew(m_transports, std::move(transports));
    found.raids = countNew(m_raiders, std::move(raiders));

    int techs = 0;
    for (const DataGroup* group : Datacenter::getGroups()) techs += static_cast<int>(group->techs.size());
    // Only the net rise over all forces counts. If the total falls from 40 to 38, as when a force
    // drops out of the list, the result is 0, and the next turn is measured from 38.
    found.research = std::max(0, techs - m_techs);
    m_techs = techs;

    if (!activity) return;
    activity->developed += found.developed;
    activity->towers += found.towers;
    activity->fieldworks += found.fieldworks;
    activity->research += found.research;
    activity->alliances += found.alliances;
    activity->coalitions += found.coalitions;
    activity->joined += found.joined;
    activity->transports += found.transports;
    activity->on_rivers += found.on_rivers;
    activity->raids += found.raids;
    // Unlike the sums above, these two are overwritten with the tally's present value.
    activity->tactics = Tally::tactics;
    activity->stratagems = Tally::stratagems;
}

}  // namespace sim
