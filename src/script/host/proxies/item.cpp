#include "script/host/proxies/item.h"

#include "script/runtime/values/member_table.h"
#include "state/records/item.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"

namespace KELO_STUB {

ProxyItem::ProxyItem(DataItem& item) : ProxyData(members(), item.id, "Item"), m_item(item) {}

const script::MemberTable& ProxyItem::members() {
    using Self = ProxyItem;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.m_item.id; }),
        Member::property("name",
                         [](Self& self) {
                             const ItemInfo* info = self.m_item.itemInfo;
                             return info ? info->name : "?" + std::to_string(self.m_item.id);
                         }),
        Member::property("heroid", [](Self& self) { return self.m_item.ownerid; }),
        Member::property("buildingid", [](Self& self) { return self.m_item.sheshiid; }),
    };
    return table;
}

ProxyStorySettings::ProxyStorySettings(DataSave& game)
    : ProxyData(members(), 0, "StorySettings"), m_game(game) {}

const script::MemberTable& ProxyStorySettings::members() {
    using Self = ProxyStorySettings;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("diff", [](Self& self) { return static_cast<int>(self.m_game.setting.diff); }),
        Member::property("mapfog", [](Self& self) { return self.m_game.setting.mapfog; }),
        Member::property("datafog", [](Self& self) { return self.m_game.setting.datafog; }),
    };
    return table;
}

}  // namespace KELO_STUB
