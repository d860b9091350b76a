// The tables of records that change during play: a scenario holds their start, a game their present.
#pragma once

#include "state/records/diplomacy.h"
#include "state/records/fwd.h"
#include "state/records/record.h"

struct Realm {
    RecordTable<DataGroup> groups;
    RecordTable<DataSheshi> sheshis;
    RecordTable<DataCity> citys;
    RecordTable<DataStation> stations;
    RecordTable<DataHarbour> harbors;
    RecordTable<DataHero> heros;
    RecordTable<DataTask> tasks;
    RecordTable<DataArmy> armys;
    RecordTable<DataRelation, RelationKey> relations;
    RecordTable<DataAllyGroup> allygroups;
    RecordTable<DataItem> items;

    void fields(JsonFields& field);
};
