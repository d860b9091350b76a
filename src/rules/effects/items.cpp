/*
 * Changes an item's owner and keeps the owner's item list, his army's values and the script in
 * step with it. An item that has an owner must go through `itemLeave` before `itemJoin`, which
 * does not strike it from an earlier list.
 */
#include "rules/effects/items.h"

#include "base/log.h"
#include "ports/script.h"
#include "rules/formulas/army_attributes.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "turn/events/triggers.h"

namespace LogicHelper {
namespace {

// An item adds to its owner's values, and so to his army's.
void recalcArmyOf(const DataHero& hero) {
    if (hero.curarmy && !hero.curarmy->removed()) DataHelper::calcArmyAttr(*hero.curarmy);
}

}  // namespace

void itemJoin(DataItem& item, DataHero& hero) {
    item.setOwner(&hero);
    hero.items.push_back(&item);
    recalcArmyOf(hero);
    ports::script().UpdateHeroItems(hero.id);
}

void itemLeave(DataItem& item) {
    // Kept aside because `setOwner(nullptr)` clears the field, while his army and the script still
    // need him.
    DataHero* owner = item.owner;
    if (!owner) return Log::error("item owner must not be null");
    std::erase(owner->items, &item);
    item.setOwner(nullptr);
    recalcArmyOf(*owner);
    ports::script().UpdateHeroItems(owner->id);
}

void doGetItem(DataHero& hero, DataItem& item) {
    itemJoin(item, hero);
    EventHelper::trigger(TRIGGER_TYPE::TAKE_ITEM, {&hero, &item});
    ports::script().Handle_OnHeroGetItem(hero.id, item.id);
}

}  // namespace LogicHelper
