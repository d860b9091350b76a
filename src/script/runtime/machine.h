// One instance of the script engine: its globals, and the ways to run scripts and call their functions.
//
// Every way comes in two forms. The plain one never waits: a native function that would gives null instead.
// The one named ...Async must be called from a task, and returns when the script has finished, however long
// it waits. Both fail only with a KeloScriptException. The engine may be destroyed while a script waits, even
// by that script: the script then ends as soon as its wait does, and its run gives null.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/tasks.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/context.h"
#include "script/runtime/event.h"
#include "script/runtime/features.h"
#include "script/runtime/standard_io.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/errors.h"
#include "script/runtime/values/functions.h"

namespace script {

class HostInterop;
struct CompiledScript;
struct EngineLink;

struct KeloScriptObjectEventArgs {
    const Value& Object;
    AbstractFunctionObject& Constructor;
};

class ScriptRunningMachine final : public StandardIO {
public:
    /// Hears of each syntax error; if it returns, whatever could be parsed is run. Without one, the first
    /// error is thrown as a KeloScriptCompilingException and nothing runs.
    using SyntaxErrorHandler = std::function<void(ErrorObject&)>;
    using Chain = std::function<Value(ScriptContext&)>;

    explicit ScriptRunningMachine(CoreFeatures features = CoreFeatures::StandardFeatures);
    ScriptRunningMachine(const ScriptRunningMachine&) = delete;
    ScriptRunningMachine& operator=(const ScriptRunningMachine&) = delete;
    ~ScriptRunningMachine();

    /// Starts again with fresh globals. Registered classes, timers and settings stay.
    void Reset();
    /// Makes the scripts now running wind down, and refuses new timers, until the next run begins.
    void ForceStop();
    bool IsForceStop() const;
    /// What the game gives each call into a scenario's script. The shipped scripts take a few dozen steps a
    /// call; an honest hook that walks every officer of a large game a few times takes some ten thousand. A
    /// million is about a tenth of a second of plain loops, and a few seconds of loops that throw at every
    /// turn.
    static constexpr std::int64_t kStepsPerCall = 1'000'000;
    /// Ends with a script error every call into a script that makes about so many calls and turns of loops
    /// before it returns or waits; it then goes on for as many after each wait. 0 for no limit.
    void LimitSteps(std::int64_t steps);
    /// The most steps that a call has made so far without waiting, to the nearest few hundred.
    std::int64_t largestCall() const;

    MachineWorkMode WorkMode() const { return m_workMode; }
    void SetWorkMode(MachineWorkMode mode);
    bool Allows(MachineWorkMode flag) const { return includes(m_workMode, flag); }
    /// Changes one flag without raising WorkModeChanged.
    void Allow(MachineWorkMode flag, bool allowed = true);

    // Globals and objects

    ObjectValue& GlobalObject() const { return *m_global; }
    const BuiltinConstructors& Builtins() const { return m_builtins; }
    HostInterop& Interop() const { return *m_interop; }

    Value GetGlobalVariable(const Name& name) const { return m_global->GetOwnProperty(name); }
    /// A function that has no prototype is given one.
    void SetGlobalVariable(const Name& name, const Value& value);
    bool RemoveGlobalVariable(const Name& name) { return m_global->RemoveOwnProperty(name); }

    Ref<ObjectValue> CreateNewObject(const Properties& properties = {});
    Ref<ArrayObject> CreateNewArray(Arguments elements = {});
    /// What a script's `new` does.
    Value CreateNewObject(AbstractFunctionObject& constructor, Arguments args);
    /// Makes an object that was built in C++ an instance of a constructor, which is not run.
    template <class T>
    Ref<T> Adopt(Ref<T> object, AbstractFunctionObject& constructor) {
        object->LinkTo(constructor);
        CountCreatedObject();
        if (NewObjectCreated.hasHandlers()) NewObjectCreated.raise({object, constructor});
        return object;
    }
    /// The objects made through the engine since it was constructed. The prototype of a script function
    /// counts as made with the function, although it is made, unannounced, when it is first read.
    std::int64_t CreatedObjects() const { return m_createdObjects; }
    void CountCreatedObject() { ++m_createdObjects; }

    // Classes, by which `new`, tags and templates find what to build

    bool HasClassRegistered(const std::string& name) const { return m_classDefines.contains(name); }
    /// A registered class, or else a global function.
    Ref<AbstractFunctionObject> GetClass(const std::string& name) const;
    /// Without a name, under the function's own.
    void RegisterClass(AbstractFunctionObject& constructor, const std::string& name = {});

    // Running. Texts are UTF-8. A run gives the value of the last statement, or of a
    // `return` at the top level.

    static CompiledScript Compile(std::string_view script, const std::string& filePath,
                                  const SyntaxErrorHandler& handler = {});
    static void printSyntaxError(ErrorObject& error);

    Value Run(std::string_view script, const std::string& filePath = {},
              const SyntaxErrorHandler& handler = {});
    Value RunAsync(std::string_view script, const std::string& filePath = {},
                   const SyntaxErrorHandler& handler = {});
    Value RunCompiledScript(const CompiledScript& script);
    Value RunCompiledScriptAsync(const CompiledScript& script);
    /// These log a file's syntax errors and run the rest.
    void Load(const std::filesystem::path& path);
    void LoadAsync(const std::filesystem::path& path);
    /// The value of one expression, which may wait. Only syntax errors can be ignored.
    Value CalcExpression(std::string_view expression, bool ignoreErrors = true);

    // Calling. The owner becomes `this`.

    Value InvokeFunction(const Value& owner, const Value& function, Arguments args = {});
    Value InvokeFunctionAsync(const Value& owner, const Value& function, Arguments args = {});
    /// These give null if the owner, or the global object, has no such function.
    Value InvokeFunctionIfExisted(const Name& name, Arguments args = {});
    Value InvokeFunctionIfExistedAsync(const Name& name, Arguments args = {});
    Value InvokeFunctionIfExisted(const Value& owner, const Name& name, Arguments args);
    Value InvokeFunctionIfExistedAsync(const Value& owner, const Name& name, Arguments args);

    // For the built-ins and evaluators

    /// Whether the error of a chain that nobody waits for goes to UnhandledErrorHandler, or only fails the
    /// operation, as one of `eval` does.
    enum class ChainErrors { Reported, Kept };
    /// Runs a chain of calls in a task of the engine's own, up to its first wait. Gives an object that stands
    /// for the operation and is good for nothing else. A chain that another starts sees the starter's
    /// variables and stands on the starter's stack: the calls of both, as they come and go, count together.
    Value StartChain(Chain chain, const ScriptContext* starter = nullptr,
                     ChainErrors errors = ChainErrors::Reported);
    int waitingChainCount() const { return m_tasks.taskCount(); }
    /// Runs the code that `ImportSource` gives for the name, or else a file under WorkPath, in the global
    /// scope, unless it has been imported before.
    void ImportCodeFile(const std::string& name, bool canWait);
    /// Schedules a script function, or the text of anything else as an expression. A function runs on the
    /// stack of the chain that set it, as that stack is when the timer fires. Gives the timer's id, or 0.
    std::int64_t AsyncCall(const Value& code, int milliseconds, bool forever, Arguments args,
                           const ScriptContext* setter = nullptr);
    bool CancelAsyncCall(std::int64_t id);

    CoreFeatures Features;  // takes effect at the next Reset
    std::filesystem::path WorkPath;
    /// Code that `import "NAME";` runs, under a name that is imported once. When the host sets a source,
    /// nothing else is imported, and a name that it does not know is "not found", without a path.
    struct ImportedCode {
        std::string name;
        std::string text;
    };
    std::function<std::optional<ImportedCode>(const std::string& name)> ImportSource;
    /// Hears of errors that no caller waits for: in timers, `call` and `apply`, and imported files' syntax.
    /// At first it logs them as warnings.
    std::function<void(const ErrorObject&)> UnhandledErrorHandler;

    Event<const KeloScriptObjectEventArgs&> NewObjectCreated;
    Event<> Resetted;
    Event<> WorkModeChanged;

private:
    friend class ScriptContext;

    Value startChain(Chain chain, CallScope* inheritedScope, ChainStart start,
                     ChainErrors errors = ChainErrors::Reported);

    Value enter(bool canWait, const Chain& chain, CallScope* inheritedScope = nullptr, ChainStart start = {});
    Value run(const CompiledScript& script, bool canWait);
    CompiledScript compileFile(const std::filesystem::path& path);
    void providePrototype(AbstractFunctionObject& function);

    Ref<EngineLink> m_link;  // goes last, and takes the engine's cycles with it
    MachineWorkMode m_workMode = MachineWorkMode::Default;
    Ref<ObjectValue> m_global;
    Ref<CallScope> m_spareEntry;  // of a chain that has ended, for the next one, where nothing else kept it
    BuiltinConstructors m_builtins;
    std::unique_ptr<HostInterop> m_interop;
    std::map<std::string, Ref<AbstractFunctionObject>> m_classDefines;
    std::set<std::filesystem::path> m_importedCodeFiles;
    std::int64_t m_createdObjects = 0;
    tasks::Scope m_tasks;
};

}  // namespace script
