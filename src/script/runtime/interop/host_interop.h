// One engine's registry of host types, what scripts have imported from it, and the events they have bound.
#pragma once

#include <string>
#include <vector>

#include "script/runtime/interop/host_object.h"
#include "script/runtime/interop/host_type.h"
#include "script/runtime/values/functions.h"

namespace script {

class HostInterop {
public:
    explicit HostInterop(ScriptRunningMachine& srm) : m_srm(srm) {}
    HostInterop(const HostInterop&) = delete;
    HostInterop& operator=(const HostInterop&) = delete;
    ~HostInterop() { DetachAllEvents(); }

    void RegisterModule(HostModule module) { m_modules.push_back(std::move(module)); }
    /// Forgets the imports and the bindings, but not the modules.
    void Reset();

    /// Makes the type's constructor a global; without a name, under the type's own.
    void ImportType(const HostType& type, const std::string& name = {});
    void ImportNamespace(std::string name);
    /// These import the type that they find. Only the first module whose name begins
    /// with the namespace is asked.
    const HostType* GetTypeFromAssembly(const std::string& nameSpace, const std::string& typeName);
    const HostType* GetImportedTypeFromNamespaces(const std::string& typeName);

    const std::vector<HostTypeRef>& ImportedTypes() const { return m_importedTypes; }
    const std::vector<std::string>& ImportedNamespace() const { return m_importedNamespace; }

    /// An object's event carries at most one function from this engine.
    void AttachEvent(HostObject& object, const HostEvent& event, FunctionObject& function);
    void DetachEvent(const HostObject& object, const HostEvent& event);
    FunctionObject* GetAttachedEvent(const HostObject& object, const HostEvent& event) const;
    void DetachAllEvents();

private:
    struct EventHandlerInfo {
        Ref<HostObject> Instance;
        const HostEvent* EventInfo;
        Ref<FunctionObject> FunctionValue;
        int subscription;
    };

    std::vector<EventHandlerInfo>::const_iterator findBinding(const HostObject& object,
                                                              const HostEvent& event) const;

    ScriptRunningMachine& m_srm;
    std::vector<HostModule> m_modules;
    std::vector<HostTypeRef> m_importedTypes;
    std::vector<std::string> m_importedNamespace;
    std::vector<EventHandlerInfo> m_bindings;
};

}  // namespace script
