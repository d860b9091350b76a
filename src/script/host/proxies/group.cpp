/*
 * Gives scripts named properties over the records of forces and legions, reading and writing those
 * records in place. Each class hands its static member table to ProxyRecord, and the table's small
 * functions receive the proxy they are to work on. A force's proxy also holds an array of legion
 * proxies, built in its constructor and replaced by UpdateSubgroup. Setters that change the points
 * shown on the main board write the record first and then refresh the board.
 */
#include "script/host/proxies/group.h"

#include "rules/effects/notices.h"
#include "script/host/kelo_stub.h"
#include "script/runtime/values/member_table.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/datacenter.h"

namespace KELO_STUB {
namespace {

using script::Value;

/// The main board shows the points of the force whose turn it is.
void refreshBoard(const DataGroup* group) {
    // A legion may pass a null group, so that is tested before anything is read from it. Points
    // changed for a force that is not on turn, or that has been removed, leave the board alone.
    if (group && !group->removed() && group == Datacenter::curGroup) LogicHelper::updateGroupBoard(*group);
}

}  // namespace

ProxySubGroup::ProxySubGroup(DataSubGroup& legion) : ProxyRecord(members(), legion, legion.id, "subgroup") {}

const script::MemberTable& ProxySubGroup::members() {
    using Self = ProxySubGroup;
    using Member = script::MembersOf<Self>;
    // Built on the first call and then shared by all legion proxies, so the functions in it take
    // their object as `self` and capture nothing.
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("groupid", [](Self& self) { return self.record().groupid; }),
        Member::property("leaderid", [](Self& self) { return self.record().leaderid; }),
        Member::property(
            "strategy", [](Self& self) { return static_cast<int>(self.record().fangzheng1); },
            [](Self& self, const Value& value) {
                self.record().fangzheng1 = static_cast<CONST::SB_FANGZHEN>(toInteger(value));
            }),
        Member::property(
            "targetid", [](Self& self) { return self.record().targetid1; },
            [](Self& self, const Value& value) { self.record().targetid1 = toInteger(value); }),
        Member::property(
            "ap", [](Self& self) { return self.record().mp; },
            [](Self& self, const Value& value) {
                self.record().setMp(toInteger(value));
                // Must follow setMp, since the board is updated from the record and would
                // otherwise show the old points.
                refreshBoard(self.record().group);
            }),
    };
    return table;
}

// Filling the list here means that `subgroups()`, which dereferences it unchecked, has an array
// from the start.
ProxyGroup::ProxyGroup(DataGroup& group) : ProxyRecord(members(), group, group.id, "Group") {
    UpdateSubgroup();
}

void ProxyGroup::UpdateSubgroup() {
    m_subgroups = script::make<script::ArrayObject>();
    // The array is a snapshot: a legion that joins or leaves the record's list afterwards shows up
    // only once this method runs again.
    for (DataSubGroup* legion : record().subgroups)
        m_subgroups->Add(KeloStub::create<ProxySubGroup>(*legion));
}

void ProxyGroup::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    // The proxy's own Ref has to be reported along with what the base class holds; another Ref
    // field would need its line here too.
    tracer(m_subgroups);
}

const script::MemberTable& ProxyGroup::members() {
    using Self = ProxyGroup;
    using Member = script::MembersOf<Self>;
    // `level` and `selectable` come from the force's rule record and fall back to 0 and false when
    // it has none.
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("masterid", [](Self& self) { return self.record().masterid; }),
        Member::property("adviserid", [](Self& self) { return self.record().junshiid; }),
        Member::property("titleid", [](Self& self) { return static_cast<int>(self.record().jueweiid); }),
        Member::property(
            "nationname", [](Self& self) { return self.record().guohao; },
            [](Self& self, const Value& value) { self.record().guohao = toStoredText(value); }),
        Member::property(
            "strategy", [](Self& self) { return static_cast<int>(self.record().fangzheng); },
            [](Self& self, const Value& value) {
                self.record().fangzheng = static_cast<CONST::ZHANLUE>(toInteger(value));
            }),
        Member::property(
            "targetid", [](Self& self) { return self.record().targetid; },
            [](Self& self, const Value& value) { self.record().targetid = toInteger(value); }),
        Member::property(
            "exp", [](Self& self) { return self.record().sp; },
            [](Self& self, const Value& value) {
                self.record().setSp(toInteger(value));
                refreshBoard(&self.record());
            }),
        Member::property(
            "isplayer", [](Self& self) { return self.record().isplayer; },
            [](Self& self, const Value& value) { self.record().isplayer = toBoolean(value); }),
        Member::property("subgroups", [](Self& self) { return self.m_subgroups; }),
        Member::property(
            "level", [](Self& self) { return self.record().groupfix ? self.record().groupfix->level : 0; }),
        Member::property("active", [](Self& self) { return self.record().active; }),
        Member::property(
            "selectable",
            [](Self& self) { return self.record().groupfix && self.record().groupfix->selectable; }),
    };
    return table;
}

}  // namespace KELO_STUB
