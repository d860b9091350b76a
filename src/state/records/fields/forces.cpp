// The saved members of forces, legions, relations and coalitions.
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/record_json.h"

// The group and leader pointers, sbName and citys are left out. setGroup and setLeader set the
// pointers again, and setLeader also rebuilds sbName from id and the leader's name.
void DataSubGroup::fields(JsonFields& field) {
    field("id", id);
    field("groupid", groupid);
    field("leaderid", leaderid);
    field("fangzheng1", fangzheng1);
    field("targetid1", targetid1);
    field("fangzheng2", fangzheng2);
    field("targetid2", targetid2);
    field("mp", mp);
}

// Offices are not listed here: m_guanzhimap is left out, and what a save keeps of it is the
// guanzhiid of each hero.
void DataGroup::fields(JsonFields& field) {
    field("id", id);
    field("masterid", masterid);
    field("junshiid", junshiid);
    field("jueweiid", jueweiid);
    field("gzsysid", gzsysid);
    field("flag", flag);
    field("guohao", guohao);
    field("fangzheng", fangzheng);
    field("targetid", targetid);
    field("techs", techs);
    field("sp", sp);
    field("subgroups", subgroups);
    field("isplayer", isplayer);
    field("active", active);
    field("optype", optype);
}

// No group id is among the keys, so which groups a relation joins must come from where Realm keeps
// it.
void DataRelation::fields(JsonFields& field) {
    field("relation", relation);
    field("state", state);
    field("stopwar_time", stopwar_time);
}

void DataAllyGroup::fields(JsonFields& field) {
    field("id", id);
    field("leadergroupid", leadergroupid);
    field("cyear", cyear);
    field("cmonth", cmonth);
    field("time", time);
    field("fangzhen", fangzhen);
    field("targetid", targetid);
    field("membergroupids", membergroupids);
}
