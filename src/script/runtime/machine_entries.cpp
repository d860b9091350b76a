// The ways into the engine: running texts and files, calling functions, and chains that run on their own.
#include <cstdio>

#include "base/files.h"
#include "base/scoped.h"
#include "base/unicode.h"
#include "script/runtime/context.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/running.h"
#include "script/runtime/timers.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

namespace fs = std::filesystem;

/// Each waiting chain keeps a stack of its own.
constexpr int kMaxWaitingChains = 1000;

/// Chains that have started one another and not yet waited. Recursion through `eval` at the top level, which
/// adds no call to the stack, shows here.
int nestedChainStarts = 0;

[[noreturn]] void failFileNotFound(const fs::path& path) {
    throw KeloScriptException("File not found: " + fs::absolute(path).lexically_normal().string());
}

/// "lib/../a.js" and a full path are fine, as long as they end up under the root.
std::optional<fs::path> resolveImport(const fs::path& root, const std::string& name) {
    const fs::path fullRoot = fs::absolute(root).lexically_normal();
    return Files::resolve(root, (fullRoot / name).lexically_normal().lexically_relative(fullRoot).string());
}

/// What the host hands a call of a function: in one place, so that the chain that makes the call is small
/// enough to need no memory of its own.
template <class Callee>
struct HostCall {
    const Value& owner;
    const Callee& callee;
    Arguments args;
};

}  // namespace

/// Every chain of calls begins here.
Value ScriptRunningMachine::enter(bool canWait, const Chain& chain, CallScope* inheritedScope,
                                  ChainStart start) {
    ScriptContext context(*this, canWait, inheritedScope, std::move(start));
    try {
        return chain(context);
    } catch (const RunAbandoned&) {
        return {};
    } catch (const StepsExhausted& exhausted) {
        throw KeloScriptRuntimeException(exhausted.error);
    } catch (const KeloScriptException&) {
        throw;
    } catch (const std::exception& failure) {
        throw KeloScriptRuntimeException(make<ErrorObject>(failure.what()), std::current_exception());
    }
}

CompiledScript ScriptRunningMachine::Compile(std::string_view script, const std::string& filePath,
                                             const SyntaxErrorHandler& handler) {
    return compileScript(script, filePath, handler);
}

void ScriptRunningMachine::printSyntaxError(ErrorObject& error) { std::fputs(error.Message.c_str(), stdout); }

CompiledScript ScriptRunningMachine::compileFile(const fs::path& path) {
    std::optional<std::string> text;
    try {
        text = Files::read(path);
    } catch (const FileError& failure) {
        throw KeloScriptException(failure.what());
    }
    if (!text) failFileNotFound(path);
    return Compile(*text, path, [&](ErrorObject& error) {
        UnhandledErrorHandler(*make<ErrorObject>(path.filename().string() + ": " + error.Message));
    });
}

Value ScriptRunningMachine::run(const CompiledScript& script, bool canWait) {
    m_link->isForceStop = false;
    return enter(canWait, [&](ScriptContext& context) { return runScript(context, script); });
}

Value ScriptRunningMachine::Run(std::string_view script, const std::string& filePath,
                                const SyntaxErrorHandler& handler) {
    return run(Compile(script, filePath, handler), false);
}

Value ScriptRunningMachine::RunAsync(std::string_view script, const std::string& filePath,
                                     const SyntaxErrorHandler& handler) {
    return run(Compile(script, filePath, handler), true);
}

Value ScriptRunningMachine::RunCompiledScript(const CompiledScript& script) { return run(script, false); }

Value ScriptRunningMachine::RunCompiledScriptAsync(const CompiledScript& script) { return run(script, true); }

void ScriptRunningMachine::Load(const fs::path& path) { run(compileFile(path), false); }

void ScriptRunningMachine::LoadAsync(const fs::path& path) { run(compileFile(path), true); }

void ScriptRunningMachine::ImportCodeFile(const std::string& name, bool canWait) {
    if (ImportSource) {
        const std::optional<ImportedCode> code = ImportSource(name);
        if (!code) throw KeloScriptException("File not found: " + name);
        if (!m_importedCodeFiles.insert(code->name).second) return;
        const CompiledScript script = Compile(code->text, code->name, [&](ErrorObject& error) {
            UnhandledErrorHandler(*make<ErrorObject>(code->name + ": " + error.Message));
        });
        ScriptContext context(*this, canWait);
        runScript(context, script);
        return;
    }
    const std::optional<fs::path> path = resolveImport(WorkPath, name);
    if (!path || !Files::isFile(*path)) failFileNotFound(WorkPath / name);
    if (!m_importedCodeFiles.insert(*path).second) return;

    const CompiledScript script = compileFile(*path);
    ScriptContext context(*this, canWait);
    runScript(context, script);
}

Value ScriptRunningMachine::CalcExpression(std::string_view expression, bool ignoreErrors) {
    m_link->isForceStop = false;
    return enter(true, [&](ScriptContext& context) {
        return calculate(context, Unicode::toUtf16(expression), ignoreErrors);
    });
}

Value ScriptRunningMachine::InvokeFunction(const Value& owner, const Value& function, Arguments args) {
    const HostCall<Value> call{owner, function, args};
    return enter(false, [&call](ScriptContext& context) {
        return invokeValue(context, call.owner, call.callee, call.args);
    });
}

Value ScriptRunningMachine::InvokeFunctionAsync(const Value& owner, const Value& function, Arguments args) {
    const HostCall<Value> call{owner, function, args};
    return enter(true, [&call](ScriptContext& context) {
        return invokeValue(context, call.owner, call.callee, call.args);
    });
}

Value ScriptRunningMachine::InvokeFunctionIfExisted(const Name& name, Arguments args) {
    return InvokeFunctionIfExisted(m_global, name, args);
}

Value ScriptRunningMachine::InvokeFunctionIfExistedAsync(const Name& name, Arguments args) {
    return InvokeFunctionIfExistedAsync(m_global, name, args);
}

Value ScriptRunningMachine::InvokeFunctionIfExisted(const Value& owner, const Name& name, Arguments args) {
    const HostCall<Name> call{owner, name, args};
    return enter(false, [&call](ScriptContext& context) {
        return invokeIfPresent(context, call.owner, call.callee, call.args);
    });
}

Value ScriptRunningMachine::InvokeFunctionIfExistedAsync(const Value& owner, const Name& name,
                                                         Arguments args) {
    const HostCall<Name> call{owner, name, args};
    return enter(true, [&call](ScriptContext& context) {
        return invokeIfPresent(context, call.owner, call.callee, call.args);
    });
}

Value ScriptRunningMachine::StartChain(Chain chain, const ScriptContext* starter, ChainErrors errors) {
    return starter ? startChain(std::move(chain), starter->CurrentCallScope(), starter->startHere(), errors)
                   : startChain(std::move(chain), nullptr, {}, errors);
}

Value ScriptRunningMachine::startChain(Chain chain, CallScope* inheritedScope, ChainStart start,
                                       ChainErrors errors) {
    // Too many chains waiting at once is the starter's doing, and stops it; too deep a nesting of starts
    // fails the one start that goes too deep, as any error of a started chain would.
    if (waitingChainCount() >= kMaxWaitingChains) throw CallStackOverflowException();
    const bool reported = errors == ChainErrors::Reported;
    if (nestedChainStarts >= ScriptContext::MAX_STACK) {
        if (reported) UnhandledErrorHandler(*CallStackOverflowException().reportable());
        return make<PendingOperation>();
    }
    const ScopedValue nested(nestedChainStarts, nestedChainStarts + 1);
    m_tasks.start([link = m_link, chain = std::move(chain), scope = Ref(inheritedScope),
                   start = std::move(start), reported] {
        try {
            link->machine->enter(true, chain, scope.get(), start);
        } catch (const KeloScriptException& failure) {
            if (reported && link->machine) link->machine->UnhandledErrorHandler(*failure.reportable());
        }
    });
    return make<PendingOperation>();
}

std::int64_t ScriptRunningMachine::AsyncCall(const Value& code, int milliseconds, bool forever,
                                             Arguments args, const ScriptContext* setter) {
    if (IsForceStop()) return 0;

    // Text is read afresh, in a context of its own. A function runs as if called by the setter, where the
    // setter is when it fires: a named inner function then sees the variables of the call that the setter
    // is in, if it is still running.
    ChainStart start;
    if (setter && code.as<FunctionObject>()) start = setter->startHere();

    const Chain firing = [code, extra = ValueList(args.begin(), args.end())](ScriptContext& context) {
        if (!code.as<FunctionObject>()) return calculate(context, hostText(code), true);
        return invokeValue(context, &context.GlobalObject(), code, extra.empty() ? Arguments::none() : extra);
    };
    const auto fire = [this, firing, start] {
        const ScriptContext* running = start.starter ? *start.starter : nullptr;
        try {
            if (running) startChain(firing, running->CurrentCallScope(), running->startHere());
            else startChain(firing, nullptr, {start.depth});
        } catch (const KeloScriptException& refused) {
            UnhandledErrorHandler(*refused.reportable());
        }
    };
    return KeloTimerHost::Ensure().Schedule(this, milliseconds, forever, fire);
}

bool ScriptRunningMachine::CancelAsyncCall(std::int64_t id) {
    return KeloTimerHost::Inst && KeloTimerHost::Inst->ClearTimeout(id);
}

}  // namespace script
