// The saved members of the files that lie beside the games: index, packs and players' heroes.
#include <algorithm>

#include "state/records/custom.h"
#include "state/records/hero.h"
#include "state/records/options.h"
#include "state/records/record_json.h"
#include "state/records/res_pack.h"
#include "state/records/story_index.h"

// The spelling differs from DataStoryInfo, which has version, syear and smonth where this record
// has ver, sy and sm; the JSON of one cannot be read as the other.
void MetaDataStory::fields(JsonFields& field) {
    field("sid", sid);
    field("title", title);
    field("ver", ver);
    field("sy", sy);
    field("sm", sm);
    field("author", author);
    field("descpt", descpt);
    field("dls", dls);
    field("size", size);
    field("comments", comments);
    field("stars", stars);
    field("star_counts", star_counts);
    field("like_counts", like_counts);
    field("reqminexver", reqminexver);
    field("pub", pub);
    field("custory", custory);
}

void MetaStoryIndex::fields(JsonFields& field) {
    field("version", version);
    field("storys", storys);
}

// The rule database keeps rows of the same type in DataFix::bgm, so a changed key here affects it
// too.
void BgmInfo::fields(JsonFields& field) {
    field("bgmid", bgmid);
    field("data", data);
}

void DataResPack::fields(JsonFields& field) {
    field("rid", rid);
    field("title", title);
    field("ver", ver);
    field("author", author);
    field("faces", faces);
    field("items", items);
    field("bgm", bgm);
}

// Leaves out the faces, items and bgm of a DataResPack, so a list of packs can be shown without
// reading their contents.
void MetaDataResPack::fields(JsonFields& field) {
    field("rid", rid);
    field("title", title);
    field("ver", ver);
    field("author", author);
    field("descpt", descpt);
    field("size", size);
}

void DataCustomHero::fields(JsonFields& field) {
    field("dbversion", dbversion);
    field("app", app);
    field("herofixs", herofixs);
    field("heros", heros);
}

void DataPlayerHero::fields(JsonFields& field) {
    DataCustomHero::fields(field);
    field("version", version);
    field("time", time);
}

void DataPlayerHeroMeta::fields(JsonFields& field) {
    field("herocount", herocount);
    field("version", version);
}

bool DataCustomGroup::isHeroIn(int heroid) const {
    // The master counts as a member even when heroidlist does not name him.
    return heroid == masterid || std::ranges::count(heroidlist, heroid) > 0;
}

int DataCustomGroup::GetHeroNum() const {
    // Adds the master only if the list lacks him. With master 5, the lists {7, 9} and {5, 7, 9}
    // both give 3, and an empty list gives 1. An id that is repeated in the list counts each time.
    return static_cast<int>(heroidlist.size()) + (std::ranges::count(heroidlist, masterid) > 0 ? 0 : 1);
}

void DataCustomGroup::fields(JsonFields& field) {
    field("id", id);
    field("masterid", masterid);
    field("guohao", guohao);
    field("cityid", cityid);
    field("color_uint", color_uint);
    // DataGroup::FormCustomGroup reads neither this list nor cityid; placing the heroes and the
    // city is left to other code.
    field("heroidlist", heroidlist);
}

void DataDebugCfg::fields(JsonFields& field) {
    field("fatherminage", fatherminage);
    field("babyrate", babyrate);
}

void TestCfg::fields(JsonFields& field) {
    field("water_high", water_high);
    field("water_low", water_low);
}

void MysterInfo::fields(JsonFields& field) {
    field("type", type);
    field("val", val);
    field("descript", descript);
}
