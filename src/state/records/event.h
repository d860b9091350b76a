// A scenario's event, and how often it has happened in a game.
#pragma once

#include <string>

#include "base/json.h"
#include "state/records/const/stories.h"
#include "state/records/record.h"

struct EventInfo {
    // Saved.
    int id = 0;
    int ver = 0;
    std::string title;
    int groupid = 0;
    int maxcount = 0;  // how often it may happen
    bool enable = false;
    CONST::EVENT_TYPE type{};
    Json conditions;  // a tree of {"k": operator, "v": operand}
    Json actions;     // an array
    std::string script;

    // Derived by updateInfo.
    bool isTrigger = false;  // it waits for a trigger instead of being tested each turn
    std::string trigger_type;

    void updateInfo();
    std::string ToString() const;

    void fields(JsonFields& field);
};

struct DataEvent : Record {
    int id = 0;
    int count = 0;
    EventInfo* info = nullptr;  // not saved

    std::string DebugOut() const;

    void fields(JsonFields& field);
};
