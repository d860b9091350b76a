// The scratch space of a search over tiles. Sessions are pooled, so that a search neither allocates nor
// clears anything the size of the map, and several threads can search at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CalcSession {
public:
    /// What a search knows of one tile. It means something only once the tile is `reached`.
    struct Node {
        std::uint32_t stamp = 0;
        int remaining = 0;  // range searches: the most movement left on arrival
        int parent = 0;     // path searches: the tile it was reached from...
        int next = 0;       // ...and the one queued behind it
    };

    /// Forgets the previous search.
    void prepare(std::size_t tileCount);

    bool reached(std::size_t tile) const { return m_nodes[tile].stamp == m_searchId; }
    Node& reach(std::size_t tile) {
        m_nodes[tile].stamp = m_searchId;
        return m_nodes[tile];
    }
    Node& operator[](std::size_t tile) { return m_nodes[tile]; }

    /// For the path log, as a search begins: in use, with the number of its search, and nothing open or
    /// closed yet.
    std::string ToString() const;

private:
    std::vector<Node> m_nodes;
    std::uint32_t m_searchId = 0;
};

namespace MapData {

struct GiveCalcSession {
    void operator()(CalcSession* session) const;
};

/// Gives its session back to the pool when it goes.
using SessionLease = std::unique_ptr<CalcSession, GiveCalcSession>;

/// A session that nobody else is using, prepared for the present map.
SessionLease takeCalcSession();

}  // namespace MapData
