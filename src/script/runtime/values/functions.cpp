/*
 * Creates function objects cheaply, as scripts make closures in great numbers. Two costs are put
 * off or avoided: a function's prototype is made when it is first asked for, and a dropped
 * function may be emptied and kept for the next creation. Creation thus takes a kept function or
 * allocates one, links it to its constructor and reports it, while deletion decides between
 * keeping and destroying. The live object count must follow each of these paths.
 */
#include "script/runtime/values/functions.h"

#include <array>

#include "base/unicode.h"
#include "script/runtime/call_scope.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/invocation.h"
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

// Code may be null, which gives a function with an empty name and no program.
FunctionObject::FunctionObject(const FunctionCode* code)
    : AbstractFunctionObject(Role::ScriptFunction, code ? code->name : std::string()),
      m_code(code),
      m_program(code ? code->layout.program() : nullptr) {}

FunctionObject::~FunctionObject() = default;

namespace {

/// Functions that nothing holds, emptied, to be used again: as many as a loop that makes a list of closures
/// is likely to drop at once. The sanitizer must see every use of freed memory, so it gets none.
struct SpareFunctions {
    // With room for none, the count stays 0: creation then allocates each time and deletion frees
    // each time.
    static constexpr std::size_t kMost = heap::detail::kKeepsFreedBlocks ? 256 : 0;

    static constinit inline std::array<FunctionObject*, kMost> kept = {};
    static constinit inline std::size_t count = 0;
};

}  // namespace

Ref<FunctionObject> FunctionObject::make(const FunctionCode* code) { return makeHere(code); }

inline Ref<FunctionObject> FunctionObject::makeHere(const FunctionCode* code) {
    if (SpareFunctions::count == 0) [[unlikely]]
        return makeAnew(code);
    // Takes the one kept last. Its references were dropped by vacate(), but the old name is still
    // there.
    FunctionObject* function = SpareFunctions::kept[--SpareFunctions::count];
    function->revive();
    // Deletion counted this function off when it was kept, and no constructor runs now to count it
    // on again.
    ++js_obj_count;
    function->m_code = code;
    // Must run for every reused function, or an unnamed closure would show the name of the one
    // before it.
    if (!code || code->name.empty()) function->FunName.clear();
    else function->FunName = code->name;
    // Without code nothing needs storing, as vacate() left the program null.
    if (code) function->m_program = code->layout.program();
    return Ref<FunctionObject>::adopt(function);
}

Ref<FunctionObject> FunctionObject::makeAnew(const FunctionCode* code) {
    // Made in place, as its own `delete` would not free the memory if making it failed.
    struct Block {
        void* memory = heap::allocate(sizeof(FunctionObject));
        ~Block() {
            if (memory) heap::deallocate(memory, sizeof(FunctionObject));
        }
    } block;
    // If the constructor throws, the block's destructor gives the memory back. Clearing the
    // pointer afterwards passes that duty to the function's own delete.
    auto* function = ::new (block.memory) FunctionObject(code);
    block.memory = nullptr;
    return Ref<FunctionObject>::adopt(function);
}

Ref<FunctionObject> CreateAndInitFunction(ScriptContext& context, const FunctionCode& code) {
    ScriptRunningMachine& srm = context.Srm();
    AbstractFunctionObject& functionConstructor = *srm.Builtins().FunctionFunction;
    Ref<FunctionObject> function = FunctionObject::makeHere(&code);
    function->link(functionConstructor, *srm.Builtins().ObjectFunction);
    srm.CountCreatedObject();
    // Raised after linking, so handlers receive a function that already has its constructor. The
    // arguments are built only if someone listens.
    if (srm.NewObjectCreated.hasHandlers()) srm.NewObjectCreated.raise({function, functionConstructor});
    // Counted here because makeDeferred() makes the prototype without counting it.
    srm.CountCreatedObject();  // its prototype, whenever that is made
    return function;
}

// Empties a function before it is kept, so that a spare one does not hold on to its scope, program
// or prototype parent. The name is left for makeHere() to replace.
void FunctionObject::vacate() {
    // Letting go of any of these may free more functions, which are kept first.
    forgetDeferredMembers();
    OuterCallScope = nullptr;
    m_prototypeConstructor = nullptr;
    m_prototypeParent = {};
    m_program = nullptr;
    m_code = nullptr;
}

// A destroying delete gets the object still alive, with no destructor run, which is what allows it
// to be kept. A function whose first members have already been made is not kept.
void FunctionObject::operator delete(FunctionObject* function, std::destroying_delete_t) {
    if (function->firstMembersDeferred() && SpareFunctions::count < SpareFunctions::kMost) {
        --js_obj_count;
        function->vacate();
        // Asked again because vacate() can delete other functions: with 255 kept, a closure freed
        // there takes the last place, and this one must be destroyed instead.
        if (SpareFunctions::count < SpareFunctions::kMost) {
            SpareFunctions::kept[SpareFunctions::count++] = function;
            return;
        }
        ++js_obj_count;  // for the destructor, which counts it off again
    }
    // This form of delete neither runs the destructor nor frees the memory by itself, so both are
    // done here, with the size used to allocate.
    function->~FunctionObject();
    heap::deallocate(function, sizeof(FunctionObject));
}

std::u16string FunctionObject::ToString() const {
    return FunName.empty() ? u"function() {...}" : Unicode::toUtf16("function " + FunName + "() {...}");
}

void FunctionObject::trace(Tracer& tracer) {
    AbstractFunctionObject::trace(tracer);
    // Both are held only until the prototype is made, and are empty after that.
    tracer(m_prototypeConstructor);
    tracer(m_prototypeParent);
}

// Adds the parent at once and only a placeholder for the prototype. It has to run before
// makeDeferred(), which takes the parent away.
void FunctionObject::addFirstMembers(Members& members) {
    members.add(KEY___PROTO__, m_prototypeParent);
    members.add(KEY_PROTOTYPE, deferred());
}

Value FunctionObject::makeDeferred(const Name& name) {
    if (name != KEY_PROTOTYPE || !m_prototypeConstructor) return {};
    const Ref<ObjectValue> prototype = script::make<ObjectValue>();
    // Exchanging lets go of the constructor and marks the work as done: a second call finds none
    // and gives null, as does a function that was never linked.
    prototype->LinkTo(*std::exchange(m_prototypeConstructor, nullptr));
    prototype->DefineOwnProperty(KEY___PROTO__, std::exchange(m_prototypeParent, Value()));
    return prototype;
}

std::u16string NativeFunctionObject::ToString() const {
    return Unicode::toUtf16("function " + FunName + "() { [native code] }");
}

Ref<ObjectValue> TypedNativeFunctionObject::CreatePrototype(ScriptRunningMachine& srm) {
    Ref<ObjectValue> prototype = srm.CreateNewObject();
    // The builder is optional; without one the prototype is a plain new object.
    if (PrototypeBuilder) PrototypeBuilder(*prototype);
    return prototype;
}

void failIncorrectParameters() {
    throw KeloScriptRuntimeException("Cannot create the host instance with incorrect parameters.");
}

}  // namespace script
