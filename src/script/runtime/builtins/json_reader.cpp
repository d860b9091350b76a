// Reading the text that json.h describes. Plain data is read directly; anything else, with the parser of the
// language.
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "script/lang/lexer.h"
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
    if (text.find(u'\\') == text.npos) return std::u16string(text);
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

/// Data that the parser would read without an error, and that holds nothing but texts, numbers, the literal
/// words, arrays and objects, gives the same values when read directly, some ten times faster. What this
/// reader does not know, or does not trust, it leaves to the parser by throwing NotPlain.
class PlainReader {
public:
    struct NotPlain {};

    /// Deeper data, longer texts and numbers written otherwise are rare enough to be left to the parser,
    /// which is also the one to decide where they become too much.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxLength = 1'000'000;
    static constexpr std::size_t kMaxPlainDigits = 15;

    using Pairs = std::vector<std::pair<std::u16string_view, Value>>;

    PlainReader(ScriptContext& context, std::u16string_view text) : m_context(context), m_text(text) {
        if (text.size() > kMaxLength) throw NotPlain();
    }

    Value wholeArray() {
        Value array = value(0);
        atEnd();
        return array;
    }

    /// The outermost pairs in text order, their keys as written.
    Pairs outerPairs() {
        Pairs pairs;
        members([&](std::u16string_view key, Value value) { pairs.emplace_back(key, std::move(value)); }, 0);
        atEnd();
        return pairs;
    }

private:
    static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
    static bool isLetter(char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    }
    static bool startsWord(char16_t c) { return isLetter(c) || c == u'$'; }

    char16_t peek() const { return m_at < m_text.size() ? m_text[m_at] : u'\0'; }

    void blanks() {
        for (;; ++m_at) {
            const char16_t c = peek();
            if (c == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n') ++m_at;
            else if (c != u' ' && c != u'\t' && c != u'\n') return;
        }
    }

    void expect(char16_t c) {
        blanks();
        if (peek() != c) throw NotPlain();
        ++m_at;
    }

    void atEnd() {
        blanks();
        if (m_at != m_text.size()) throw NotPlain();
    }

    /// Whether a comma follows, and after it something that starts what is wanted; if so, both are passed.
    template <class Starts>
    bool commaBefore(Starts starts) {
        blanks();
        if (peek() != u',') return false;
        const std::size_t comma = m_at++;
        blanks();
        if (starts(peek())) return true;
        m_at = comma;
        return false;
    }

    void trailingCommas() {
        for (blanks(); peek() == u','; blanks()) ++m_at;
    }

    static bool startsKey(char16_t c) { return c == u'"' || c == u'\'' || startsWord(c); }
    static bool startsValue(char16_t c) {
        return startsKey(c) || isDigit(c) || c == u'-' || c == u'[' || c == u'{';
    }

    template <class Add>
    void members(Add&& add, int depth) {
        expect(u'{');
        blanks();
        bool more = startsKey(peek());
        while (more) {
            const std::u16string_view key = keyText();
            expect(u':');
            add(key, value(depth + 1));
            more = commaBefore(startsKey);
        }
        trailingCommas();
        expect(u'}');
    }

    Value array(int depth) {
        expect(u'[');
        Ref<ArrayObject> array = m_context.Srm().CreateNewArray();
        blanks();
        bool more = startsValue(peek());
        while (more) {
            array->Add(value(depth + 1));
            more = commaBefore(startsValue);
        }
        trailingCommas();
        expect(u']');
        return array;
    }

    Value object(int depth) {
        Ref<ObjectValue> object = m_context.Srm().CreateNewObject();
        members([&](std::u16string_view key,
                    Value value) { object->DefineOwnProperty(nameOf(key), std::move(value)); },
                depth);
        return object;
    }

    /// Stored records repeat their keys, each of which becomes a name once in a reading, not once a record.
    const Name& nameOf(std::u16string_view key) {
        const std::size_t slot = (key.size() + 7 * key[key.size() / 2] + 31 * key.back()) % kNamesKept;
        auto& [keyKept, name] = m_names[slot];
        if (name && keyKept == key) return name;
        keyKept = key;  // in the text, which outlives the reader
        name = key[0] == u'"' || key[0] == u'\'' ? Name(unescaped(unquoted(key))) : Name(key);
        return name;
    }

    Value value(int depth) {
        if (depth > kMaxDepth) throw NotPlain();
        blanks();
        const char16_t c = peek();
        if (c == u'[') return array(depth);
        if (c == u'{') return object(depth);
        if (c == u'"' || c == u'\'') return text();
        if (isDigit(c)) return number();
        if (c == u'-') {
            ++m_at;
            if (isDigit(peek())) return applyUnary(MINUS, number());
            if (word() == u"Infinity") return -std::numeric_limits<double>::infinity();
            throw NotPlain();
        }
        const std::u16string_view name = word();
        switch (KeloScriptLexer::wordType(name)) {
            case LIT_TRUE: return true;
            case LIT_FALSE: return false;
            case LIT_NULL:
            case UNDEFINED: return {};
            case LIT_NAN: return Value::nan();
            default:
                if (name == u"Infinity") return std::numeric_limits<double>::infinity();
                throw NotPlain();
        }
    }

    /// A key as the parser's token has it: a word, or a text with its quotes.
    std::u16string_view keyText() {
        const std::size_t start = m_at;
        if (startsWord(peek())) {
            if (KeloScriptLexer::wordType(word()) != IDENTIFIER) throw NotPlain();
        } else {
            quoted();
        }
        return m_text.substr(start, m_at - start);
    }

    std::u16string_view word() {
        const std::size_t start = m_at;
        if (!startsWord(peek())) throw NotPlain();
        for (++m_at; isLetter(peek()) || isDigit(peek()); ++m_at) {
        }
        return m_text.substr(start, m_at - start);
    }

    /// Up to the next quote of the same kind: the language has no escapes that would hide one.
    std::u16string_view quoted() {
        const std::size_t end = m_text.find(m_text[m_at], m_at + 1);
        if (end == m_text.npos) throw NotPlain();
        const std::u16string_view inner = m_text.substr(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        return inner;
    }

    Value text() {
        const std::u16string_view inner = quoted();
        if (inner.find(u'\\') == inner.npos) return Value(inner);
        return Value(unescaped(ConvertEscapeLiterals(inner)));
    }

    /// Digits, a fraction and an exponent, as the lexer of stored data reads them; nothing else may follow.
    Value number() {
        const std::size_t start = m_at;
        double whole = 0;
        for (; isDigit(peek()); ++m_at) whole = whole * 10 + (peek() - u'0');
        bool isInteger = m_at - start <= kMaxPlainDigits;
        if (peek() == u'.') {
            isInteger = false;
            ++m_at;
            if (!digits()) throw NotPlain();
        }
        if (peek() == u'e' || peek() == u'E') {
            isInteger = false;
            ++m_at;
            if (peek() == u'+' || peek() == u'-') ++m_at;
            if (!digits()) throw NotPlain();
        }
        if (startsWord(peek()) || isDigit(peek()) || peek() == u'.') throw NotPlain();
        if (isInteger) return whole;
        const std::optional<double> number =
            numberOf({NUMBER_LITERATE, m_text.substr(start, m_at - start), {}});
        if (!number) throw NotPlain();
        return *number;
    }

    bool digits() {
        const std::size_t start = m_at;
        while (isDigit(peek())) ++m_at;
        return m_at > start;
    }

    static constexpr std::size_t kNamesKept = 32;

    ScriptContext& m_context;
    std::u16string_view m_text;
    std::size_t m_at = 0;
    std::array<std::pair<std::u16string_view, Name>, kNamesKept> m_names;  // keys as written, and their names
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

Value ParseJSON(ScriptContext& context, std::u16string_view text, const JsonHandler& handler, bool* damaged) {
    bool ignored = false;
    bool& isDamaged = damaged ? *damaged : ignored;
    isDamaged = false;
    if (text.empty()) return {};
    text = trimmed(text);
    Ref<ObjectValue> object = context.Srm().CreateNewObject();
    try {
        if (text.starts_with(u'[')) return PlainReader(context, text).wholeArray();
        if (text.starts_with(u'{')) {
            for (auto& [key, value] : PlainReader(context, text).outerPairs()) {
                const Name name =
                    key.find(u'"') == key.npos ? unescaped(key) : unescaped(replaceAll(key, u"\"", u""));
                object->DefineOwnProperty(name, handler ? handler(Value(name), value) : value);
            }
            return object;
        }
    } catch (const PlainReader::NotPlain&) {
    }

    KeloScriptParser parser(text, Dialect::Json);  // a text too long to read is an error, and no damage
    try {
        if (std::optional<Value> bare = readBareValue(context, text)) return *std::move(bare);

        const CompiledScript parsed = parser.jsonParse([&](const SyntaxNode& key, const SyntaxNode& syntax) {
            const Name name = unescaped(replaceAll(key.text, u"\"", u""));
            const Value value = DataEvaluator(context).valueOf(syntax);
            object->DefineOwnProperty(name, handler ? handler(Value(name), value) : value);
        });
        isDamaged = !parsed.CompilingErrors.empty() || !parsed.Warnings.empty();
    } catch (const ParseAborted&) {
        isDamaged = true;  // damage like any other: the pairs before it are kept
    }
    return object;
}

}  // namespace script
