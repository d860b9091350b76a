/*
 * Passes news to the message list and the main board, and marks forces whose totals must be
 * counted again. The two player tests accept null, so callers can pass the force or legion of a
 * building that nobody holds.
 */
#include "rules/effects/notices.h"

#include "base/preference.h"
#include "ports/hud.h"
#include "state/records/group.h"

namespace LogicHelper {
namespace {

bool isFollowed(const DataSubGroup& legion) {
    if (!isPlayerForce(legion.group)) return Preference::msgListShowEnemy();
    return legion.isSub1() ? Preference::msgListShowMySB1() : Preference::msgListShowMySBN();
}

}  // namespace

// The settings are asked only when there is a legion.
void MsgListAdd(const DataSubGroup* legion, const std::string& text) {
    if (!legion || isFollowed(*legion)) ports::hud().addMsgItem(text);
}

void updateGroupBoard(const DataGroup& group) { ports::hud().setGroup(&group); }

bool isPlayerForce(const DataGroup* group) { return group && group->isplayer; }

bool isPlayerLegion1(const DataSubGroup* legion) { return legion && legion->isPlayerSb1(); }

void markDirty(DataGroup* group) {
    if (group) group->dirty = true;
}

}  // namespace LogicHelper
