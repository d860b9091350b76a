/*
 * Gives host values their text, hands a list's elements to the tracer, and walks a dictionary by
 * its keys rather than its values.
 */
#include "script/runtime/interop/host_object.h"

#include "script/runtime/interop/host_type.h"

namespace script {

std::string HostObject::ToString() const { return m_type ? m_type->fullName() : "[host object]"; }

void HostList::trace(Tracer& tracer) {
    for (Value& item : items) tracer(item);
}

ValueList HostDictionary::enumerate() const {
    ValueList keys;
    for (const Name& key : entries.names()) keys.emplace_back(key);
    return keys;
}

}  // namespace script
