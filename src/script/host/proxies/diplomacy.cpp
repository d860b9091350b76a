/*
 * Shows scripts the relation between two forces, which they may alter, and coalitions, which they
 * may only read. Getters read the records directly, so scripts see the current values. A change of
 * state also sets the length of a truce, and a coalition's members are read through a list object
 * that refers to the record's own vector.
 */
#include "script/host/proxies/diplomacy.h"

#include "script/runtime/values/conversions.h"
#include "script/runtime/values/member_table.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"

namespace KELO_STUB {
namespace {

using script::Value;

// A relation without a group on one side reads as force 0.
int idOf(const DataGroup* group) { return group ? group->id : 0; }

constexpr int kHighestState = static_cast<int>(CONST::RELATIONSTATE::STOPWAR);

// The game knows no other states, and would take the two forces for enemies at every look.
void setState(DataRelation& relation, const Value& value) {
    // Checked as a number before the cast, so -1 or 3 fails and leaves both the state and the
    // truce unchanged.
    const int state = toInteger(value);
    if (state < 0 || state > kHighestState) throw script::HostError("A relation's state runs from 0 to 2.");
    relation.state = static_cast<CONST::RELATIONSTATE>(state);
    // Each write of STOPWAR starts the 18 turns afresh, even during a truce. A script that wants
    // another length must write `stopwartime` after `state`.
    if (relation.state == CONST::RELATIONSTATE::STOPWAR) relation.stopwar_time = ProxyRelation::kTruceTurns;
}

}  // namespace

ProxyRelation::ProxyRelation(DataRelation& relation) : ProxyRecord(members(), relation) {}

const script::MemberTable& ProxyRelation::members() {
    using Self = ProxyRelation;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("groupida", [](Self& self) { return idOf(self.record().groupa); }),
        Member::property("groupidb", [](Self& self) { return idOf(self.record().groupb); }),
        Member::property(
            "relation", [](Self& self) { return self.record().relation; },
            [](Self& self, const Value& value) { self.record().relation = toInteger(value); }),
        Member::property(
            "state", [](Self& self) { return static_cast<int>(self.record().state); },
            [](Self& self, const Value& value) { setState(self.record(), value); }),
        Member::property(
            "stopwartime", [](Self& self) { return self.record().stopwar_time; },
            [](Self& self, const Value& value) { self.record().stopwar_time = toInteger(value); }),
    };
    return table;
}

// Joins the ids with commas, as in "3,7,12"; an empty list gives an empty text. Digits and the
// minus sign are ASCII, so widening each char is enough.
std::u16string ProxyIdList::ToString() const {
    std::u16string text;
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (i > 0) text += u',';
        for (const char c : std::to_string(m_ids[i])) text += static_cast<char16_t>(c);
    }
    return text;
}

// An empty optional means that the name is not one of the list's own. With three ids, "2" gives
// the third, "3" an empty value, and "-1" is not answered here.
std::optional<Value> ProxyIdList::readComputed(const script::Name& name) {
    if (name.text() == u"length") return Value(static_cast<int>(m_ids.size()));
    const std::optional<std::int32_t> index = script::tryRoundToInt32(Value(name));
    if (!index || name.text().empty() || name.text().front() == u'-') return std::nullopt;
    if (*index >= static_cast<int>(m_ids.size())) return Value();
    return Value(m_ids[*index]);
}

// Claims writes to `length` and to whole-number names without storing anything, so the record's
// list stays as it is.
bool ProxyIdList::writeComputed(const script::Name& name, const Value&) {
    return name.text() == u"length" || script::tryRoundToInt32(Value(name)).has_value();
}

// The list object keeps a reference to the record's vector, so later joiners show up by
// themselves, and the record must outlive the proxy.
ProxyAllyGroup::ProxyAllyGroup(DataAllyGroup& coalition)
    : ProxyRecord(members(), coalition), m_members(script::make<ProxyIdList>(coalition.membergroupids)) {}

void ProxyAllyGroup::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_members);
}

const script::MemberTable& ProxyAllyGroup::members() {
    using Self = ProxyAllyGroup;
    using Member = script::MembersOf<Self>;
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        Member::property("leadergroupid", [](Self& self) { return self.record().leadergroupid; }),
        Member::property("membergroupids", [](Self& self) { return self.m_members; }),
        Member::property("targetgroupid", [](Self& self) { return self.record().targetid; }),
    };
    return table;
}

}  // namespace KELO_STUB
