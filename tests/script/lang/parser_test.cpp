/*
 * Parses short sources and checks the trees, errors, warnings and declarations that come out.
 * `parse` reads a whole script, and `shapeOf` prints its tree as nested text, so that a test can
 * be a table of sources and expected shapes. Faulty sources are compared by their messages through
 * `errorsOf`, and one test checks that parsing goes on after an error. The last tests look at the
 * scopes recorded for functions and at the limits of number literals.
 */
#include "script/lang/parser.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/unicode.h"

namespace script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Unicode::toUtf8;

// What `expected` holds depends on the table: a shape from `shapeOf` for sources that parse, or
// the first error's full message for those that don't.
struct Case {
    std::string source;
    std::string expected;
};

// The parser and its UTF-16 source are temporaries that end with this call, yet the tests walk the
// tree afterwards, so the returned script has to stand without them.
CompiledScript parse(const std::string& source) {
    return KeloScriptParser(Unicode::toUtf16(source)).script();
}

// Prints a leaf as its bare text and a node with children as "(name child child)". The payload is
// looked at before the type, so literals show their value. The argument must be a real node: a
// source without statements has a null root, which cannot be passed here.
std::string shapeOf(const SyntaxNode& node) {
    if (const auto* number = std::get_if<double>(&node.payload)) return toText(*number);
    if (const auto* text = std::get_if<std::u16string>(&node.payload)) return "'" + toUtf8(*text) + "'";
    if (node.type == TokenType::CONST_VALUE) return shapeOf(node.child(0));
    if (node.type == TokenType::LOCAL_DECLARE_ASSIGNMENT) return toUtf8(node.variable().Name);
    // A function shows only its body. Its name, arguments and modifiers have to be checked on the
    // `FunctionInfo`.
    if (std::holds_alternative<const FunctionInfo*>(node.payload))
        return "fn:" + shapeOf(*node.function().BodyTree);

    // "_" stands for any node of type INVALID. It appears at the root of several statements, as in
    // "(_ a b)", and also in place of an expression that could not be read, as in "(ASSIGNMENT y
    // _)".
    std::string shape = node.type == TokenType::INVALID ? "_" : toUtf8(node.text);
    for (const SyntaxNode* child : node.children) shape += " " + shapeOf(*child);
    return node.children.empty() ? shape : "(" + shape + ")";
}

// Keeps the order in which the errors were recorded. Warnings are a separate list and are not
// included.
std::vector<std::string> errorsOf(const CompiledScript& script) {
    std::vector<std::string> messages;
    messages.reserve(script.CompilingErrors.size());
    for (const Diagnostic& error : script.CompilingErrors) messages.push_back(error.message);
    return messages;
}

TEST(Parser, BuildsExpressions) {
    // Some rows are easy to misread. With a name on its right, `instanceof` takes in the whole of
    // `D || e`, but with a tag it ends at the tag. 0xFFFFFFFF is read as a signed 32-bit pattern
    // and gives -1, while 007 is 7. Spare commas add no elements. In a text, `\t` and `\n` are
    // translated but `\r` stays two characters, and a doubled backslash is no pair: `\\n` gives a
    // backslash and a line break.
    const Case cases[] = {
        {"a - b - c * d % e", "(- (- a b) (% (* c d) e))"},
        {"a | b ^ c & d == e < f << g", "(| a (^ b (& c (== d (< e (<< f g))))))"},
        {"a || b && c", "(|| a (&& b c))"},
        {"a & b == c instanceof D || e", "(& a (instanceof (== b c) (|| D e)))"},
        {"a instanceof <T/> && b & c", "(&& (instanceof a (TAG (TAG_NAME T) TAG_ATTR_LIST)) (& b c))"},
        {"a = c ? x : y = 1", "(= a (? c x (= y 1)))"},
        {"-x++ * typeof y", "(* (PRE_UNARY - (POST_UNARY_STEP x ++)) (TYPEOF y))"},
        {"new A(1).c", "(CREATE (PROPERTY_ACCESS (FUNCTION_CALL A (ARGUMENT_LIST 1)) c))"},
        {"f()[0] {a: 1}", "(COMBINE_OBJECT (ARRAY_ACCESS (FUNCTION_CALL f) 0) (OBJECT_LITERAL a 1))"},
        {"[0xFFFFFFFF, 0b101, .5, 007, true,,]", "(ARRAY_LITERAL -1 5 0.5 7 true)"},
        {R"({, 'x y': "a\tb\\n\r",}.k)", "(PROPERTY_ACCESS (OBJECT_LITERAL 'x y' 'a\tb\\\n\\r') k)"},
        {"(a)", "a"},
        {"(a) => a", "fn:(RETURN a)"},
        {"x => {}", "fn:BLOCK"},
        {"x => {a: 1}", "fn:(RETURN (OBJECT_LITERAL a 1))"},
        {"x => {'k': 1}", "fn:(RETURN (OBJECT_LITERAL 'k' 1))"},
        {"(x => x)", "fn:(RETURN x)"},
        {"(x, y) => {a = 1;}", "fn:(BLOCK (ASSIGNMENT a 1))"},
        {"<ui:a w=-1> x; <b/> </c>",
         "(TAG (TAG_NAME a ui) (TAG_ATTR_LIST (TAG_ATTR w (PRE_UNARY - 1))) x (TAG (TAG_NAME b) "
         "TAG_ATTR_LIST))"},
        {"1 + 2 ignored", "(+ 1 2)"},
    };
    for (const auto& [source, expected] : cases) {
        // `soleExpression` stops after one expression and does not complain about the rest, which
        // is why "1 + 2 ignored" yields just the sum.
        const CompiledScript parsed = KeloScriptParser(Unicode::toUtf16(source)).soleExpression();
        EXPECT_THAT(errorsOf(parsed), IsEmpty()) << source;
        EXPECT_EQ(shapeOf(*parsed.RootNode), expected) << source;
    }
}

TEST(Parser, BuildsStatements) {
    // Several forms share a node. `+=` becomes a plain assignment with its target repeated on the
    // right, and `while` becomes a FOR_STATEMENT with empty init and iterator. An `else` belongs
    // to the nearest `if`. What follows a leading `{}` decides its meaning: before `++x` it is a
    // block, but in `{}++;` and `{}.a = 1;` it is an object. A lone statement is the root itself,
    // and several are gathered under "_".
    const Case cases[] = {
        {"a[i] += 1;", "(ASSIGNMENT (ARRAY_ACCESS a i) (PLUS (ARRAY_ACCESS a i) 1))"},
        {"var a, b = 2; ++a; delete a.b;",
         "(_ (DECLARATION var a b) (PRE_UNARY_STEP a ++) (DELETE_PROP (PROPERTY_ACCESS a b)))"},
        {"if (a) if (b) x; else y;", "(IF_STATEMENT a (IF_STATEMENT b x y))"},
        {"while (c) x;", "(FOR_STATEMENT FOR_INIT (FOR_CONDITION c) FOR_ITERATOR (FOR_BODY x))"},
        {"for (a, b;; c, d) {}",
         "(FOR_STATEMENT (FOR_INIT a b) FOR_CONDITION (FOR_ITERATOR c d) (FOR_BODY BLOCK))"},
        {"for (var k in o) break;", "(FOREACH_STATEMENT k o BREAK var)"},
        {"switch (v) { case 1: a; default: return; }",
         "(SWITCH v (SWITCH_CASE 1) a SWITCH_CASE_ELSE RETURN)"},
        {"switch (v) {} switch (w) { x(); }", "(_ (SWITCH v) (SWITCH w (FUNCTION_CALL x)))"},
        {"try {} catch (e) {}", "(TRY_CATCH BLOCK (TRY_CATCH_CASE BLOCK e) TRY_CATCH_FINAL)"},
        {"import a.b.*;", "(IMPORT a . b . *)"},
        {"{} ++x; {}++; {x: 1};",
         "(_ BLOCK (PRE_UNARY_STEP x ++) (POST_UNARY_STEP OBJECT_LITERAL ++) (OBJECT_LITERAL x 1))"},
        {"private template <W>(p) <R/>;",
         "(TEMPLATE_DEFINE W (PARAMETER_DEFINES p) (TAG (TAG_NAME R) TAG_ATTR_LIST))"},
        {"function f() {}; for (k in o) x; {}.a = 1;",
         "(_ fn:BLOCK (FOREACH_STATEMENT k o x) (ASSIGNMENT (PROPERTY_ACCESS OBJECT_LITERAL a) 1))"},
    };
    for (const auto& [source, expected] : cases) {
        const CompiledScript parsed = parse(source);
        // Errors are checked as well as the shape, because the parser can still deliver a tree
        // after an error.
        EXPECT_THAT(errorsOf(parsed), IsEmpty()) << source;
        EXPECT_EQ(shapeOf(*parsed.RootNode), expected) << source;
    }
}

TEST(Parser, NamesTheFirstError) {
    const Case cases[] = {
        {"x = ;", "syntax error at char 4 on line 1, unexpected token ;"},
        {"x;\nf(1;", "syntax error at char 3 on line 2, missing RPAREN"},
        {"var a", "syntax error at char 5 on line 1, expect SEMI"},
        {"x = [1, 2;", "syntax error at char 9 on line 1, missing RBRACE"},
        {"x = y 1;", "syntax error at char 4 on line 1, unexpected token y"},
        {"a + b;", "syntax error at char 2 on line 1, unexpected token +"},
        {"x = (a += 1);", "syntax error at char 4 on line 1, unexpected token ("},
        {"if (a = b) x();", "syntax error at char 6 on line 1, expect RPAREN"},
        {"if (a) var x;", "syntax error at char 7 on line 1, unexpected token var"},
        {"public var x;", "syntax error at char 0 on line 1, unexpected token public"},
        {"{ x };", "syntax error at char 0 on line 1, unexpected token {"},
        {"for (var i) x;", "syntax error at char 0 on line 1, unexpected token for"},
        {"for (o.k in p) x;", "syntax error at char 9 on line 1, unexpected token in"},
        {"l = x => { a };", "syntax error at char 9 on line 1, unexpected token {"},
        {"l = (a, b);", "syntax error at char 10 on line 1, expect '=>'"},
        {"f(1, );", "syntax error at char 3 on line 1, expect RPAREN"},
        {"import a.;", "syntax error at char 9 on line 1"},
        {"function f() { try {} catch {} finally {} }", "syntax error at char 31 on line 1, expect RCURLY"},
        {"x = <a on/>;", "syntax error at char 9 on line 1, expect ASSIGNMENT"},
        {"x = a instanceof <T/> + 1;", "syntax error at char 22 on line 1, expect SEMI"},
        {"x = a & b instanceof <T/> == c;", "syntax error at char 26 on line 1, expect SEMI"},
        {"x = a instanceof <T/> instanceof C;", "syntax error at char 22 on line 1, expect SEMI"},
        {"for (0x1 in o) x;", "syntax error at char 5 on line 1, expect IDENTIFIER"},
        {"x = (a)'s';", "syntax error at char 4 on line 1, unexpected token ("},
        {"{} !x;", "syntax error at char 0 on line 1, unexpected token {"},
        {"try {}", "syntax error at char 6 on line 1, unexpected token "},
        {"f()", "syntax error at char 3 on line 1, unexpected token "},
    };
    for (const auto& [source, expected] : cases) {
        const std::vector<std::string> errors = errorsOf(parse(source));
        // The assertion has to stop the test here, since `front()` of an empty vector is
        // undefined.
        ASSERT_FALSE(errors.empty()) << source;
        EXPECT_EQ(errors.front(), expected) << source;
    }
}

TEST(Parser, RecoversAndGoesOn) {
    const CompiledScript parsed = parse("x = {a: 1 b}; function f() { y = ; z; } w;");

    // Char 10 is the `b` after the value 1, and char 33 is the semicolon where the value of `y`
    // should stand.
    EXPECT_THAT(errorsOf(parsed), ElementsAre("syntax error at char 10 on line 1, expect RCURLY",
                                              "syntax error at char 33 on line 1, unexpected token ;"));
    // What was read before an error is kept: the object still has `a`, and `y` is assigned the
    // placeholder "_". Both `z`, in the same body, and `w`, after the function, are still parsed.
    EXPECT_EQ(shapeOf(*parsed.RootNode),
              "(_ (ASSIGNMENT x (OBJECT_LITERAL a 1)) fn:(BLOCK (ASSIGNMENT y _) z) w)");
}

TEST(Parser, EndsAtAStrayTokenWithAWarning) {
    const CompiledScript parsed = parse("a;\n } b;");

    EXPECT_THAT(errorsOf(parsed), IsEmpty());
    // Only `a` is in the tree, as nothing after the stray brace is read. The 52 is the number of
    // `TokenType::IDENTIFIER`, so this text changes when a token type is inserted before it.
    EXPECT_EQ(CompiledScript::Walk(parsed.RootNode, 1), "-- a<52> 1\n");
    ASSERT_EQ(parsed.Warnings.size(), 1);
    EXPECT_THAT(parsed.Warnings[0].message, StartsWith("no statement begins with '}' at char 1 on line 2"));
    // A source with only a comment has no root node at all, so a caller must check for null before
    // walking the tree.
    EXPECT_EQ(parse("// nothing").RootNode, nullptr);
}

TEST(Parser, RecordsWhatEachBodyDeclares) {
    const CompiledScript parsed = parse(
        " private function f(a, b) { if (a) { var v = 1; function g() {} } } var l = x => x, m = () => {};");

    // The two are `f` and `m`, in source order. `g` is not among them, because it is declared
    // inside `f`.
    ASSERT_EQ(parsed.DeclaredFunctions().size(), 2);  // not the lambda whose body is an expression
    EXPECT_TRUE(parsed.DeclaredFunctions()[1]->IsAnonymous);
    // These are `l` and `m`. The variable `v` belongs to the scope of `f`.
    EXPECT_EQ(parsed.DeclaredVariables().size(), 2);

    const FunctionInfo& f = *parsed.DeclaredFunctions()[0];
    EXPECT_THAT(f.Args, ElementsAre(u"a", u"b"));
    EXPECT_EQ(f.ScopeModifier, MemberScopeModifier::Private);
    // The source begins with a space so that the position is not 0. It points to `private`, where
    // the declaration starts, and not to `function` at char 9.
    EXPECT_EQ(f.Position.charIndex, 1);
    EXPECT_FALSE(f.IsInner);
    // `v` and `g` stand in the block of an `if`, yet they are recorded in the scope of `f`: such a
    // block has no scope of its own here.
    EXPECT_EQ(f.InnerScope->Variables.at(0)->Name, u"v");
    EXPECT_TRUE(f.InnerScope->Functions.at(0)->IsInner);
    EXPECT_EQ(f.InnerScope->Functions.at(0)->OuterScope, f.InnerScope);
}

// A body whose opening brace is missing opens no scope: it is left with the scope of the body closed before
// it, or with none, and its function is recorded all the same.
TEST(Parser, GivesABodyWithoutItsBraceTheScopeClosedBeforeIt) {
    const CompiledScript parsed = parse("function g() { function h() {} } function f() ; x;");

    EXPECT_THAT(errorsOf(parsed), ElementsAre("syntax error at char 46 on line 1, expect LCURLY"));
    ASSERT_EQ(parsed.DeclaredFunctions().size(), 2);
    const FunctionInfo& g = *parsed.DeclaredFunctions()[0];
    // Without this assertion, two null scopes would be equal and the next check would prove
    // nothing.
    ASSERT_NE(g.InnerScope, nullptr);
    // The body of `h` closes first and that of `g` after it, so the scope that `f` is left with is
    // that of `g`.
    EXPECT_EQ(parsed.DeclaredFunctions()[1]->InnerScope, g.InnerScope);
    EXPECT_EQ(shapeOf(*parsed.RootNode), "(_ fn:(BLOCK fn:BLOCK) fn:_ x)");

    const CompiledScript first = parse("function f() ; x;");
    ASSERT_EQ(first.DeclaredFunctions().size(), 1);
    EXPECT_EQ(first.DeclaredFunctions()[0]->InnerScope, nullptr);
}

TEST(Parser, GivesUpOnlyOnBitPatternsWiderThan32Bits) {
    // The message is part of what is checked, so the exception is caught by hand. 0x100000000 is 2
    // to the power of 32 and needs 33 bits.
    try {
        parse("x = 0x100000000;");
        ADD_FAILURE() << "a literal of 33 bits was read";
    } catch (const ParseAborted& aborted) {
        EXPECT_STREQ(aborted.what(), "The number at char 4 on line 1 is too large.");
    }
    // A 1 followed by 32 zeros makes 33 binary digits, one too many.
    EXPECT_THROW(parse("x = 0b1" + std::string(32, '0') + ";"), ParseAborted);
    // It is the value that counts, not the number of digits: 16 digits with leading zeros still
    // fit in 32 bits.
    EXPECT_EQ(shapeOf(*parse("0x00000000FFFFFFFF;").RootNode), "-1");

    // A decimal always has a value: the nearest double, which is infinity beyond the greatest one.
    const CompiledScript huge = parse(std::string(400, '9') + ";");
    // The root is a constant's wrapper, and the number itself is in its first child.
    EXPECT_EQ(std::get<double>(huge.RootNode->child(0).payload), std::numeric_limits<double>::infinity());
    // The value is 10 to the power of -401, far below the smallest double above zero, so the
    // nearest double is 0.
    EXPECT_EQ(shapeOf(*parse("0." + std::string(400, '0') + "1;").RootNode), "0");
}

}  // namespace
}  // namespace script
