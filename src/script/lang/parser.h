// The recursive-descent parser of the scenario language.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "script/lang/lexer.h"
#include "script/lang/syntax_tree.h"

namespace script {

/// One parser serves one text, through one of its entry rules. It reports each syntax error, resynchronises
/// and goes on; what it could not read becomes an empty INVALID node. It gives up only with ParseAborted.
class KeloScriptParser {
public:
    using PairHandler = std::function<void(const SyntaxNode& key, const SyntaxNode& value)>;

    /// The source must outlive the parser, but not the result. Gives up at once on millions of tokens.
    explicit KeloScriptParser(std::u16string_view source, Dialect dialect = Dialect::Script);

    std::string filename;  // copied into the record of every function
    /// Hears of each syntax error as it is found, and may end the parse by throwing.
    std::function<void(const Diagnostic&)> CompilingErrorHandler;

    /// Reads statements up to the first token that cannot begin one.
    CompiledScript script();
    /// Reads one expression and ignores what follows it.
    CompiledScript soleExpression();
    /// Reads one object literal and hands over each of its pairs as soon as it is read.
    CompiledScript jsonParse(PairHandler handler);

private:
    using Node = SyntaxNode*;
    using Rule = Node (KeloScriptParser::*)();
    struct RecognitionError {
        std::string detail;
    };

    // The frame: parser.cpp
    TokenType peek(std::size_t ahead = 0) const;
    const Token& current() const { return m_tokens[m_index]; }
    bool at(TokenType type) const { return current().type == type; }
    bool at(const TokenSet& types) const { return types.has(current().type); }
    const Token& take();
    bool accept(TokenType type);
    Token match(TokenType type, const TokenSet& follow);
    Node parse(Rule rule, const TokenSet& follow);
    void parseWhile(const TokenSet& start, Rule rule, Node parent, const TokenSet& follow);
    [[noreturn]] void noViableAlternative() const;
    [[noreturn]] void abort(std::string_view reason) const;
    void ReportError(std::string_view detail);
    void resynchronise();
    Diagnostic errorHere(std::string_view detail) const;
    CompiledScript finish(const SyntaxNode* root);

    // Tree building: parser.cpp
    Node leaf(const Token& token);
    Node blank(TokenType type, SourcePosition position);
    Node tree(TokenType type, SourcePosition position,
              std::initializer_list<const SyntaxNode*> children = {});
    Node list() { return blank(TokenType::INVALID, current().position); }
    Node add(Node parent, const SyntaxNode* child);
    void growOver(Node parent, const SyntaxNode& below) const;

    // Statements: parser_statements.cpp
    Node statement();
    Node endedBySemicolon(Rule rule);
    Node definition(Rule rule);
    Node embeddedStatement();
    bool braceOpensBlock() const;
    bool braceWithContentOpensBlock() const;
    Node block();
    Node statementExpression();
    Node statementExpressionList();
    Node invocationExpression();
    Node localVariableDeclaration();
    Node localVariableDeclarationAssignment();
    Node importStatement();
    Node namespaceDeclare();

    // Control statements: parser_control.cpp
    Node parenthesisedCondition(const TokenSet& follow);
    Node ifelse();
    bool loopIsForeach() const;
    Node forStatement();
    Node foreachStatement();
    Node whileStatement();
    Node switchStatement();
    Node switchCaseStatementList();
    Node switchCaseCondition();
    Node terminalStatement();
    Node tryCatchStatement();
    Node throwStatement();

    // Operators: parser_expressions.cpp
    Node expression();
    Node assignmentExpression();
    Node conditionalExpression();
    Node conditionalOrExpression();
    Node binaryExpression(int lowestLevel);
    Node unaryExpression();
    Node prefixStep();

    // Operands: parser_operands.cpp
    Node primaryExpression();
    Node firstOperand();
    bool parenthesisOpensLambda() const;
    Node suffix(Node operand, SourcePosition start);
    Node constLiteral();
    void expressionList(Node parent, const TokenSet& follow);
    Node array_literal();
    Node object_literal();
    Node pairsInBraces(Rule pair);
    Node keypair();
    Node jsonObject();
    Node jsonParse_keypair();

    // Functions, tags and templates: parser_definitions.cpp
    Node function_define();
    Node anonymous_function_define();
    std::vector<std::u16string> parameters(const TokenSet& follow);
    Node parameterDeclarationList();
    void blockBody(FunctionInfo& function);
    Node functionBody();
    void lambdaBody(FunctionInfo& function);
    Node defineFunction(TokenType type, FunctionInfo function);
    Node tag();
    Node tagName(const TokenSet& follow);
    Node tagAttr();
    Node tagTemplateDefine();

    std::vector<Token> m_tokens;  // ends with END_OF_INPUT
    std::size_t m_index = 0;
    std::size_t m_lastErrorIndex = std::string::npos;
    TokenSet m_recoverySet;  // everything that may follow any of the rules in progress
    int m_ruleDepth = 0;

    CompiledScript m_result;
    std::vector<StaticFunctionScope*> localStack;
    const StaticFunctionScope* lastLocalScope = nullptr;  // of the function body closed last
    PairHandler m_pairHandler;
};

}  // namespace script
