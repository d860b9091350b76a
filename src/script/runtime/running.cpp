/*
 * Takes a text through parsing, lowering and running. compileScript stops at the parsed script,
 * which runScript later lowers and runs; calculate does all the steps at once for one expression.
 * Both running functions call the context's step before they evaluate anything.
 */
#include "script/runtime/running.h"

#include "base/log.h"
#include "base/unicode.h"
#include "script/lang/parser.h"
#include "script/runtime/context.h"
#include "script/runtime/evaluators/lowering.h"
#include "script/runtime/invocation.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

using EntryRule = CompiledScript (KeloScriptParser::*)();

// The rule is the parser method to start from, a whole script or a single expression. Without a
// handler the first syntax error throws; with one, the error is handed over and the parser regains
// control.
CompiledScript parse(std::u16string_view text, EntryRule rule, const std::string& filename,
                     const ScriptRunningMachine::SyntaxErrorHandler& handler) {
    const auto report = [&handler](const Diagnostic& diagnostic) {
        const Ref<ErrorObject> error = make<ErrorObject>(diagnostic.message, diagnostic.position);
        if (!handler) throw KeloScriptCompilingException(error);
        handler(*error);
    };
    try {
        KeloScriptParser parser(text);
        parser.filename = filename;
        parser.CompilingErrorHandler = report;
        return (parser.*rule)();
    } catch (const ParseAborted& aborted) {
        // An aborted parse throws even when a handler is set, so callers with a handler must still
        // expect this exception.
        throw KeloScriptCompilingException(make<ErrorObject>(aborted.what(), aborted.position));
    }
}

}  // namespace

CompiledScript compileScript(std::string_view text, const std::string& filePath,
                             const ScriptRunningMachine::SyntaxErrorHandler& handler) {
    const std::string filename = std::filesystem::path(filePath).filename();
    CompiledScript script = parse(Unicode::toUtf16(text), &KeloScriptParser::script, filename, handler);
    // Warnings go to the log only; the handler never gets them.
    for (const Diagnostic& warning : script.Warnings)
        Log::warning("script {0}: {1}", filename, warning.message);
    return script;
}

Value runScript(ScriptContext& context, const CompiledScript& script) {
    const LoweredScript lowered = lowerScript(script);
    // Functions are defined before any statement runs, so a script can call one that it declares
    // further down.
    for (const FunctionCode* code : lowered.functions) {
        context.GlobalObject().DefineOwnProperty(code->name, CreateAndInitFunction(context, *code));
    }
    context.step();
    lowered.root->run(context);
    return UnboxAnything(context.takeResult());
}

// The empty handler swallows syntax errors, and the value is then that of whatever the parser
// still made of the text. An aborted parse throws all the same.
Value calculate(ScriptContext& context, std::u16string_view expression, bool ignoreSyntaxErrors) {
    ScriptRunningMachine::SyntaxErrorHandler handler;
    if (ignoreSyntaxErrors) handler = [](ErrorObject&) {};
    const LoweredScript lowered =
        lowerExpression(parse(expression, &KeloScriptParser::soleExpression, {}, handler));
    context.step();
    return lowered.root->value(context);
}

}  // namespace script
