/*
 * Turns a tile picked by the player into a standing order and starts on it. orderFor reads the
 * tile and chooses between a march and an attack, together with the question to confirm.
 * giveFarOrder asks that question, writes the order into the army and lets the delegation code
 * carry out this turn's part.
 */
#include "commands/army/far_order.h"

#include "ai/armies/delegation.h"
#include "commands/menu_flow.h"
#include "rules/effects/notices.h"
#include "rules/field/armies.h"
#include "state/map/map_object.h"
#include "state/map/movement.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"
#include "state/store/group_relation.h"

using CONST::ARMYDELEGATE;

namespace ArmyCmd {
namespace {

struct FarOrder {
    ARMYDELEGATE kind;
    int targetid;
    std::string question;
};

FarOrder marchTo(const std::string& place) {
    // The target id of 0 replaces whatever target the army had from an earlier order.
    return {ARMYDELEGATE::MOVE, 0, Translate::StrFormat("CFM.SURE_TO_MOVE_TO_POS", place)};
}

template <class Target>
std::optional<FarOrder> attackIfHostile(const DataArmy& army, ARMYDELEGATE kind, const Target& target) {
    // Anyone who is not an outright enemy gives no order, so neutral forces and allies are not
    // attacked by way of a distant click.
    if (DataHelper::getGroupRelation(army.groupid, target.groupid) != CONST::GROUPRELATION::ENEMY)
        return std::nullopt;
    return FarOrder{kind, target.id, Translate::StrFormat("CFM.SURE_TO_ATTACK_TARGET", target.NameUI())};
}

std::optional<FarOrder> orderFor(const DataArmy& army, GridXY tile) {
    if (!MapData::Movable(tile, army.group)) return std::nullopt;

    const MapObject object = DataHelper::getObjAtTile(tile);
    if (!object) return marchTo(tile.ToString());
    if (object.army()) return attackIfHostile(army, ARMYDELEGATE::ATTACK_ARMY, *object.army());

    const DataSheshi& sheshi = *object.sheshi();
    const bool ownBuilding = sheshi.groupid == army.groupid && sheshi.standsForBuilding();
    // A facility without an owner is marched to like an own building. An own facility that does
    // not stand for a building is left to the relation test.
    if (ownBuilding || !sheshi.group) return marchTo(sheshi.NameUI());
    return attackIfHostile(army, ARMYDELEGATE::ATTACK_SHESHI, sheshi);
}

}  // namespace

bool giveFarOrder(DataArmy& army, GridXY tile) {
    const std::optional<FarOrder> order = orderFor(army, tile);
    if (!order) {
        LogicHelper::say(*army.herolist.front(), "TALK.DELE_CANT_MOVE_TO");
        return false;
    }
    if (!ports::questions().confirm(order->question)) return false;

    // Written only after the player has agreed, so declining leaves the earlier order in place.
    // Destination and target must be set before armyDelegate acts on them.
    army.dxy = tile;
    army.targetid = order->targetid;
    LogicHelper::setArmyDelegate(army, order->kind);
    // A named object, so that the labels stay hidden until armyDelegate has returned.
    const MenuFlow::LabelsHidden hidden;
    return AIHelper::armyDelegate(army);
}

}  // namespace ArmyCmd
