#include "script/runtime/values/functions.h"

#include "base/unicode.h"
#include "script/runtime/call_scope.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/errors.h"

namespace script {

AbstractFunctionObject::AbstractFunctionObject(Role role, std::string&& name)
    : ObjectValue(role, nullptr), FunName(std::move(name)) {}

AbstractFunctionObject::AbstractFunctionObject(Role role, const std::string& name)
    : ObjectValue(role, nullptr), FunName(name) {}

AbstractFunctionObject::~AbstractFunctionObject() = default;

Ref<ObjectValue> AbstractFunctionObject::CreatePrototype(ScriptRunningMachine& srm) {
    return srm.CreateNewObject();
}

void AbstractFunctionObject::trace(Tracer& tracer) {
    ObjectValue::trace(tracer);
    tracer(OuterCallScope);
}

FunctionObject::FunctionObject(const FunctionCode* code)
    : AbstractFunctionObject(Role::ScriptFunction, code ? code->name : ""),
      m_code(code),
      m_program(code ? code->layout.program() : nullptr) {}

FunctionObject::FunctionObject(const FunctionCode& code, const std::string& name, Program* program)
    : AbstractFunctionObject(Role::ScriptFunction, name), m_code(&code), m_program(program) {}

FunctionObject::~FunctionObject() = default;

std::u16string FunctionObject::ToString() const {
    return FunName.empty() ? u"function() {...}" : Unicode::toUtf16("function " + FunName + "() {...}");
}

void FunctionObject::trace(Tracer& tracer) {
    AbstractFunctionObject::trace(tracer);
    tracer(m_prototypeConstructor);
    tracer(m_prototypeParent);
}

void FunctionObject::addFirstMembers(Members& members) {
    members.add(KEY___PROTO__, m_prototypeParent);
    members.add(KEY_PROTOTYPE, deferred());
}

Value FunctionObject::makeDeferred(const Name& name) {
    if (name != KEY_PROTOTYPE || !m_prototypeConstructor) return {};
    const Ref<ObjectValue> prototype = make<ObjectValue>();
    prototype->LinkTo(*std::exchange(m_prototypeConstructor, nullptr));
    prototype->DefineOwnProperty(KEY___PROTO__, std::exchange(m_prototypeParent, Value()));
    return prototype;
}

std::u16string NativeFunctionObject::ToString() const {
    return Unicode::toUtf16("function " + FunName + "() { [native code] }");
}

Ref<ObjectValue> TypedNativeFunctionObject::CreatePrototype(ScriptRunningMachine& srm) {
    Ref<ObjectValue> prototype = srm.CreateNewObject();
    if (PrototypeBuilder) PrototypeBuilder(*prototype);
    return prototype;
}

void failIncorrectParameters() {
    throw KeloScriptRuntimeException("Cannot create the host instance with incorrect parameters.");
}

}  // namespace script
