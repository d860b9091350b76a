/*
 * Shifts the relation between two forces and announces it only when the shift reaches another
 * level; smaller moves pass silently.
 */
#include "rules/effects/relations.h"

#include "rules/effects/notices.h"
#include "state/records/basic_rules.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/store/lookups.h"
#include "state/text/descriptions.h"

namespace LogicHelper {

void RelationChange(int groupaid, int groupbid, int amount) {
    const DataGroup* a = Datacenter::getGroup(groupaid);
    const DataGroup* b = Datacenter::getGroup(groupbid);
    // A force has no relation to itself, so equal ids are ignored like unknown ones.
    DataRelation* relation = a && b && a != b ? Datacenter::getRelationFrom(groupaid, groupbid) : nullptr;
    if (!relation) return;

    const bool concernsPlayer = a->isplayer || b->isplayer;
    const CONST::RELATIONLEVEL before = DataHelper::relation2level(relation->relation);
    // Integer division drops the fraction towards zero: with the player involved, -5 becomes -2,
    // and 1 or -1 changes nothing.
    relation->setRelation(relation->relation + (concernsPlayer ? amount / 2 : amount));
    if (DataHelper::relation2level(relation->relation) == before) return;

    const std::string level = ui_helper::relation2str(*relation);
    if (concernsPlayer) showMessage("MSG.GROUP_RELATION_CHANGE", a->NameUI(), b->NameUI(), level);
    MsgListAdd(nullptr,
               Translate::StrFormat("MSGLIST.GROUP_RELATION_CHANGE", a->NameUI(), b->NameUI(), level));
}

}  // namespace LogicHelper
