/*
 * Holds the single value that scripts keep in the story, offers it to them as a property and
 * reports it to the tracer.
 */
#include "script/host/proxies/story_object.h"

namespace KELO_STUB {

void StoryObject::setStorage(const script::Value& value) {
    m_storearea = value.isObject() ? value : script::Value();
}

script::ClassMember StoryObject::storageMember() {
    return script::MembersOf<StoryObject>::property(
        "storage", [](StoryObject& self) { return self.storage(); },
        [](StoryObject& self, const script::Value& value) { self.setStorage(value); });
}

void StoryObject::trace(script::Tracer& tracer) {
    // The base traces its own values first; without the line after it, the storage would go
    // unreported.
    ProxyData::trace(tracer);
    tracer(m_storearea);
}

namespace {

const script::MemberTable& basicMembers() {
    // Built once, then shared by every BasicStory.
    static const script::MemberTable table{StoryObject::storageMember()};
    return table;
}

}  // namespace

BasicStory::BasicStory() : StoryObject(basicMembers()) {}

}  // namespace KELO_STUB
