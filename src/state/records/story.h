// A scenario: a starting position with its map, its own rules, its events and its resources.
#pragma once

#include <memory>
#include <string>

#include "state/records/event.h"
#include "state/records/fix.h"
#include "state/records/fwd.h"
#include "state/records/map_info.h"
#include "state/records/realm.h"
#include "state/records/setting.h"

struct DataStoryInfo {
    int syear = 0;  // the day it starts
    int smonth = 0;
    int sxun = 0;
    std::string title;
    std::string description;
    std::string storystartinfo;  // shown when a game starts
    std::string storyendinfo;
    std::string author = "QELVOR";
    int version = 0;
    bool custory = false;  // made by a player
    int reqminexver = 0;   // the oldest program that can play it
    std::string cover_1;   // names of picture resources
    std::string cover_2;

    void fields(JsonFields& field);
};

/// A picture, sound, script or model that a scenario brings with it.
struct Res {
    int id = 0;
    std::string filename;
    ResType type = ResType::NONE;
    std::string data;  // a data URI

    void fields(JsonFields& field);
};

/// A game has a copy of its own, whose Realm tables are empty: their records are the game's.
struct DataStory : Realm {
    static constexpr int kTutorialId = 100;
    static constexpr int kFirstCustomId = 1000;

    // Saved.
    int sid = 0;
    DataStoryInfo info;
    Table<int, std::shared_ptr<GroupFix>> groupfix;  // shared with the force, and with a game's own patch
    Table<int, std::shared_ptr<HeroInfo>> herofix;   // likewise
    Table<int, CityInfo> cityfix;
    Table<int, BuildingFix> stationfix;
    Table<int, BuildingFix> harborfix;
    RecordTable<DataItem> items_custom;  // join `items` when a game starts
    MapInfo mapinfo;
    Table<int, MapObjInfo> mapobjs;
    Table<int, Res> res;
    DataFix fix;    // its own regions, provinces and items
    DataFix patch;  // its own offices, skills and facilities, and its names for ranks and weapons
    DataStorySettingConstraint settingconstraint;
    DataStoryCfg cfg;
    Table<int, EventInfo> events;

    // Not saved.
    std::string md5;         // of its file
    bool isMyStory = false;  // the player has proved to be its author
    int uid = nextUid();     // tells copies apart

    bool isCuStory() const { return info.custory || sid >= kFirstCustomId; }
    std::string ToTitleString() const;
    std::string ToTitleWithVersion() const;

    /// Null when the scenario has none of that id.
    std::shared_ptr<HeroInfo> findHeroInfo(int heroid) const;
    std::shared_ptr<GroupFix> findGroupFix(int groupid) const;

    /// Gives the heroes and cities of `realm` their rule records, enough to show their names.
    void lendRulesTo(Realm& realm) const;
    void SelfLink() { lendRulesTo(*this); }

    void fields(JsonFields& field);

private:
    static int nextUid();
};
