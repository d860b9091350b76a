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
    if (const Value* index = indexes_.find(member.name)) {
        members_[index->int64()] = std::move(member);
    } else {
        indexes_.add(member.name, static_cast<std::int64_t>(members_.size()));
        members_.push_back(std::move(member));
    }
}

const ClassMember* MemberTable::find(const Name& name) const {
    const Value* index = indexes_.find(name);
    return index ? &members_[index->int64()] : nullptr;
}

}  // namespace script
