/*
 * Keeps the order of play as a list of force ids in the game's settings. Ids and not pointers are
 * stored, so an entry can outlive its force; headOfQueue discards such entries when they reach the
 * front.
 */
#include "turn/queue.h"

#include "state/records/group.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"

namespace TurnLoop {

using Datacenter::curGame;

void rebuildQueue() {
    std::vector<int>& queue = curGame->setting.que;
    queue.clear();
    // Inserting at the front reverses the players: forces 1 (computer), 2 and 3 (players) give 3,
    // 2, 1.
    for (const DataGroup* group : Datacenter::getGroups())
        queue.insert(group->isplayer ? queue.begin() : queue.end(), group->id);
    for (const DataGroup* group : curGame->groups) {
        if (!group->active && group->isRobber()) queue.push_back(group->id);
    }
}

DataGroup* headOfQueue() {
    std::vector<int>& queue = curGame->setting.que;
    while (!queue.empty() && !Datacenter::getGroup(queue.front())) queue.erase(queue.begin());
    return queue.empty() ? nullptr : Datacenter::getGroup(queue.front());
}

void leaveQueue(const DataGroup& group) { std::erase(curGame->setting.que, group.id); }

}  // namespace TurnLoop
