// Values that belong to the host: scripts can pass them around, but they are not script objects.
#pragma once

#include <map>
#include <string>

#include "script/runtime/event.h"
#include "script/runtime/values/members.h"
#include "script/runtime/values/value.h"

namespace script {

struct HostType;

/// Derive from it to give the instances of a HostType their state.
class HostObject : public Container {
public:
    explicit HostObject(const HostType* type = nullptr) : m_type(type) {}

    const HostType* type() const { return m_type; }
    virtual std::string ToString() const;
    /// What `for ... in` gives.
    virtual ValueList enumerate() const { return {}; }
    void trace(Tracer&) override {}

    /// The host raises it with the event's argument.
    Event<const Value&>& event(const std::string& name) { return m_events[name]; }

private:
    const HostType* m_type;
    std::map<std::string, Event<const Value&>> m_events;
};

/// Has a length and elements even without direct access, but never grows. `__args__` is one.
class HostList final : public HostObject {
public:
    explicit HostList(ValueList values) : items(std::move(values)) {}

    std::string ToString() const override { return "[host list]"; }
    ValueList enumerate() const override { return items; }
    void trace(Tracer& tracer) override;

    ValueList items;
};

/// Its entries can be read and written by index, and walked, even without direct access.
class HostDictionary final : public HostObject {
public:
    std::string ToString() const override { return "[host dictionary]"; }
    ValueList enumerate() const override;
    void trace(Tracer& tracer) override { entries.trace(tracer); }

    Members entries;
};

/// What `eval`, `call` and `apply` give in place of a result.
class PendingOperation final : public HostObject {
public:
    std::string ToString() const override { return "[operation]"; }
};

}  // namespace script
