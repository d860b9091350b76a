// The search over small graphs, such as the roads between cities.

#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/dbg.h"
#include "state/map/paths.h"
#include "state/map/session.h"
#include "state/records/building.h"
#include "state/store/lookups.h"

namespace MapData {
namespace {

bool mayEnter(const CalcCommonParam& param, int node) {
    const auto& rule = node == param.dest ? param.fun_canstay : param.fun_canpass;
    return !rule || rule(node);
}

std::vector<int> traceBack(const std::unordered_map<int, int>& parents, int start, int goal) {
    std::vector<int> path;
    for (int node = goal; node != start; node = parents.at(node)) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

std::vector<int> neighborCities(int cityid) {
    const DataCity* city = Datacenter::getCity(cityid);
    return city ? city->cityinfo->nbs : std::vector<int>{};
}

}  // namespace

// A step's cost depends only on the node entered, so the first route to reach a node is its cheapest.
std::optional<std::vector<int>> calcPathCommon(const CalcSession& session, const CalcCommonParam& param) {
    if (Dbg::PathCalclog.on()) Dbg::PathCalclog("calc path common with session:{0}", session.ToString());
    std::unordered_map<int, int> parents{{param.source, param.source}};
    std::multimap<long long, int> open{{0, param.source}};  // by cost; equals keep their order of arrival
    while (!parents.contains(param.dest)) {
        if (open.empty()) return std::nullopt;
        const auto [cost, current] = *open.begin();
        open.erase(open.begin());
        for (const int next : param.fun_getneigb(current)) {
            if (parents.contains(next) || !mayEnter(param, next)) continue;
            parents[next] = current;
            open.emplace(cost + (param.fun_movecost ? param.fun_movecost(next) : 1), next);
        }
    }
    return traceBack(parents, param.source, param.dest);
}

std::optional<std::vector<int>> calcL1Path(int sourceCityId, int destCityId) {
    const SessionLease session = takeCalcSession();
    return calcPathCommon(*session,
                          {.source = sourceCityId, .dest = destCityId, .fun_getneigb = neighborCities});
}

}  // namespace MapData
