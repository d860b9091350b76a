// The engine's life, its globals, and its registry of classes.
#include "script/runtime/machine.h"

#include "base/log.h"
#include "base/unicode.h"
#include "script/runtime/context.h"
#include "script/runtime/interop/host_interop.h"
#include "script/runtime/invocation.h"
#include "script/runtime/timers.h"

namespace script {

ScriptRunningMachine::ScriptRunningMachine(CoreFeatures features)
    : Features(features),
      WorkPath("."),
      UnhandledErrorHandler(
          [](const ErrorObject& error) { Log::warning("Error: {0}", error.GetFullErrorInfo()); }),
      m_link(make<EngineLink>(*this)),
      m_interop(std::make_unique<HostInterop>(*this)) {
    // Comes after the initializers because it uses the link and the interop. Nobody can have
    // subscribed to Resetted yet.
    Reset();
}

ScriptRunningMachine::~ScriptRunningMachine() {
    // Cleared first: a started chain keeps the link alive by its own reference, and reports a
    // failure to the engine only while this pointer is set.
    m_link->machine = nullptr;
    m_tasks.close();
    if (KeloTimerHost::Inst) KeloTimerHost::Inst->ClearOwnedBy(this);
    // Handlers may hold script values, which must be let go before the last collection.
    UnhandledErrorHandler = {};
    NewObjectCreated = {};
    Resetted = {};
    WorkModeChanged = {};
}

void ScriptRunningMachine::Reset() {
    m_interop->Reset();
    m_link->isForceStop = false;
    m_global = make<WorldObject>();
    m_builtins = BuiltinConstructors::create();
    m_builtins.ApplyToScriptRunningMachine(*this);
    // Raised last, so that handlers find the new global object with the built-ins applied.
    Resetted.raise();
}

// Only sets a flag, which running code notices at its next call, where it gets null. Running a
// script, CalcExpression and Reset clear it; InvokeFunction does not, so its calls give null until
// then.
void ScriptRunningMachine::ForceStop() { m_link->isForceStop = true; }

bool ScriptRunningMachine::IsForceStop() const { return m_link->isForceStop; }

void ScriptRunningMachine::LimitSteps(std::int64_t steps) { m_link->stepsPerCall = steps; }

std::int64_t ScriptRunningMachine::largestCall() const { return m_link->largestCall; }

void ScriptRunningMachine::SetWorkMode(MachineWorkMode mode) {
    // The new mode is stored before the comparison, so handlers already read it; setting the same
    // mode again raises nothing.
    if (std::exchange(m_workMode, mode) != mode) WorkModeChanged.raise();
}

void ScriptRunningMachine::Allow(MachineWorkMode flag, bool allowed) {
    m_workMode = allowed ? m_workMode | flag : without(m_workMode, flag);
}

void ScriptRunningMachine::SetGlobalVariable(const Name& name, const Value& value) {
    if (AbstractFunctionObject* function = asFunction(value)) providePrototype(*function);
    m_global->DefineOwnProperty(name, value);
}

void ScriptRunningMachine::providePrototype(AbstractFunctionObject& function) {
    if (function.InstancePrototype().isNull()) {
        function.DefineOwnProperty(KEY_PROTOTYPE, function.CreatePrototype(*this));
    }
}

Ref<ObjectValue> ScriptRunningMachine::CreateNewObject(const Properties& properties) {
    // Adopt announces the object here, so handlers of NewObjectCreated see it before the
    // properties are added.
    Ref<ObjectValue> object = Adopt(make<ObjectValue>(), *m_builtins.ObjectFunction);
    object->AddProperties(properties);
    return object;
}

Ref<ArrayObject> ScriptRunningMachine::CreateNewArray(Arguments elements) {
    return Adopt(make<ArrayObject>(elements), *m_builtins.ArrayFunction);
}

Value ScriptRunningMachine::CreateNewObject(AbstractFunctionObject& constructor, Arguments args) {
    return enter(false, [&](ScriptContext& context) { return construct(context, constructor, args); });
}

Ref<AbstractFunctionObject> ScriptRunningMachine::GetClass(const std::string& name) const {
    // A registered class hides a global function of the same name. A global that is not a function
    // gives an empty reference.
    const auto registered = m_classDefines.find(name);
    if (registered != m_classDefines.end()) return registered->second;
    return asFunction(GetGlobalVariable(name));
}

void ScriptRunningMachine::RegisterClass(AbstractFunctionObject& constructor, const std::string& name) {
    const std::string className = name.empty() ? constructor.FunName : name;
    if (className.empty()) {
        throw KeloScriptException("Class should has a name to register: " +
                                  Unicode::toUtf8(constructor.ToString()));
    }
    // Checked before anything is changed, so a refused constructor keeps its name and prototype.
    if (HasClassRegistered(className)) {
        throw KeloScriptException(strFormat("Class named '{0}' has been defined.", className));
    }
    providePrototype(constructor);
    // Registering renames the function: one called `A`, registered as "B", has "B" as its FunName
    // from then on.
    constructor.FunName = className;
    m_classDefines.emplace(className, &constructor);
}

}  // namespace script
