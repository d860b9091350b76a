// The steps from a text to its value, for the engine's entry points and for `eval` and `import`.
#pragma once

#include <string>
#include <string_view>

#include "script/lang/syntax_tree.h"
#include "script/runtime/machine.h"

namespace script {

CompiledScript compileScript(std::string_view text, const std::string& filePath,
                             const ScriptRunningMachine::SyntaxErrorHandler& handler);

/// Declares the script's functions as globals, and runs its statements. The context must be at its top level.
Value runScript(ScriptContext& context, const CompiledScript& script);

/// The value of an expression among the variables of the context's current scope.
Value calculate(ScriptContext& context, std::u16string_view expression, bool ignoreSyntaxErrors);

}  // namespace script
