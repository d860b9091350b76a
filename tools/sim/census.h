// What the computer forces did, found by comparing the game after each turn with the game before it.
#pragma once

#include <set>
#include <tuple>

#include "base/json.h"

namespace sim {

struct Activity {
    int developed = 0;   // domestic facilities finished in cities
    int towers = 0;      // arrow and crossbow towers finished in the field
    int fieldworks = 0;  // other camps, forts and works finished in the field
    int research = 0;    // technologies learnt
    int alliances = 0;   // pairs of forces that became allies
    int coalitions = 0;  // coalitions formed
    int joined = 0;      // forces that joined a coalition
    int transports = 0;  // transports that set out
    int on_rivers = 0;   // army-turns on a river, where no army can stand without boats
    int raids = 0;       // bandit armies that set out
    int tactics = 0;
    int stratagems = 0;

    Json toJson() const;
};

/// Keeps what the last turn left, to count what the next one adds.
class Census {
public:
    Census();
    void afterTurn(Activity& activity);

private:
    using FacilityKey = std::tuple<int, int, int, int>;  // id, type, tile
    using CoalitionKey = std::tuple<int, int, int>;      // id, year and month it was formed
    using MemberKey = std::tuple<int, int, int, int>;    // the coalition's key, and a member
    std::set<FacilityKey> m_finished;
    std::set<unsigned> m_allied;
    std::set<CoalitionKey> m_coalitions;
    std::set<MemberKey> m_members;
    std::set<int> m_transports;
    std::set<int> m_raiders;
    int m_techs = 0;

    void take(Activity* activity);
};

}  // namespace sim
