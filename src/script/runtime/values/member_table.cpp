/*
 * Keeps native members in the order in which their names were first added, with an index from name
 * to position; both constructors go through `add`.
 */
#include "script/runtime/values/member_table.h"

namespace script {

MemberTable::MemberTable(std::initializer_list<ClassMember> members) {
    for (const ClassMember& member : members) add(member);
}

MemberTable::MemberTable(const MemberTable& base, std::initializer_list<ClassMember> members)
    : MemberTable(base) {
    for (const ClassMember& member : members) add(member);
}

void MemberTable::add(ClassMember member) {
    if (const Value* index = m_indexes.find(member.name)) {
        // After a base of name and age, another age takes index 1 again, and Heal gets 2.
        m_members[index->int64()] = std::move(member);
    } else {
        m_indexes.add(member.name, static_cast<std::int64_t>(m_members.size()));
        m_members.push_back(std::move(member));
    }
}

const ClassMember* MemberTable::find(const Name& name) const {
    const Value* index = m_indexes.find(name);
    return index ? &m_members[index->int64()] : nullptr;
}

}  // namespace script
