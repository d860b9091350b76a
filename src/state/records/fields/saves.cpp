// The saved members of a game, its calendar and its history.
#include "state/records/event.h"
#include "state/records/record_json.h"
#include "state/records/save.h"
#include "state/records/setting.h"
#include "state/records/statics.h"
#include "state/records/story.h"

void DataSave::fields(JsonFields& field) {
    // Puts groups, heros and the other Realm keys at the top level, beside storyid. A new key
    // below must not repeat one of them.
    Realm::fields(field);
    field("storyid", storyid);
    field("lasttime", lasttime);
    field("totaltime", totaltime);
    field("notes", notes);
    field("appver", appver);
    field("exver", exver);
    field("storymd5", storymd5);
    field("setting", setting);
    // A save counts how often events have happened; their titles, conditions and actions belong to
    // the scenario's EventInfo records.
    field("events", events);
    field("map", map);
    field("cam_xy", cam_xy);
    // The key is storypacth here and patch in DataStory. Existing saves can be read only by the
    // exact spelling.
    field("storypacth", storypacth);
    // Nested in an object of its own, so its storyid does not clash with the one above.
    field("statics", statics);
    field("storearea", storearea);
}

void DataStorySetting::fields(JsonFields& field) {
    field("year", year);
    field("month", month);
    field("xun", xun);
    field("king", king);
    field("que", que);
    field("diff", diff);
    field("bdead", bdead);
    field("life", life);
    field("attchange", attchange);
    field("mapfog", mapfog);
    field("datafog", datafog);
    field("blood", blood);
    field("relation", relation);
    field("like", like);
    field("autopk", autopk);
    field("disaster", disaster);
    field("playerheroin", playerheroin);
    field("babyheroin", babyheroin);
    field("facechange", facechange);
    field("yaoshu", yaoshu);
    field("cuheroin", cuheroin);
    field("god", god);
    field("kind", kind);
    field("locate", locate);
    field("autoshezhan", autoshezhan);
}

// info is a pointer and means nothing in a file. It has to be set again after a read, before
// anything uses it, and id is what is left to find it by.
void DataEvent::fields(JsonFields& field) {
    field("id", id);
    field("count", count);
}

void DataHistoryRecord::fields(JsonFields& field) {
    field("year", year);
    field("month", month);
    field("xun", xun);
    field("type", type);
    field("param", param);
}

void DataStatics::fields(JsonFields& field) {
    field("save_count", save_count);
    field("history", history);
    // The scenario's id, version, name and author are kept here as well, so the statistics can be
    // shown without opening the scenario.
    field("storyid", storyid);
    field("storyver", storyver);
    field("storyname", storyname);
    field("author", author);
    field("completetime", completetime);
    field("playtime", playtime);
    // The prefix s keeps this date apart from year, month and xun below, which use the bare keys.
    field("syear", syear);
    field("smonth", smonth);
    field("sxun", sxun);
    field("year", year);
    field("month", month);
    field("xun", xun);
    field("groupname", groupname);
    field("diff", diff);
    field("dev_kaifa_count", dev_kaifa_count);
    field("dev_zb_count", dev_zb_count);
    field("dev_zb_soldier_count", dev_zb_soldier_count);
    field("dev_build_weapon_count", dev_build_weapon_count);
    field("dev_build_weapons", dev_build_weapons);
    field("dev_xuncha", dev_xuncha);
    field("dev_trade_count", dev_trade_count);
    field("dev_trade_sell_count", dev_trade_sell_count);
    field("dev_trade_buy_count", dev_trade_buy_count);
    field("war_train_count", war_train_count);
    field("war_chubing", war_chubing);
    field("war_yunshu", war_yunshu);
    field("war_damage_soldier", war_damage_soldier);
    field("war_lose_soldier", war_lose_soldier);
    field("rc_yidong", rc_yidong);
    field("rc_sousuo", rc_sousuo);
    field("rc_dengyong_count", rc_dengyong_count);
    field("rc_dengyong_succ_count", rc_dengyong_succ_count);
    field("rc_baojiang_count", rc_baojiang_count);
    field("jimou_count", jimou_count);
    field("jimou_succ_count", jimou_succ_count);
    field("jilue_count", jilue_count);
}

// The text comes from the fields list above, so a key added there shows up here with no format
// string to change.
std::string DataStorySetting::ToString() const { return toJsonText(*this); }
