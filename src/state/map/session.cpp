#include "state/map/session.h"

#include <limits>
#include <mutex>

#include "base/format.h"
#include "state/map/map_data.h"

void CalcSession::prepare(std::size_t tileCount) {
    if (m_nodes.size() != tileCount || m_searchId == std::numeric_limits<std::uint32_t>::max()) {
        m_nodes.assign(tileCount, {});
        m_searchId = 0;
    }
    ++m_searchId;
}

std::string CalcSession::ToString() const {
    return strFormat("used=True,id={0},opendict=0,closedict=0", m_searchId);
}

namespace MapData {
namespace {

// Each thread keeps one session of its own, which most of its searches need and no other thread takes, so
// that they need no lock. The pool serves a search within a search, and the rest.
thread_local std::unique_ptr<CalcSession> ownSession;
std::mutex poolMutex;
std::vector<std::unique_ptr<CalcSession>> freeSessions;

std::unique_ptr<CalcSession> freeOrNewSession() {
    if (ownSession) return std::move(ownSession);
    const std::scoped_lock lock(poolMutex);
    if (freeSessions.empty()) return std::make_unique<CalcSession>();
    std::unique_ptr<CalcSession> session = std::move(freeSessions.back());
    freeSessions.pop_back();
    return session;
}

}  // namespace

void GiveCalcSession::operator()(CalcSession* session) const {
    if (!ownSession) return ownSession.reset(session);
    const std::scoped_lock lock(poolMutex);
    freeSessions.emplace_back(session);
}

SessionLease takeCalcSession() {
    SessionLease session(freeOrNewSession().release());
    session->prepare(grid.tiles.size());
    return session;
}

}  // namespace MapData
