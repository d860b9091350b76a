// Reading the text that json.h describes, with the parser of the language.
#include <limits>

#include "script/lang/literals.h"
#include "script/lang/parser.h"
#include "script/lang/token_classes.h"
#include "script/runtime/builtins/json.h"
#include "script/runtime/context.h"
#include "script/runtime/evaluators/lowering.h"
#include "script/runtime/machine.h"
#include "script/runtime/operators.h"
#include "script/runtime/values/number_text.h"

namespace script {
namespace {

using enum TokenType;

std::u16string unescaped(std::u16string_view text) {
    return replaceAll(replaceAll(text, kEscapedQuote, u"\""), kEscapedBackslash, u"\\");
}

/// Literals, and operators over literals. Everything that would need a variable or run code is null.
class DataEvaluator {
public:
    explicit DataEvaluator(ScriptContext& context) : m_context(context) {}

    Value valueOf(const SyntaxNode& syntax) {
        checkStack();
        if (grammar::kBinaryOperators.has(syntax.type)) return binary(syntax);
        switch (syntax.type) {
            case CONST_VALUE: {
                const Value constant = constantOf(syntax);
                return constant.isText() ? Value(unescaped(constant.text())) : constant;
            }
            case IDENTIFIER:
                return syntax.text == u"Infinity" ? std::numeric_limits<double>::infinity() : Value();
            case ARRAY_LITERAL: return array(syntax);
            case OBJECT_LITERAL: return object(syntax);
            case PRE_UNARY: return applyUnary(syntax.child(0).type, valueOf(syntax.child(1)));
            case CONDITION: {
                const Value test = valueOf(syntax.child(0));
                return test.isBoolean() ? valueOf(syntax.child(test.isTrue() ? 1 : 2)) : Value();
            }
            case TYPEOF: return Typeof(m_context, valueOf(syntax.child(0)));
            default: return {};
        }
    }

private:
    Value binary(const SyntaxNode& syntax) {
        const Value left = valueOf(syntax.child(0));
        const Value right = valueOf(syntax.child(1));
        if (syntax.type == LOGICAL_AND) return left.isTrue() && right.isTrue();
        if (syntax.type == LOGICAL_OR) return left.isTrue() || (left.isBoolean() && right.isTrue());
        return applyBinary(m_context, syntax.type, left, right);
    }

    Value array(const SyntaxNode& syntax) {
        Ref<ArrayObject> array = m_context.Srm().CreateNewArray();
        for (const SyntaxNode* element : syntax.children) array->Add(valueOf(*element));
        return array;
    }

    // A damaged pair stands in the tree as one node, in the place of a key.
    Value object(const SyntaxNode& syntax) {
        Ref<ObjectValue> object = m_context.Srm().CreateNewObject();
        for (std::size_t i = 0; i < syntax.children.size(); ++i) {
            const SyntaxNode& key = syntax.child(i);
            if (key.type == INVALID) continue;
            const std::u16string name =
                key.type == STRING_LITERATE ? unescaped(unquoted(key.text)) : key.text;
            object->DefineOwnProperty(name, valueOf(syntax.child(++i)));
        }
        return object;
    }

    ScriptContext& m_context;
};

/// An array or a text, if that is what was written at the top; otherwise nothing.
std::optional<Value> readBareValue(ScriptContext& context, std::u16string_view text) {
    const bool isQuoted =
        text.size() > 1 && (text[0] == u'"' || text[0] == u'\'') && text.find(text[0], 1) == text.size() - 1;
    if (!isQuoted && !(text.starts_with(u'[') && text.ends_with(u']'))) return std::nullopt;

    const CompiledScript parsed = KeloScriptParser(text, Dialect::Json).soleExpression();
    const bool isWhole =
        parsed.CompilingErrors.empty() && (isQuoted || parsed.RootNode->type == ARRAY_LITERAL);
    return isWhole ? std::optional(DataEvaluator(context).valueOf(*parsed.RootNode)) : std::nullopt;
}

}  // namespace

Value ParseJSON(ScriptContext& context, std::u16string_view text, const JsonHandler& handler) {
    if (text.empty()) return {};
    text = trimmed(text);
    Ref<ObjectValue> object = context.Srm().CreateNewObject();
    KeloScriptParser parser(text, Dialect::Json);  // a text too long to read is an error, and no damage
    try {
        if (std::optional<Value> bare = readBareValue(context, text)) return *std::move(bare);

        parser.jsonParse([&](const SyntaxNode& key, const SyntaxNode& syntax) {
            const Name name = unescaped(replaceAll(key.text, u"\"", u""));
            const Value value = DataEvaluator(context).valueOf(syntax);
            object->DefineOwnProperty(name, handler ? handler(Value(name), value) : value);
        });
    } catch (const ParseAborted&) {
        // Damage like any other: the pairs before it are kept.
    }
    return object;
}

}  // namespace script
