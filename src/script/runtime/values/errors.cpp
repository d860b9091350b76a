/*
 * Gives scripts a view of an error and writes its report for the host. An error keeps the call
 * scopes that were in progress as objects, and their text is produced only when the stack is
 * printed, so the scopes stay referenced as long as the error does.
 */
#include "script/runtime/values/errors.h"

#include "base/unicode.h"
#include "script/lang/stack_guard.h"
#include "script/runtime/call_scope.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/values/member_table.h"

namespace script {
namespace {

// An error without recorded calls shows null rather than an empty list. Otherwise each read builds
// a new list, so changing that list does not alter the error.
Value stackOf(const ErrorObject& error) {
    if (error.CallStack.empty()) return {};
    return make<HostList>(ValueList(error.CallStack.begin(), error.CallStack.end()));
}

const MemberTable& errorMembers() {
    using Member = MembersOf<ErrorObject>;
    static const MemberTable table{
        Member::property("message", &ErrorObject::Message),
        Member::property("charIndex", &ErrorObject::CharIndex),
        Member::property("line", &ErrorObject::Line),
        Member::property("stack", stackOf),
    };
    return table;
}

}  // namespace

CallScopeObject::CallScopeObject(CallScope& scope) : m_scope(&scope) {}

// Defined here because the header only declares CallScope, while letting go of the reference needs
// the full type.
CallScopeObject::~CallScopeObject() = default;

std::u16string CallScopeObject::ToString() const { return Unicode::toUtf16(m_scope->ToString()); }

void CallScopeObject::trace(Tracer& tracer) {
    ObjectValue::trace(tracer);
    tracer(m_scope);
}

ErrorObject::ErrorObject(std::string message, SourcePosition position)
    : ObjectValue(errorMembers()),
      Message(std::move(message)),
      Line(position.line),
      CharIndex(position.charIndex) {}

std::string ErrorObject::GetFullErrorInfo() const {
    // Without recorded calls there is no trailing line break, just the message.
    return CallStack.empty() ? Message : Message + "\n" + DumpCallStack();
}

std::string ErrorObject::DumpCallStack() const {
    std::string dump;
    for (const Ref<CallScopeObject>& call : CallStack)
        dump += "    " + Unicode::toUtf8(call->ToString()) + "\n";
    return dump;
}

void ErrorObject::trace(Tracer& tracer) {
    ObjectValue::trace(tracer);
    // A further field that refers to script objects must be handed to the tracer here too, or it
    // would not learn of that reference.
    for (Ref<CallScopeObject>& call : CallStack) tracer(call);
    tracer(CustomeErrorObject);
}

void failStackOverflow() { throw CallStackOverflowException(); }

}  // namespace script
