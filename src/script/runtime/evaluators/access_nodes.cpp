/*
 * Evaluates reads, assignments, steps and deletions of members and elements. Reads and writes
 * first try a short way, which finds a plain member, a length or an array element in place, and
 * otherwise go through the general property functions or a Place. A pointer found in place is good
 * only until something runs that could let go of its owner, so whatever must outlast the
 * evaluation of another expression is held in a Value or a Ref. Owners are evaluated before
 * indexes, and both before the value to be assigned.
 */
#include "script/runtime/evaluators/access_nodes.h"

#include <functional>

#include "base/format.h"
#include "script/runtime/evaluators/literal_nodes.h"
#include "script/runtime/evaluators/program.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/machine.h"
#include "script/runtime/operators.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"

namespace script {
namespace {

int indexFrom(const Value& index) {
    return IndexAccessNode::isUsualIndex(index) ? static_cast<int>(index.plainNumber()) : GetIntValue(index);
}

}  // namespace

// Throws for an owner that can have no members read or written: null, a special number, or a host
// object while the work mode forbids direct access. Host lists are exempt from the work mode.
void PropertyAccessNode::checkOwner(ScriptContext& context, const Value& owner) const {
    if (owner.isNull()) {
        std::string message = "Attempt to access property of null or undefined object" + m_owner.mention();
        // The text of the error depends on the form of running: only a chain that may wait has the
        // line added.
        if (context.canWait) message += strFormat(",line:{0}", m_owner.position.line);
        throw context.CreateRuntimeError(m_owner.position, message);
    }
    const bool isOutOfReach =
        owner.isHost() && !owner.as<HostList>() && !context.Srm().Allows(MachineWorkMode::AllowDirectAccess);
    if (!isOutOfReach && !owner.isSpecialNumber()) return;

    std::string message =
        strFormat("Attempt to access an object '{0}' that is not of Object type.", utf8Of(owner));
    // The advice is given only where changing the work mode would help; a special number fails in
    // any mode.
    if (isOutOfReach)
        message += " To access an object of the host, set the work mode to allow direct access.";
    throw context.CreateRuntimeError(m_owner.position, message);
}

// What kind of node the owner is gets settled once here, so that evaluation needs no casts. These
// initialisers read m_owner and m_name, so the class must declare those two before the others.
PropertyAccessNode::PropertyAccessNode(OwnerExpression owner, Name name)
    : m_owner(std::move(owner)),
      m_name(std::move(name)),
      m_ownerIsThis(dynamic_cast<const ThisNode*>(&m_owner.node) != nullptr),
      m_isLength(m_name == KEY_LENGTH),
      m_ownerVariable(dynamic_cast<const VariableNode*>(&m_owner.node)),
      m_ownerMember(dynamic_cast<const PropertyAccessNode*>(&m_owner.node)) {}

Value PropertyAccessNode::eval(ScriptContext& context) const {
    // Most reads find a member of an object where they found it last time. One of an object in a variable, of
    // `this`, or of a member of either, is read in place, since nothing can run meanwhile that would let go
    // of the owner.
    const Value* ownerInPlace = this->ownerInPlace(context);
    if (ownerInPlace) {
        if (m_isLength) {
            if (const std::optional<int> length = plainLengthOf(*ownerInPlace)) return *length;
        }
        if (const ObjectValue::PlainLookup found = plainReadOf(*ownerInPlace); found.member)
            return *found.member;
        else if (found.isAbsent) return {};
    }
    // The owner is now held by value, because the general lookup may run code that lets go of the
    // place it was found in.
    const Value owner = evaluateOwner(context, ownerInPlace);
    if (ownerInPlace) return GetProperty(context, owner, m_name, m_hints);  // it has no plain member
    if (m_isLength) {
        if (const std::optional<int> length = plainLengthOf(owner)) return *length;
    }
    if (const ObjectValue::PlainLookup found = plainReadOf(owner); found.member) return *found.member;
    else if (found.isAbsent) return {};
    return GetProperty(context, owner, m_name, m_hints);
}

// Counts a text in UTF-16 units, so a character outside the basic plane counts as two. No value
// means that the general lookup has to decide, as for an array whose length is not plain or for
// any other object.
std::optional<int> PropertyAccessNode::plainLengthOf(const Value& owner) {
    if (owner.isText()) return static_cast<int>(owner.text().size());
    const ArrayObject* array = asArray(owner);
    return array && array->HasPlainLength() ? std::optional(array->Length()) : std::nullopt;
}

// Callable only when the owner is a variable or another member access, as m_ownerMember is used
// without a test. For `a.b.c`, the node of `c` asks the node of `b` for its plain member.
const Value* PropertyAccessNode::ownerFurtherOut(const ScriptContext& context) const {
    if (m_ownerVariable) return m_ownerVariable->inPlace(context);
    const Value* ownerOfOwner = nullptr;
    return m_ownerMember->plainMember(context, ownerOfOwner);
}

// Finds a member that a text inherits from the prototype of the String constructor. Null means
// that there is none to be read in place, not that the member does not exist.
const Value* PropertyAccessNode::plainMethodOfText(const ScriptContext& context) const {
    if (m_name == KEY_LENGTH) return nullptr;  // a text's own
    TypedNativeFunctionObject& string = *context.Srm().Builtins().StringFunction;
    const Value* prototype = string.PlainInstancePrototype();
    auto* object = prototype ? prototype->as<ObjectValue>() : string.InstancePrototype().as<ObjectValue>();
    // The general lookup keeps its hint for the prototype's member in the same place. The prototype is held
    // by its constructor, which the engine holds.
    return object ? object->PlainMember(m_name, m_hints.inherited) : nullptr;
}

Place PropertyAccessNode::place(ScriptContext& context) const { return placeOn(evaluateOwner(context)); }

void PropertyAccessNode::addOrWrite(ScriptContext& context, const Value& owner, const Value& value) const {
    auto* object = owner.as<ObjectValue>();
    if (!object) return SetProperty(context, owner, m_name, value);
    // A write that adds a member, as a constructor's do, most often meets objects of the shape that the last
    // one had, and takes them where it took that one.
    if (m_addedShape && object->AddAsBefore(m_addedShape, value)) return;
    // The shape has to be taken before the write, and held, since the write may move the object on
    // to another one. For a constructor's `this.x = 1`, the first object comes through here and
    // leaves its new shape behind, and the next one can be served by AddAsBefore above.
    const Ref<Shape> before = object->MemberShape();
    object->SetOwnProperty(m_name, value, m_hints.own);
    if (object->AddedAlongShared(*before, m_name)) m_addedShape = object->MemberShape();
}

Value IndexAccessNode::eval(ScriptContext& context) const {
    if (const InPlace element = elementInPlace(context); element.array)
        return element.array->At(element.index);
    return evalElsewhere(context);
}

Value IndexAccessNode::evalElsewhere(ScriptContext& context) const {
    // An array in a variable at an index worked out, which may let go of the variable as it is evaluated.
    if (const Value* owner = m_owner.direct(context)) {
        if (ArrayObject* array = asArray(*owner)) {
            // Holds the array itself, so that it survives an index such as `a[f()]` where f
            // assigns something else to `a`.
            const Ref<ArrayObject> kept(array);
            return kept->At(indexFrom(m_index.value(context)));
        }
    }
    return place(context).Get(context);
}

// The owner is tested for null before the index is evaluated, so in `a[f()]` with a null `a`, f
// does not run.
Place IndexAccessNode::place(ScriptContext& context) const {
    Value owner = m_owner.value(context);
    if (owner.isNull()) {
        throw context.CreateRuntimeError(m_position,
                                         "Attempt to access an array or object that is null or undefined.");
    }
    const Value index = m_index.value(context);
    if (asArray(owner) || owner.isText() || owner.as<HostList>()) {
        return Place::element(std::move(owner), indexFrom(index));
    }
    // A value such as a number or a boolean has no place for an index that is not a text.
    // Assigning there writes to no member, and stepping there throws.
    if (!owner.isObject() && !index.isText()) return Place::nowhere({});
    // Other owners are indexed by name, so `o[1]` and `o["1"]` reach the same member.
    return Place::member(std::move(owner), ConvertToString(index).name(), m_hints);
}

// The statement form, whose value is not wanted. That lets a value found in place go into the
// array without a copy being kept to hand back; all else is left to eval.
Signal AssignPlaceNode::run(ScriptContext& context) const {
    if (const IndexAccessNode::InPlace element =
            m_element ? m_element->elementInPlace(context) : IndexAccessNode::InPlace{};
        element.array) {
        // A value read in place runs nothing meanwhile; evaluating any other may let go of the variable that
        // holds the array.
        if (const Value* value = m_value.direct(context)) {
            element.array->Set(element.index, *value);
        } else {
            const Ref<ArrayObject> array(element.array);
            array->Set(element.index, m_value.value(context));
        }
        return Signal::None;
    }
    eval(context);
    return Signal::None;
}

Value AssignPlaceNode::eval(ScriptContext& context) const {
    if (m_member) {
        // The owner is evaluated first, so in `f().x = g()` f runs before g. The result is the
        // value assigned, not what a later read of the member would give.
        const Value owner = m_member->evaluateOwner(context);
        Value value = m_value.value(context);
        m_member->write(context, owner, value);
        return value;
    }
    if (const IndexAccessNode::InPlace element =
            m_element ? m_element->elementInPlace(context) : IndexAccessNode::InPlace{};
        element.array) {
        // Evaluating the value may let go of the variable that holds the array.
        const Ref<ArrayObject> array(element.array);
        Value value = m_value.value(context);
        array->Set(element.index, value);
        return value;
    }
    const Place target = m_target.place(context);
    Value value = m_value.value(context);
    // Without a place, the value goes to the fallback if that has a slot, and is otherwise
    // dropped. The expression gives the value either way.
    if (!target.isNowhere()) target.Set(context, value);
    else if (m_fallback && m_fallback->hasSlot()) m_fallback->declare(context, value);
    return value;
}

// Picks the arithmetic while the program is built, as a template argument, so the node need not
// choose it again at each run. Null means that the operation has no such node, and the caller must
// be ready for that.
const Node* addUpdateMemberNode(Program& program, TokenType operation, const PropertyAccessNode& member,
                                const Node& operand, const Node& general) {
    using enum TokenType;
    switch (operation) {
        case PLUS: return &program.add<UpdateMemberNode<std::plus{}>>(member, operation, operand, general);
        case MINUS: return &program.add<UpdateMemberNode<std::minus{}>>(member, operation, operand, general);
        case MUL:
            return &program.add<UpdateMemberNode<arithmetic::product>>(member, operation, operand, general);
        case DIV:
            return &program.add<UpdateMemberNode<arithmetic::quotient>>(member, operation, operand, general);
        default: return nullptr;
    }
}

Value StepPlaceNode::eval(ScriptContext& context) const {
    if (const IndexAccessNode::InPlace element =
            m_element ? m_element->elementInPlace(context) : IndexAccessNode::InPlace{};
        element.array) {
        // Stepping a number runs nothing that could let go of the array.
        Value before = element.array->At(element.index);
        // A missing element counts as 0: after `++` it holds 1, and the expression gives 1 in
        // prefix form and 0 in postfix form.
        if (before.isNull()) before = 0;
        const double after = m_step.after(context, before);
        element.array->Set(element.index, after);
        return m_step.isPrefix ? after : before.number();
    }
    // One Place serves both the read and the write, so the owner and the index are evaluated once:
    // `a[f()]++` calls f a single time.
    const Place target = m_target.place(context);
    if (target.isNowhere()) {
        throw context.CreateRuntimeError(
            m_step.position,
            "only property, indexer, and variable can be used as increment or decrement statement.");
    }
    Value before = target.Get(context);
    if (before.isNull()) before = 0;
    const double after = m_step.after(context, before);
    target.Set(context, after);
    return m_step.isPrefix ? after : before.number();
}

Value DeletePropertyNode::eval(ScriptContext& context) const {
    const Value owner = m_owner.node.value(context);
    if (owner.isNull()) {
        throw context.CreateRuntimeError(
            m_owner.position, "Attmpt to delete property from null or undefined object" + m_owner.mention());
    }
    // Must come before the removal, which uses the owner as an object without a test.
    if (!owner.isObject()) throw HostError::invalidCast();
    owner.as<ObjectValue>()->RemoveOwnProperty(m_name);
    // The answer is true whether or not the object had the member. Only its own member is removed,
    // so an inherited one of the same name stays.
    return true;
}

}  // namespace script
