/*
 * Links an item to its owner and place, and answers questions about it from its ItemInfo, giving a
 * placeholder name or 0 when that is not linked.
 */
#include "state/records/item.h"

#include <algorithm>

#include "base/lists.h"
#include "state/records/cfg/colors.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/sheshi.h"

void DataItem::setOwner(DataHero* hero) { setLink(owner, ownerid, hero); }
void DataItem::setSheshi(DataSheshi* value) { setLink(sheshi, sheshiid, value); }

std::string DataItem::Name() const { return itemInfo ? itemInfo->Name() : "?" + std::to_string(id); }
std::string DataItem::NameUI() const { return colored(Cfg::COLORS::ITEM, Name()); }
std::string DataItem::DebugName() const { return std::to_string(id) + ":" + Name(); }

bool DataItem::isAppear() const { return owner && owner->isAppear(); }

bool DataItem::hasAttr(CONST::ITEMATTR attr) const { return itemInfo && contains(itemInfo->attrs, attr); }

// hasAttr also rules out a null itemInfo, so it must come first. Only the first match counts, and
// an attribute without a matching value gives 0.
int DataItem::getAttrVal(CONST::ITEMATTR attr) const {
    if (!hasAttr(attr)) return 0;
    const size_t index = std::ranges::find(itemInfo->attrs, attr) - itemInfo->attrs.begin();
    return index < itemInfo->vals.size() ? itemInfo->vals[index] : 0;
}
