#include "script/host/proxies/group.h"

#include "rules/effects/notices.h"
#include "script/host/proxies/factories.h"
#include "script/runtime/values/member_table.h"
#include "state/records/group.h"
#include "state/records/rule_info.h"
#include "state/store/datacenter.h"

namespace KELO_STUB {
namespace {

using script::Value;

/// The main board shows the points of the force whose turn it is.
void refreshBoard(const DataGroup* group) {
    if (group && !group->removed() && group == Datacenter::curGroup) LogicHelper::updateGroupBoard(*group);
}

}  // namespace

ProxySubGroup::ProxySubGroup(DataSubGroup& legion)
    : ProxyData(members(), legion.id, "subgroup"), m_legion(legion) {}

const script::MemberTable& ProxySubGroup::members() {
    using Self = ProxySubGroup;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.m_legion.id; }),
        Member::property("groupid", [](Self& self) { return self.m_legion.groupid; }),
        Member::property("leaderid", [](Self& self) { return self.m_legion.leaderid; }),
        Member::property(
            "strategy", [](Self& self) { return static_cast<int>(self.m_legion.fangzheng1); },
            [](Self& self, const Value& value) {
                self.m_legion.fangzheng1 = static_cast<CONST::SB_FANGZHEN>(asInteger(value));
            }),
        Member::property(
            "targetid", [](Self& self) { return self.m_legion.targetid1; },
            [](Self& self, const Value& value) { self.m_legion.targetid1 = asInteger(value); }),
        Member::property(
            "ap", [](Self& self) { return self.m_legion.mp; },
            [](Self& self, const Value& value) {
                self.m_legion.setMp(asInteger(value));
                refreshBoard(self.m_legion.group);
            }),
    };
    return table;
}

ProxyGroup::ProxyGroup(DataGroup& group) : ProxyData(members(), group.id, "Group"), m_group(group) {
    UpdateSubgroup();
}

void ProxyGroup::UpdateSubgroup() {
    m_subgroups = script::make<script::ArrayObject>();
    for (DataSubGroup* legion : m_group.subgroups) m_subgroups->Add(CreateSubGroupObject(*legion));
}

void ProxyGroup::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_subgroups);
}

const script::MemberTable& ProxyGroup::members() {
    using Self = ProxyGroup;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.m_group.id; }),
        Member::property("masterid", [](Self& self) { return self.m_group.masterid; }),
        Member::property("adviserid", [](Self& self) { return self.m_group.junshiid; }),
        Member::property("titleid", [](Self& self) { return static_cast<int>(self.m_group.jueweiid); }),
        Member::property(
            "nationname", [](Self& self) { return self.m_group.guohao; },
            [](Self& self, const Value& value) { self.m_group.guohao = asText(value); }),
        Member::property(
            "strategy", [](Self& self) { return static_cast<int>(self.m_group.fangzheng); },
            [](Self& self, const Value& value) {
                self.m_group.fangzheng = static_cast<CONST::ZHANLUE>(asInteger(value));
            }),
        Member::property(
            "targetid", [](Self& self) { return self.m_group.targetid; },
            [](Self& self, const Value& value) { self.m_group.targetid = asInteger(value); }),
        Member::property(
            "exp", [](Self& self) { return self.m_group.sp; },
            [](Self& self, const Value& value) {
                self.m_group.setSp(asInteger(value));
                refreshBoard(&self.m_group);
            }),
        Member::property(
            "isplayer", [](Self& self) { return self.m_group.isplayer; },
            [](Self& self, const Value& value) { self.m_group.isplayer = asBoolean(value); }),
        Member::property("subgroups", [](Self& self) { return self.m_subgroups; }),
        Member::property("level",
                         [](Self& self) { return self.m_group.groupfix ? self.m_group.groupfix->level : 0; }),
        Member::property("active", [](Self& self) { return self.m_group.active; }),
        Member::property(
            "selectable",
            [](Self& self) { return self.m_group.groupfix && self.m_group.groupfix->selectable; }),
    };
    return table;
}

}  // namespace KELO_STUB
