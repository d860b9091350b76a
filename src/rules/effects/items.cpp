#include "rules/effects/items.h"

#include "base/log.h"
#include "ports/script.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "turn/events/triggers.h"

namespace LogicHelper {

void itemJoin(DataItem& item, DataHero& hero) {
    item.setOwner(&hero);
    hero.items.push_back(&item);
    ports::script().UpdateHeroItems(hero.id);
}

void itemLeave(DataItem& item) {
    DataHero* owner = item.owner;
    if (!owner) return Log::error("item owner must not be null");
    std::erase(owner->items, &item);
    item.setOwner(nullptr);
    ports::script().UpdateHeroItems(owner->id);
}

void doGetItem(DataHero& hero, DataItem& item) {
    itemJoin(item, hero);
    EventHelper::trigger(TRIGGER_TYPE::TAKE_ITEM, {&hero, &item});
    ports::script().Handle_OnHeroGetItem(hero.id, item.id);
}

}  // namespace LogicHelper
