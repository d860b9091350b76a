// The saved members of the rule database.
#include "state/records/ai_cfg.h"
#include "state/records/fix.h"
#include "state/records/place_info.h"
#include "state/records/record_json.h"
#include "state/records/rule_info.h"

void WeaponInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("detail", detail);
    field("ap", ap);
    field("dp", dp);
    field("mp", mp);
    field("cp", cp);
    // The limits are rmin and rmax here but range_min and range_max in ZhanfaInfo, so code that
    // reads the raw JSON cannot treat both alike.
    field("rmin", rmin);
    field("rmax", rmax);
    field("icon", icon);
    field("needsheshi", needsheshi);
    field("needtech", needtech);
}

void ZhanfaInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("atk1", atk1);
    field("atk2", atk2);
    field("sp", sp);
    field("range_min", range_min);
    field("range_max", range_max);
    field("need", need);
    field("succrate", succrate);
    field("atksheshi", atksheshi);
    field("atkarmy", atkarmy);
}

void FormatInfo::fields(JsonFields& field) {
    field("id", id);
    field("format", format);
}

// An object with one key, not a bare value, so more keys can join later without changing how
// subskills is read.
void SkillAttr::fields(JsonFields& field) { field("subskills", subskills); }

void SkillInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("detail", detail);
    field("level", level);
    field("type", type);
    field("attr", attr);
}

void TechInfo::fields(JsonFields& field) {
    // DataGroup saves the techs it has as a list of ids, so renumbering the rows here would make
    // existing saves name other techs.
    field("id", id);
    field("name", name);
    field("detail", detail);
    field("type", type);
    field("level", level);
    field("cost", cost);
    field("sp", sp);
    field("time", time);
    field("need", need);
}

void GuanzhiInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("soldier", soldier);
    field("att", att);
    field("add", add);
    field("pay", pay);
    // Compared with the group's rank in DataGroup::isGuanzhiAvalid. 0 asks for no rank; otherwise
    // the group's rank number must lie between 1 and jw. With jw at 3, ranks 1, 2 and 3 qualify,
    // while 0 and 4 do not.
    field("jw", jw);
    field("gj", gj);
    field("gzsysid", gzsysid);
}

void JueweiInfo::fields(JsonFields& field) {
    // The id doubles as the rank: setJuewei copies it into the group's jueweiid, which is compared
    // as a number, the smaller being the higher. Renumbering would change which offices a group
    // may fill.
    field("id", id);
    field("name", name);
    field("soldier", soldier);
    field("needcity", needcity);
}

void ItemInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("type", type);
    field("ayear", ayear);
    field("cost", cost);
    field("cg", cg);
    field("detail", detail);
    field("attrs", attrs);
    field("vals", vals);
}

void SzCardInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("type", type);
    field("value", value);
    field("detail", detail);
}

// A group made by DataGroup::FormCustomGroup gets a record with only id, color and selectable set;
// the other members, robber included, stay at their defaults there.
void GroupFix::fields(JsonFields& field) {
    field("id", id);
    field("color", color);
    field("diff", diff);
    field("detail", detail);
    field("level", level);
    field("selectable", selectable);
    field("premasters", premasters);
    field("robber", robber);
}

void DixingInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("mp", mp);
    field("mp1", mp1);
    field("shezhi", shezhi);
}

void SheshiInfo::fields(JsonFields& field) {
    field("id", id);
    field("names", names);
    field("details", details);
    // The third s keeps the member's name apart from the C++ keyword class, and the key follows
    // the member.
    field("classs", classs);
    field("active", active);
    field("mask", mask);
    field("need", need);
    field("add", add);
    field("hp", hp);
    field("cost", cost);
    field("size", size);
    field("range1", range1);
    field("range2", range2);
    field("range3", range3);
    field("fire", fire);
    field("sp", sp);
    field("maxnr", maxnr);
    field("exp", exp);
    field("icon", icon);
    field("module", module);
}

void BuildingFix::fields(JsonFields& field) {
    field("id", id);
    field("names", names);
    field("maxhp", maxhp);
}

void CityInfo::fields(JsonFields& field) {
    // Handles id, names and maxhp in the same object as the city's own keys. The qualified name is
    // needed, since a bare fields(field) would recurse.
    BuildingFix::fields(field);
    field("basegoldincome", basegoldincome);
    field("basefoodincome", basefoodincome);
    field("spec", spec);
    field("zhouid", zhouid);
    field("nbs", nbs);
    field("robberid", robberid);
}

void DifangInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("color", color);
    field("px", px);
    field("py", py);
}

void ZhouInfo::fields(JsonFields& field) {
    field("id", id);
    field("name", name);
    field("detail", detail);
    // difangId and nbrIdList are the only keys in the rule records with capitals. JSON keys are
    // case-sensitive, so difangid would be a different key.
    field("difangId", difangId);
    field("nbrIdList", nbrIdList);
    field("color", color);
    field("px", px);
    field("py", py);
}

void AIMetric::fields(JsonFields& field) {
    field("neizheng_sheshi", neizheng_sheshi);
    field("junshi_sheshi", junshi_sheshi);
    field("xunlian", xunlian);
    field("xuncha", xuncha);
    field("sousuo", sousuo);
    field("baojiang", baojiang);
    field("keji", keji);
    field("dengyong", dengyong);
    field("bingzhuang", bingzhuang);
    field("mubing", mubing);
    field("attack", attack);
    field("defend", defend);
    field("transport", transport);
    field("moulue", moulue);
    field("jimou", jimou);
    field("onestep", onestep);
    field("movestep", movestep);
    field("occupycity", occupycity);
    field("occupystation_harbour", occupystation_harbour);
    field("one_shot_kill", one_shot_kill);
    field("damage_multip", damage_multip);
    field("be_damage_multip", be_damage_multip);
}

void AICfg::fields(JsonFields& field) {
    field("metric", metric);
    field("front_defend_range", front_defend_range);
    field("army_risk_max_effect_range", army_risk_max_effect_range);
    field("ai_start_attack_min_month", ai_start_attack_min_month);
    field("ai_army_start_min_soldier", ai_army_start_min_soldier);
    field("rs_baojiang_thld", rs_baojiang_thld);
    field("ai_building_city_min_soldier", ai_building_city_min_soldier);
    field("ai_building_station_min_soldier", ai_building_station_min_soldier);
    field("ai_building_harbour_min_soldier", ai_building_harbour_min_soldier);
    field("ai_building_min_gold", ai_building_min_gold);
    field("ai_building_min_food", ai_building_min_food);
    field("ai_building_min_wp", ai_building_min_wp);
    field("ai_building_min_bigwp", ai_building_min_bigwp);
    field("ai_hero_num_minimal", ai_hero_num_minimal);
}

void TerrainAtlasInfo::fields(JsonFields& field) {
    field("id", id);
    field("data", data);
}

// Reading into a DataFix changes the rows that records point to, so it has to happen before a game
// is linked.
void DataFix::fields(JsonFields& field) {
    // The key is bingqi although the rows are WeaponInfo; likewise the dixing rows go by
    // CONST::TERRAIN and the format rows by CONST::ARMYFORMAT.
    field("bingqi", bingqi);
    field("difang", difang);
    field("sheshi", sheshi);
    field("guanzhi", guanzhi);
    field("skill", skill);
    field("dixing", dixing);
    field("tech", tech);
    field("zhanfa", zhanfa);
    field("zhou", zhou);
    field("juewei", juewei);
    field("format", format);
    field("items", items);
    field("szcard", szcard);
    // A single record among tables: it has no row key, and its members lie directly under aicfg.
    field("aicfg", aicfg);
    field("bgm", bgm);
    field("terrainatlas", terrainatlas);
}

// Each biography is an object with the key zh, so an entry reads {"zh": "text"} and not just
// "text".
void FixHeroLegends::fields(JsonFields& field) { field("zh", zh); }

void FixLegends::fields(JsonFields& field) { field("legends", legends); }
