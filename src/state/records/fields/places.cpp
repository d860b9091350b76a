// The saved members of buildings, facilities and the map.
#include "state/records/building.h"
#include "state/records/map_info.h"
#include "state/records/record_json.h"
#include "state/records/sheshi.h"

void YuanjunInfo::fields(JsonFields& field) {
    field("groupid", groupid);
    field("sourceid", sourceid);
    field("targetid", targetid);
    field("timeremain", timeremain);
}

// DataCity takes over this list, so a key added here also appears in every city and must not equal
// one of the city's own keys.
void DataBuilding::fields(JsonFields& field) {
    field("id", id);
    field("taishouid", taishouid);
    field("groupid", groupid);
    field("subgroupid", subgroupid);
    field("soldier", soldier);
    field("gold", gold);
    field("food", food);
    field("weapons", weapons);
    field("qili", qili);
    field("rxunlian", rxunlian);
    field("zaihai", zaihai);
    field("status_remain", status_remain);
    field("yuanjunlist", yuanjunlist);
}

void DataCity::fields(JsonFields& field) {
    // The qualified name runs the base version on the same JSON object. A bare fields(field) would
    // call this function again without end.
    DataBuilding::fields(field);
    field("shijia", shijia);
    field("zhian", zhian);
    // bxc, bsr and smask are the saved names of rxuncha, rshangren and shangrenmask; files depend
    // on the keys, not on the members.
    field("bxc", rxuncha);
    field("bsr", rshangren);
    field("bingyi", bingyi);
    field("smask", shangrenmask);
}

void DataSheshi::fields(JsonFields& field) {
    field("id", id);
    field("buildingid", buildingid);
    field("type", type);
    field("groupid", groupid);
    field("hp", hp);
    field("comp", comp);
    field("xy", xy);
    field("angle", angle);
    field("state", state);
    field("used", used);
    field("model", model);
}

void AreaInfo::fields(JsonFields& field) {
    field("off_x", off_x);
    field("off_y", off_y);
    field("size_w", size_w);
    field("size_h", size_h);
    field("minimap", minimap);
}

void MapInfo::fields(JsonFields& field) {
    field("id", id);
    field("ver", ver);
    field("author", author);
    field("width", width);
    field("height", height);
    field("format_ver", format_ver);
    field("data", data);
    // Passed on as it stands and not computed here, so code that changes data has to bring this
    // member up to date itself.
    field("md5_of_data", md5_of_data);
    field("minimap", minimap);
    field("size_w", size_w);
    field("size_h", size_h);
    field("miniareas", miniareas);
}

// Saved as an object with the keys x, y and z, not as an array of three numbers.
void FloatXYZ::fields(JsonFields& field) {
    field("x", x);
    field("y", y);
    field("z", z);
}

void MapObjInfo::fields(JsonFields& field) {
    field("id", id);
    field("names", names);
    field("resid", resid);
    field("xy", xy);
    field("scale", scale);
    field("angle", angle);
}

// Only status is kept. Anything else a DataMap holds has to be built again after a load.
void DataMap::fields(JsonFields& field) { field("status", status); }
