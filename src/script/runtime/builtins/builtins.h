// What every script finds in its global scope. Each engine has a set of its own.
#pragma once

#include "script/runtime/values/functions.h"

namespace script {

/// The global object, with the functions that no feature flag governs.
class WorldObject final : public ObjectValue {
public:
    WorldObject();
};

struct BuiltinConstructors {
    using Constructor = Ref<TypedNativeFunctionObject>;

    static BuiltinConstructors create();
    /// Installs these, Math, and what the engine's features ask for.
    void ApplyToScriptRunningMachine(ScriptRunningMachine& srm) const;

    Constructor ObjectFunction;
    Constructor FunctionFunction;
    Constructor ErrorFunction;
    Constructor StringFunction;
    Constructor NumberFunction;
    Constructor DateFunction;
    Constructor ArrayFunction;
    Constructor BooleanFunction;
};

}  // namespace script
