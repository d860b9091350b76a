// The evaluators of tags, which build objects, and of the templates that give tags their defaults.
#pragma once

#include <string>
#include <vector>

#include "script/runtime/evaluators/literal_nodes.h"

namespace script {

struct TagCode {
    struct Item {
        const Node* node;
        bool isChild;  // a nested tag, which goes to the object's appendChild
    };

    std::string className;
    SourcePosition position;
    std::vector<NamedNode> attributes;
    ScopeLayout layout;  // the body runs in a scope of its own, with the new object as `this`
    std::vector<Item> body;
};

class TagNode final : public Node {
public:
    explicit TagNode(TagCode code) : m_code(std::move(code)) {}

private:
    Value eval(ScriptContext& context) const override;

    TagCode m_code;
};

/// Registers the class that its tag names. Nothing of the tag is evaluated until that class is used.
class TemplateDefineNode final : public Statement {
public:
    TemplateDefineNode(std::string baseName, std::vector<Name> parameters, TagCode tag,
                       SourcePosition position)
        : m_baseName(std::move(baseName)),
          m_parameters(std::move(parameters)),
          m_tag(std::move(tag)),
          m_position(position) {}

    Signal run(ScriptContext& context) const override;

private:
    std::string m_baseName;
    std::vector<Name> m_parameters;
    TagCode m_tag;
    SourcePosition m_position;
};

}  // namespace script
