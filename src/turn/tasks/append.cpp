/*
 * Converts a task's extra data to and from the forms a saved game can hold: JSON text for
 * cease-fire terms, one packed number for a building and its owner.
 */
#include "turn/tasks/append.h"

#include "base/json_fields.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace TaskHelper {

std::string PackAppendData(const DataTaskAppendTingzhan& terms) { return toJsonText(terms); }

DataTaskAppendTingzhan UnPackAppendData(const LooseValue& append) {
    if (!append.text()) return {};
    try {
        return fromJsonText<DataTaskAppendTingzhan>(*append.text());
    } catch (const JsonError&) {
        return {};
    }
}

// Force 3 and facility 258 give 3 * 65536 + 258 = 196866. The facility's id must fit in 16 bits,
// or it would spill into the force's part.
int packHolding(const DataBuilding& building) { return building.groupid << 16 | building.sheshi->id; }

// Finds the building whoever holds it now; a caller that cares compares the owner with
// ownerOfHolding.
DataBuilding* buildingOfHolding(int packed) { return Datacenter::getSheshiBuilding(packed & 0xFFFF); }

}  // namespace TaskHelper
