#include "script/runtime/evaluators/tag_nodes.h"

#include <algorithm>

#include "script/runtime/evaluators/program.h"
#include "script/runtime/invocation.h"
#include "script/runtime/machine.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

const Name kAppendChild = "appendChild";

/// Makes its objects through a native constructor.
class TemplateConstructorObject final : public TypedNativeFunctionObject {
public:
    TemplateConstructorObject(const TagCode& tag, const std::vector<Name>& parameters,
                              TypedNativeFunctionObject& base)
        : TypedNativeFunctionObject(tag.className),
          TemplateTag(tag),
          Args(parameters),
          m_program(tag.layout.program()) {
        const auto* baseTemplate = dynamic_cast<const TemplateConstructorObject*>(&base);
        TypedConstructor = baseTemplate ? baseTemplate->TypedConstructor.get() : &base;
    }

    Value CreateObject(const NativeCall& call) override { return TypedConstructor->CreateObject(call); }
    Ref<ObjectValue> CreatePrototype(ScriptRunningMachine& srm) override {
        return TypedConstructor->CreatePrototype(srm);
    }
    Value Invoke(const NativeCall& call) override {
        return call.context.canWait ? Value() : TypedConstructor->Invoke(call);
    }
    void trace(Tracer& tracer) override {
        TypedNativeFunctionObject::trace(tracer);
        tracer(TypedConstructor);
    }

    const TagCode& TemplateTag;
    const std::vector<Name>& Args;
    Ref<TypedNativeFunctionObject> TypedConstructor;

private:
    Ref<Program> m_program;
};

void runBody(ScriptContext& context, const TagCode& tag, CallScope& scope, SourcePosition position) {
    scope.Position = position;
    const ScriptContext::Activation activation(context, scope);
    for (const auto& [node, isChild] : tag.body) {
        if (context.IsForceStop()) break;
        if (isChild) {
            const Value child = node->value(context);
            ScriptContext ownChain(context, context.canWait);
            invokeIfPresent(ownChain, scope.ThisObject, kAppendChild, {child});
        } else if (node->run(context) == Signal::Return) {
            context.setResult({});  // signals have no effect on a tag
        }
    }
}

/// The tag's own attributes come first, and those that are parameters become
/// variables of the template's body.
void applyTemplate(ScriptContext& context, const TagCode& tag, TemplateConstructorObject& type,
                   const Value& object) {
    const TagCode& pattern = type.TemplateTag;
    const Ref<CallScope> scope = CallScope::create(pattern.layout, object, &type);

    Members merged;
    for (const auto& [name, node] : tag.attributes) {
        const Value value = node->value(context);
        merged.assign(name, value);
        if (std::ranges::count(type.Args, name) > 0) scope->slots()[pattern.layout.slotOf(name)] = value;
    }
    for (const auto& [name, node] : pattern.attributes) {
        checkStack();  // a default may be a tag of this very template
        const Value value = node->value(context);
        if (!merged.find(name)) merged.add(name, value);
    }
    for (const Name& name : merged.names()) SetProperty(context, object, name, *merged.find(name));

    // The scope that the given attributes opened is entered even when the template has nothing to run in it.
    if (!pattern.body.empty() || !tag.attributes.empty()) runBody(context, pattern, *scope, tag.position);
}

}  // namespace

Value TagNode::eval(ScriptContext& context) const {
    const bool upperCased = context.Srm().Allows(MachineWorkMode::AutoUppercaseWhenHostCalling);
    const std::string className = upperCased ? GetNativeIdentifier(m_code.className) : m_code.className;
    const Ref<AbstractFunctionObject> type = context.Srm().GetClass(className);
    if (!type) throw context.CreateRuntimeError(m_code.position, "Class not found: " + className);

    Value object = construct(context, *type, {});
    if (!object.isObject()) return {};

    if (auto* pattern = dynamic_cast<TemplateConstructorObject*>(type.get())) {
        applyTemplate(context, m_code, *pattern, object);
    } else {
        for (const auto& [name, node] : m_code.attributes)
            SetProperty(context, object, name, node->value(context));
    }
    if (!m_code.body.empty()) {
        runBody(context, m_code, *CallScope::create(m_code.layout, object, type.get()), m_code.position);
    }
    return object;
}

Signal TemplateDefineNode::run(ScriptContext& context) const {
    ScriptRunningMachine& srm = context.Srm();
    const Ref base = dynamic_cast<TypedNativeFunctionObject*>(srm.GetClass(m_baseName).get());
    if (!base) throw context.CreateRuntimeError(m_position, "Class not found: " + m_baseName);
    srm.RegisterClass(*make<TemplateConstructorObject>(m_tag, m_parameters, *base));
    return Signal::None;
}

}  // namespace script
