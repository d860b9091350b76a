// The saved members of heroes, and of their items, tasks and armies.
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/hero_info.h"
#include "state/records/item.h"
#include "state/records/record_json.h"
#include "state/records/task.h"

void HeroInfo::fields(JsonFields& field) {
    field("id", id);
    field("names", names);
    field("fnames", fnames);
    field("lnames", lnames);
    field("names_prefix", names_prefix);
    field("names_ext", names_ext);
    field("legends", legends);
    field("faceid", faceid);
    field("male", male);
    field("tong", tong);
    field("wu", wu);
    field("zhi", zhi);
    field("zheng", zheng);
    field("mei", mei);
    field("h5wtype", h5wtype);
    field("skillid", skillid);
    field("itemactives", itemactives);
    field("ayear", ayear);
    field("byear", byear);
    field("dyear", dyear);
    field("dreason", dreason);
    field("born", born);
    field("blood", blood);
    field("gen", gen);
    field("faid", faid);
    field("moid", moid);
    field("followid", followid);
    field("like", like);
    field("likehero", likehero);
    field("hatehero", hatehero);
    field("talk", talk);
    field("yili", yili);
    field("yexin", yexin);
    field("qiyong", qiyong);
    field("xingge", xingge);
    field("zhanlue", zhanlue);
    field("diyuan", diyuan);
    field("han", han);
    field("facechg", facechg);
    field("talkskill", talkskill);

    std::string derivedName = storedName();  // written for other readers; what is read is dropped
    // field needs a variable it can fill on reading, hence the local. JSON keys are
    // case-sensitive, so Name does not collide with names.
    field("Name", derivedName);
}

// References to other records are plain ids, for instance groupid and subgroupid, so a hero can be
// read before the group it belongs to is at hand.
void DataHero::fields(JsonFields& field) {
    field("id", id);
    field("groupid", groupid);
    field("subgroupid", subgroupid);
    field("sheshiid", sheshiid);
    field("curid", curid);
    field("state", state);
    // guanzhiInfo is looked up from this id and is not saved. The office map of the hero's group
    // has to name the same hero for it, or vacateOffice logs an error when the hero gives the
    // office up.
    field("guanzhiid", guanzhiid);
    field("tong_add", tong_add);
    field("wu_add", wu_add);
    field("zhi_add", zhi_add);
    field("zheng_add", zheng_add);
    field("mei_add", mei_add);
    field("zhong", zhong);
    field("exp", exp);
    field("hp", hp);
    field("wiid", wiid);
    field("brid", brid);
    field("wpcap", wpcap);
    field("wpexp", wpexp);
    field("h5wexp", h5wexp);
    field("hurt_xuns", hurt_xuns);
    field("acted", acted);
    field("dy_succ_deny", dy_succ_deny);
    field("dy_fail_deny", dy_fail_deny);
    field("fulu_xuns", fulu_xuns);
}

void DataItem::fields(JsonFields& field) {
    field("id", id);
    // The keys owner and loc are shorter than the members ownerid and sheshiid. A member can be
    // renamed without touching the files; a key cannot.
    field("owner", ownerid);
    field("loc", sheshiid);
    field("state", state);
}

void DataTask::fields(JsonFields& field) {
    field("id", id);
    field("type", type);
    field("targetid", targetid);
    field("pre_xuns", pre_xuns);
    field("after_xuns", after_xuns);
    field("heroidlist", heroidlist);
    field("groupid", groupid);
    field("append", append);
}

// Shares the key gold with DataTaskAppendQinshan, so only xuns tells the two forms apart.
void DataTaskAppendTingzhan::fields(JsonFields& field) {
    field("gold", gold);
    field("xuns", xuns);
}

void DataTaskAppendQinshan::fields(JsonFields& field) { field("gold", gold); }

// Weapons alone: the gold and food of an army are members of DataArmy itself.
void TransResource::fields(JsonFields& field) { field("weapons", weapons); }

void DataArmy::fields(JsonFields& field) {
    field("id", id);
    // Ids only. The heroes are saved in Realm's own list, so an army does not hold a second copy
    // of them.
    field("heroidlist", heroidlist);
    field("type", type);
    field("groupid", groupid);
    field("subgroupid", subgroupid);
    field("sheshiid", sheshiid);
    field("soldier", soldier);
    field("wp_l", wp_l);
    field("wp_w", wp_w);
    field("qili", qili);
    field("gold", gold);
    field("food", food);
    field("acted", acted);
    field("state", state);
    field("badcounts", badcounts);
    field("cxy", cxy);
    field("dir", dir);
    field("delegateType", delegateType);
    field("targetid", targetid);
    field("dxy", dxy);
    field("waitturns", waitturns);
    field("trans", trans);
    field("eventflag", eventflag);
}
