// One whole game, as it is played and as it is saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/records/fwd.h"
#include "state/records/map_info.h"
#include "state/records/realm.h"
#include "state/records/setting.h"
#include "state/records/statics.h"

/// Every id from the first of the heroes that a game adds up to `from` is taken among the hero records of the
/// scenario and of the game's own patch, as long as they are these same two and hold no fewer entries in all.
struct HeroIdCursor {
    std::weak_ptr<const DataStory> story;
    std::weak_ptr<const DataStory> patch;
    std::size_t entries = 0;
    int from = 0;
};

struct DataSave : Realm {
    // Saved.
    int storyid = 0;
    std::int64_t lasttime = 0;   // local time of the last save, in ticks of 100 ns since the year 1
    std::int64_t totaltime = 0;  // seconds played
    std::optional<std::string> notes;
    std::string appver;  // the program that saved it
    std::string exver;
    std::string storymd5;  // digest of a custom scenario's file when the game began
    DataStorySetting setting;
    RecordTable<DataEvent> events;
    DataMap map;
    GridXY cam_xy = GridXY::Invalid;        // invalid in a new game whose scenario names no tile
    std::shared_ptr<DataStory> storypacth;  // groupfix and herofix of those the game has added; may be null
    DataStatics statics;
    std::optional<std::string> storearea;  // the script's storage, as JSON text

    // Not saved.
    std::shared_ptr<DataStory> story;      // a running game's own copy; in a save slot, the stored scenario
    std::shared_ptr<DataFix> rules;        // a running game's own rule database
    std::string error;                     // why a save slot cannot be loaded
    bool md5mismatch = false;              // the custom scenario has changed since the game began
    double start_time = 0;                 // the game clock when play time was last counted
    std::vector<int> m_task_deletinglist;  // ids of this turn's finished tasks, not yet free again
    std::unordered_map<int, HeroList> m_kin_awaited;  // heroes who name as kin an id that no hero has yet
    HeroIdCursor m_hero_ids;  // where the search for the id of a hero whom the game adds may begin

    /// Links heroes, cities and the map to the scenario's rule records.
    void SelfLink();

    // Time since the scenario's first day.
    int monthGone() const;
    int TurnGone() const;

    // What the list of saves shows.
    DataHero* getCurMasterHero() const;  // the master of the force whose turn it is
    std::string getCurMasterNameForSaveSlot() const;
    std::string getMasterFaceId() const;
    int getPlayerNumber() const;
    std::string toTitleString() const;

    void fields(JsonFields& field);
};
