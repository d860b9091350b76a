// A scenario's map as it is stored, its scenery, and the fires that a game has lit on it.
#pragma once

#include <string>
#include <vector>

#include "state/map/grid_xy.h"
#include "state/records/fwd.h"
#include "state/records/names.h"

/// One city's area on the minimap.
struct AreaInfo {
    int off_x = 0;
    int off_y = 0;
    int size_w = 0;
    int size_h = 0;
    std::string minimap;  // a picture, as a data URI

    void fields(JsonFields& field);
};

struct MapInfo {
    int id = 0;  // 0 stands for the built-in map
    int ver = 1;
    std::string author = "QELVOR";
    int width = 200;
    int height = 200;
    int format_ver = 0;
    std::string data;  // the tiles, in Base64
    std::string md5_of_data;
    std::string minimap;  // a picture, as a data URI
    int size_w = 0;       // of that picture
    int size_h = 0;
    Table<int, AreaInfo> miniareas;

    void fields(JsonFields& field);
};

struct FloatXYZ {
    float x = 0;
    float y = 0;
    float z = 0;

    void fields(JsonFields& field);
};

/// A piece of scenery.
struct MapObjInfo {
    int id = 0;
    LanguageTexts names;
    std::string resid;  // its model
    GridXY xy;
    FloatXYZ scale;
    FloatXYZ angle;

    void fields(JsonFields& field);
};

struct DataMap {
    std::vector<int> status;           // turns of fire left on each tile, row by row
    const MapInfo* mapinfo = nullptr;  // not saved

    DataMap() = default;
    explicit DataMap(const MapInfo& info)
        : status(static_cast<size_t>(info.width) * info.height), mapinfo(&info) {}

    int xy2idx(int x, int y) const { return x + y * mapinfo->width; }
    int getFire(int x, int y) const { return status[xy2idx(x, y)]; }
    void setFire(int x, int y, int turns) { status[xy2idx(x, y)] = turns; }

    void fields(JsonFields& field);
};
