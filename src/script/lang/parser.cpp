// The parser's frame: entry rules, token matching, error recovery and tree building.
#include "script/lang/parser.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "base/unicode.h"
#include "script/lang/stack_guard.h"
#include "script/lang/token_classes.h"

namespace script {

using namespace grammar;

namespace {

/// Both limits are far beyond what people write, and keep every walk over a tree shallow.
constexpr int kMaxRuleDepth = 1200;
constexpr int kMaxTreeHeight = 1200;
/// A tree takes a hundred times the memory of its text.
constexpr std::size_t kMaxTokens = 2'000'000;
constexpr std::string_view kTooDeep = "the script is nested too deeply";

// Details begin with a comma because errorHere appends them directly to the line number.
std::string expectation(TokenType type) { return fmt::format(", expect {}", tokenName(type)); }

}  // namespace

// The whole text is cut into tokens before any rule runs, so rules can look ahead freely.
// END_OF_INPUT is stored too, and peek and take rely on it as the last token.
KeloScriptParser::KeloScriptParser(std::u16string_view source, Dialect dialect) {
    KeloScriptLexer lexer(source, dialect);
    do {
        m_tokens.push_back(lexer.next());
        // Thrown while m_index is still 0, so the position told is that of the first token.
        if (m_tokens.size() > kMaxTokens) abort("the text is too long");
    } while (m_tokens.back().type != END_OF_INPUT);

    // Copied after the loop, since the lexer gathers its warnings while it reads.
    m_result.Warnings = lexer.warnings();
    m_result.storage = std::make_unique<SyntaxStorage>();
    // The root scope stays at the bottom of localStack, so a depth of 1 means top level. The stack
    // keeps plain pointers while more scopes are added, so the storage must not move its elements.
    localStack.push_back(&m_result.storage->scopes.emplace_back());
    m_result.RootScope = localStack.back();
}

CompiledScript KeloScriptParser::script() {
    Node statements = list();
    parseWhile(kStatementStart, &KeloScriptParser::statement, statements, kRuleEnd);
    if (!at(END_OF_INPUT)) {
        const SourcePosition position = current().position;
        m_result.Warnings.push_back(
            {fmt::format(
                 "no statement begins with '{}' at char {} on line {}; the rest of the text is ignored",
                 Unicode::toUtf8(current().text), position.charIndex, position.line),
             position});
    }
    // The list becomes the root only from two statements on; a sole statement is the root itself,
    // without a list around it.
    return finish(statements->children.size() > 1 ? statements : statements->optionalChild(0));
}

// Nothing may follow here, so an error that reaches this outermost rule makes resynchronise skip
// to the end of the text.
CompiledScript KeloScriptParser::soleExpression() { return finish(parse(&KeloScriptParser::expression, {})); }

CompiledScript KeloScriptParser::jsonParse(PairHandler handler) {
    // Rules take no arguments, so the handler reaches them through a member.
    m_pairHandler = std::move(handler);
    return finish(parse(&KeloScriptParser::jsonObject, {}));
}

CompiledScript KeloScriptParser::finish(const SyntaxNode* root) {
    m_result.RootNode = root;
    // The storage leaves with the result. The pointers in localStack then belong to the caller's
    // object, which is why no second entry rule may run.
    return std::move(m_result);
}

TokenType KeloScriptParser::peek(std::size_t ahead) const {
    // Looking past the end answers END_OF_INPUT: with 3 tokens and m_index 2, peek(4) reads index
    // 2.
    return m_tokens[std::min(m_index + ahead, m_tokens.size() - 1)].type;
}

const Token& KeloScriptParser::take() {
    const Token& token = current();
    // The last token is never passed, which keeps m_index valid. At the end the same token comes
    // back each time, so a loop around take() needs its own test for END_OF_INPUT.
    if (!at(END_OF_INPUT)) ++m_index;
    return token;
}

bool KeloScriptParser::accept(TokenType type) {
    if (!at(type)) return false;
    take();
    return true;
}

/// Mends a single wrong token on the spot: a surplus one is skipped, a missing one imagined.
Token KeloScriptParser::match(TokenType type, const TokenSet& follow) {
    if (at(type)) return take();
    if (peek(1) == type) {
        // Reported before the surplus token is taken, so that the error points at it. In "(a b)"
        // with ')' due at b, b is skipped and ')' returned.
        ReportError(expectation(type));
        take();
        return take();
    }
    // INVALID in `follow` means that the rule may end here; then whatever the rules in progress
    // wait for counts as well.
    if (at(follow) || (follow.has(INVALID) && at(m_recoverySet))) {
        ReportError(fmt::format(", missing {}", tokenName(type)));
        // The imagined token has empty text and nothing is consumed, so a caller may get a name
        // without characters.
        return {type, {}, current().position};
    }
    throw RecognitionError{expectation(type)};
}

/// Runs a rule that `follow` may follow. An error that the rule cannot mend ends here.
KeloScriptParser::Node KeloScriptParser::parse(Rule rule, const TokenSet& follow) {
    if (++m_ruleDepth > kMaxRuleDepth || !hasStack(kStackToParse)) abort(kTooDeep);
    // The set grows on the way in, so an error deep inside can stop at a token that an outer rule
    // waits for.
    const TokenSet outerSet = std::exchange(m_recoverySet, m_recoverySet | follow);
    const SourcePosition start = current().position;
    Node node = nullptr;
    try {
        node = (this->*rule)();
    } catch (const RecognitionError& error) {
        ReportError(error.detail);
        // Must run before the outer set is restored, as it stops at the tokens in this rule's own
        // `follow` too.
        resynchronise();
        // The caller gets a node without children rather than null, placed where the rule began
        // and not where recovery stopped. The method parameters() reads the children without a
        // test and depends on this.
        node = blank(INVALID, start);
    }
    // Reached after success and after a mended error alike. ParseAborted skips it, but then the
    // whole parse is over.
    m_recoverySet = outerSet;
    --m_ruleDepth;
    return node;
}

void KeloScriptParser::parseWhile(const TokenSet& start, Rule rule, Node parent, const TokenSet& follow) {
    while (at(start)) add(parent, parse(rule, start | follow));
}

void KeloScriptParser::resynchronise() {
    // If an error at token 7 stops at 7, because 7 is in the recovery set, the caller may start
    // the same rule there and fail again. The second time token 7 is dropped; otherwise parseWhile
    // could loop for ever.
    if (m_lastErrorIndex == m_index) take();  // recovery must always make progress
    m_lastErrorIndex = m_index;
    while (!at(END_OF_INPUT) && !at(m_recoverySet)) take();
}

void KeloScriptParser::noViableAlternative() const {
    throw RecognitionError{", unexpected token " + Unicode::toUtf8(current().text)};
}

void KeloScriptParser::abort(std::string_view reason) const {
    // This error travels in the exception alone: it is neither added to CompilingErrors nor told
    // to the handler.
    throw ParseAborted(errorHere(fmt::format(", {}", reason)));
}

void KeloScriptParser::ReportError(std::string_view detail) {
    // Stored before the handler is called, because the handler may throw and reads the stored
    // copy.
    m_result.CompilingErrors.push_back(errorHere(detail));
    if (CompilingErrorHandler) CompilingErrorHandler(m_result.CompilingErrors.back());
}

Diagnostic KeloScriptParser::errorHere(std::string_view detail) const {
    // The place is that of the current token, so callers must report before they take it.
    const SourcePosition position = current().position;
    return {fmt::format("syntax error at char {} on line {}{}", position.charIndex, position.line, detail),
            position};
}

KeloScriptParser::Node KeloScriptParser::blank(TokenType type, SourcePosition position) {
    // The storage owns the node; parents hold plain pointers, which stay good as long as the
    // result keeps its storage.
    Node node = &m_result.storage->nodes.emplace_back();
    node->type = type;
    node->position = position;
    return node;
}

KeloScriptParser::Node KeloScriptParser::leaf(const Token& token) {
    Node node = blank(token.type, token.position);
    node->text = token.text;
    return node;
}

KeloScriptParser::Node KeloScriptParser::tree(TokenType type, SourcePosition position,
                                              std::initializer_list<const SyntaxNode*> children) {
    Node node = blank(type, position);
    node->text.assign(tokenName(type).begin(), tokenName(type).end());
    // Going through add lets callers pass null for an absent part, and a list for several.
    for (const SyntaxNode* child : children) add(node, child);
    return node;
}

/// An absent child adds nothing; a list adds its items.
KeloScriptParser::Node KeloScriptParser::add(Node parent, const SyntaxNode* child) {
    if (!child) return parent;
    if (child->type == INVALID && !child->children.empty()) {
        // A list and a failed rule both have the type INVALID, and only the children tell them
        // apart. A list of a and b adds a and b; an empty node is kept as a child and marks the
        // place of the error.
        for (const SyntaxNode* item : child->children) add(parent, item);
        return parent;
    }
    parent->children.push_back(child);
    growOver(parent, *child);
    return parent;
}

void KeloScriptParser::growOver(Node parent, const SyntaxNode& below) const {
    // Heights are not passed further up later, so a child must be complete before it is added: one
    // of height 3 lifts its parent to at least 4, but if it grows afterwards the parent never
    // learns of it.
    parent->height = std::max(parent->height, below.height + 1);
    if (parent->height > kMaxTreeHeight) abort(kTooDeep);
}

}  // namespace script
