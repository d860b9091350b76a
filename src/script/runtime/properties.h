// Reading and writing a named member of any value, as a script's dot does.
#pragma once

#include "script/runtime/values/object.h"

namespace script {

class ScriptContext;

/// What one access in a script remembers between its runs.
struct PropertyHints {
    MemberHint own = 0;
    MemberHint inherited = 0;
};

/// A member that is absent or null is looked for along the prototypes; primitives have their constructor's.
Value GetProperty(ScriptContext& context, const Value& target, const Name& name);
Value GetProperty(ScriptContext& context, const Value& target, const Name& name, PropertyHints& hints);

/// Always writes the target's own member. A primitive ignores the write.
void SetProperty(ScriptContext& context, const Value& target, const Name& name, const Value& value);

/// Writes each of the source's members to the target.
void CombineObject(ScriptContext& context, const Value& target, ObjectValue& source);

/// Fails at a depth that suggests an object is its own prototype.
void checkPrototypeChain(int depth);

}  // namespace script
