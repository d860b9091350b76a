// A resource pack: portraits, item pictures and music, each as a data URI.
#pragma once

#include <string>

#include "base/strings.h"
#include "base/table.h"
#include "state/records/const/stories.h"
#include "state/records/fwd.h"

struct BgmInfo {
    BGM bgmid{};
    std::string data;

    void fields(JsonFields& field);
};

struct DataResPack {
    int rid = 0;
    std::string title;
    int ver = 0;
    std::string author;
    Table<int, std::string> faces;
    Table<int, std::string> items;
    Table<BGM, BgmInfo> bgm;

    std::string ToTitleString() const { return title + " v" + std::to_string(ver); }

    void fields(JsonFields& field);
};

/// A pack as the server lists it.
struct MetaDataResPack {
    int rid = 0;
    std::string title;
    int ver = 0;
    std::string author;
    std::string descpt;
    int size = 0;

    /// On one line, whatever breaks the server put in the title.
    std::string ToTitleStringWithVersion() const {
        return Strings::oneLine(title) + "v" + std::to_string(ver);
    }

    void fields(JsonFields& field);
};
