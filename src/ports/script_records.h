// The script's tables of records, which follow the record store: the game tells them of every force,
// relation, coalition, facility, army and hero that comes, changes or goes. No script code runs.
#pragma once

#include "state/records/fwd.h"

namespace ports {

/// Each does nothing unless a script keeps such a table.
class ScriptRecords {
public:
    virtual ~ScriptRecords() = default;

    virtual void AddGroup(DataGroup&) {}
    virtual void UpdateGroup(DataGroup&) {}
    virtual void DelGroup(int /*id*/) {}
    virtual void AddRelation(DataRelation&) {}
    virtual void DelRelation(unsigned /*key*/) {}
    virtual void AddAllyGroup(DataAllyGroup&) {}
    virtual void DelAllyGroup(int /*id*/) {}
    virtual void AddFacility(DataSheshi&) {}
    virtual void DelFacility(int /*id*/) {}
    virtual void AddArmy(DataArmy&) {}
    virtual void UpdateArmyInfo(DataArmy&) {}
    virtual void DelArmy(int /*id*/) {}
    virtual void UpdateHeroItems(int /*heroid*/) {}
};

}  // namespace ports
