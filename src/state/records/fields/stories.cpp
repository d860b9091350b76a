// The saved members of a scenario and its options.
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/realm.h"
#include "state/records/record_json.h"
#include "state/records/setting.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"

// DataStory and DataSave both call this, so a changed key affects scenarios and saved games alike.
// Groups come before heroes yet name their master by id; such pointers can therefore be set only
// once the whole realm is read.
void Realm::fields(JsonFields& field) {
    field("groups", groups);
    field("sheshis", sheshis);
    field("citys", citys);
    field("stations", stations);
    field("harbors", harbors);
    field("heros", heros);
    field("tasks", tasks);
    field("armys", armys);
    field("relations", relations);
    field("allygroups", allygroups);
    field("items", items);
}

void DataStoryInfo::fields(JsonFields& field) {
    field("syear", syear);
    field("smonth", smonth);
    field("sxun", sxun);
    field("title", title);
    field("description", description);
    field("storystartinfo", storystartinfo);
    field("storyendinfo", storyendinfo);
    field("author", author);
    field("version", version);
    field("custory", custory);
    field("reqminexver", reqminexver);
    field("cover_1", cover_1);
    field("cover_2", cover_2);
}

void Res::fields(JsonFields& field) {
    field("id", id);
    field("filename", filename);
    field("type", type);
    field("data", data);
}

void DataStory::fields(JsonFields& field) {
    // The realm's keys share this object with those below, as in DataSave, so names must stay
    // distinct across both lists.
    Realm::fields(field);
    field("sid", sid);
    field("info", info);
    // DataGroup::fields leaves its groupfix pointer out; what it points to, such as the color and
    // the robber flag, is stored apart from the group.
    field("groupfix", groupfix);
    field("herofix", herofix);
    field("cityfix", cityfix);
    field("stationfix", stationfix);
    field("harborfix", harborfix);
    // The key items is already taken by Realm::fields, hence one of its own.
    field("items_custom", items_custom);
    field("mapinfo", mapinfo);
    field("mapobjs", mapobjs);
    field("res", res);
    field("fix", fix);
    field("patch", patch);
    field("settingconstraint", settingconstraint);
    field("cfg", cfg);
    field("events", events);
}

// isTrigger and trigger_type are not saved, so updateInfo has to run after a read; until then a
// newly read event looks as if it had no trigger.
void EventInfo::fields(JsonFields& field) {
    field("id", id);
    field("ver", ver);
    field("title", title);
    field("groupid", groupid);
    field("maxcount", maxcount);
    field("enable", enable);
    field("type", type);
    // Kept as raw JSON, so operators that findTrigger does not know stay in the tree; it just does
    // not look below them.
    field("conditions", conditions);
    field("actions", actions);
    field("script", script);
}

// Each key is followed by its partner ending in _default_idx, and a new option should keep to
// that. Most stems are keys of DataStorySetting: diffs goes with diff, and lifes with life.
void DataStorySettingConstraint::fields(JsonFields& field) {
    field("diffs", diffs);
    field("diff_default_idx", diff_default_idx);
    field("bdeads", bdeads);
    field("bdead_default_idx", bdead_default_idx);
    field("attchanges", attchanges);
    field("attchange_default_idx", attchange_default_idx);
    field("facechanges", facechanges);
    field("facechange_default_idx", facechange_default_idx);
    field("yaoshus", yaoshus);
    field("yaoshu_default_idx", yaoshu_default_idx);
    field("lifes", lifes);
    field("life_default_idx", life_default_idx);
    field("gods", gods);
    field("god_default_idx", god_default_idx);
    field("mapfog", mapfog);
    field("mapfog_default_idx", mapfog_default_idx);
    field("datafog", datafog);
    field("datafog_default_idx", datafog_default_idx);
    field("bloods", bloods);
    field("blood_default_idx", blood_default_idx);
    field("relations", relations);
    field("relation_default_idx", relation_default_idx);
    field("likes", likes);
    field("like_default_idx", like_default_idx);
    field("kinds", kinds);
    field("kind_default_idx", kind_default_idx);
    field("locates", locates);
    field("locate_default_idx", locate_default_idx);
    field("autopks", autopks);
    field("autopk_default_idx", autopk_default_idx);
    field("autoshezhans", autoshezhans);
    field("autoshezhan_default_idx", autoshezhan_default_idx);
    // The stem is playerherosin, whereas DataStorySetting has playerheroin; babyherosin below
    // differs in the same way.
    field("playerherosin", playerherosin);
    field("playerherosin_default_idx", playerherosin_default_idx);
    field("babyherosin", babyherosin);
    field("babyherosin_default_idx", babyherosin_default_idx);
    // DataStorySetting has no key zaihai, so this pair cannot be matched to a setting by name.
    field("zaihai", zaihai);
    field("zaihai_default_idx", zaihai_default_idx);
}

void DataStoryCfg::fields(JsonFields& field) {
    field("allowcmdpk", allowcmdpk);
    field("allowcmdwj", allowcmdwj);
    field("armyminsoldier", armyminsoldier);
    field("baichueffect", baichueffect);
    field("luoleibasedamage", luoleibasedamage);
    field("aiattackmonth", aiattackmonth);
    field("grouplevelforplayer", grouplevelforplayer);
    field("cugroupin", cugroupin);
    field("cuheronum", cuheronum);
}
