/*
 * Gives scripts read-only properties over an item and over the settings of a game. Neither table
 * has a setter, and each read goes to the record, so a change of owner or place shows at once
 * without any refresh.
 */
#include "script/host/proxies/item.h"

#include "script/runtime/values/member_table.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"

namespace KELO_STUB {

ProxyItem::ProxyItem(DataItem& item) : ProxyRecord(members(), item, item.id, "Item") {}

const script::MemberTable& ProxyItem::members() {
    using Self = ProxyItem;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("name",
                         [](Self& self) {
                             // An item without a rule record still gets a name, made from its id:
                             // item 12 reads as "?12".
                             const ItemInfo* info = self.record().itemInfo;
                             return info ? info->name : "?" + std::to_string(self.record().id);
                         }),
        Member::property("heroid", [](Self& self) { return self.record().ownerid; }),
        Member::property("buildingid", [](Self& self) { return self.record().sheshiid; }),
    };
    return table;
}

ProxyStorySettings::ProxyStorySettings(DataSave& game) : ProxyRecord(members(), game, 0, "StorySettings") {}

const script::MemberTable& ProxyStorySettings::members() {
    using Self = ProxyStorySettings;
    using Member = script::MembersOf<Self>;
    // The settings are read through the game's record, so this proxy belongs to the one game it
    // was made with. `diff` is an enumeration there and reaches scripts as a plain number.
    static const script::MemberTable table{
        Member::property("diff", [](Self& self) { return static_cast<int>(self.record().setting.diff); }),
        Member::property("mapfog", [](Self& self) { return self.record().setting.mapfog; }),
        Member::property("datafog", [](Self& self) { return self.record().setting.datafog; }),
    };
    return table;
}

}  // namespace KELO_STUB
