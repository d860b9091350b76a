// The relation between two forces, and coalitions of several.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/const/forces.h"
#include "state/records/fwd.h"
#include "state/records/record.h"

/// The lower force id in the low 16 bits, the higher above it.
using RelationKey = std::uint32_t;

struct DataRelation : Record {
    static constexpr int kNeutral = 50;  // where forces start that have never met

    struct Pair {
        int higher;
        int lower;
    };

    // Saved.
    int relation = 0;
    CONST::RELATIONSTATE state = CONST::RELATIONSTATE::NORMAL;
    int stopwar_time = 0;  // turns of cease-fire left

    // Rebuilt after loading.
    DataGroup* groupa = nullptr;  // the one with the higher id
    DataGroup* groupb = nullptr;

    static constexpr RelationKey RelationIdx(int a, int b) {
        return a < b ? RelationKey(a) + (RelationKey(b) << 16) : RelationKey(b) + (RelationKey(a) << 16);
    }
    static constexpr Pair DecodeGroupFromIdx(RelationKey key) { return {int(key >> 16), int(key & 0xFFFF)}; }

    void setRelation(int value);
    RelationKey Index() const;
    bool containGroup(int groupid) const;

    void fields(JsonFields& field);
};

/// A coalition.
struct DataAllyGroup : Record {
    // Saved.
    int id = 0;
    int leadergroupid = 0;
    int cyear = 0;  // when it was formed
    int cmonth = 0;
    int time = 0;  // how many months it lasts
    CONST::ALLYGROUP_FANGZHEN fangzhen{};
    int targetid = 0;  // the force it is aimed at
    std::vector<int> membergroupids;

    // Rebuilt after loading.
    DataGroup* LeaderGroup = nullptr;
    DataGroup* TargetGroup = nullptr;

    std::string Name() const;
    std::string NameUI() const { return Name(); }
    std::string DebugName() const { return Name(); }

    int RemainMonth() const;
    bool isLeader(const DataGroup& group) const;
    bool isMember(const DataGroup& group) const;

    void fields(JsonFields& field);
};
