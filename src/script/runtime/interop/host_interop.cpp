#include "script/runtime/interop/host_interop.h"

#include <algorithm>

#include "script/runtime/interop/host_access.h"
#include "script/runtime/machine.h"

namespace script {

void HostInterop::Reset() {
    DetachAllEvents();
    m_importedNamespace.clear();
    m_importedTypes.clear();
}

void HostInterop::ImportType(const HostType& type, const std::string& name) {
    const std::string& globalName = name.empty() ? type.name : name;
    std::erase(m_importedTypes, &type);
    m_importedTypes.push_back(&type);
    m_srm.SetGlobalVariable(globalName, constructorOf(type, globalName));
}

void HostInterop::ImportNamespace(std::string name) {
    if (name.ends_with('*')) name.pop_back();
    if (name.ends_with('.')) name.pop_back();
    if (std::ranges::count(m_importedNamespace, name) == 0) m_importedNamespace.push_back(std::move(name));
}

const HostType* HostInterop::GetTypeFromAssembly(const std::string& nameSpace, const std::string& typeName) {
    const auto module = std::ranges::find_if(
        m_modules, [&](const HostModule& each) { return each.name.starts_with(nameSpace); });
    if (module == m_modules.end()) return nullptr;

    const auto type = std::ranges::find(module->types, nameSpace + "." + typeName, &HostType::fullName);
    if (type == module->types.end()) return nullptr;
    ImportType(**type);
    return *type;
}

const HostType* HostInterop::GetImportedTypeFromNamespaces(const std::string& typeName) {
    for (const std::string& nameSpace : m_importedNamespace) {
        if (const HostType* type = GetTypeFromAssembly(nameSpace, typeName)) return type;
    }
    return nullptr;
}

void HostInterop::AttachEvent(HostObject& object, const HostEvent& event, FunctionObject& function) {
    DetachEvent(object, event);
    const int subscription =
        object.event(event.name)
            .subscribe([this, &object, &event, callee = Ref(&function)](const Value& argument) {
                if (event.hasStandardHandler) m_srm.InvokeFunction(&object, callee, {argument});
            });
    m_bindings.push_back({&object, &event, &function, subscription});
}

void HostInterop::DetachEvent(const HostObject& object, const HostEvent& event) {
    const auto binding = findBinding(object, event);
    if (binding == m_bindings.end()) return;
    binding->Instance->event(event.name).unsubscribe(binding->subscription);
    m_bindings.erase(binding);
}

FunctionObject* HostInterop::GetAttachedEvent(const HostObject& object, const HostEvent& event) const {
    const auto binding = findBinding(object, event);
    return binding == m_bindings.end() ? nullptr : binding->FunctionValue.get();
}

void HostInterop::DetachAllEvents() {
    while (!m_bindings.empty()) DetachEvent(*m_bindings.front().Instance, *m_bindings.front().EventInfo);
}

auto HostInterop::findBinding(const HostObject& object, const HostEvent& event) const
    -> std::vector<EventHandlerInfo>::const_iterator {
    return std::ranges::find_if(m_bindings, [&](const EventHandlerInfo& binding) {
        return binding.Instance.get() == &object && binding.EventInfo == &event;
    });
}

}  // namespace script
