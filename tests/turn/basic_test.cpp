/*
 * Runs short scripts in the SBASIC interpreter and compares what they print with what is expected.
 * outputOf() wraps a script in main(), runs it as a task and gathers the printed lines into one
 * string, with the text of a runtime error as the last of them. The same helper therefore serves
 * working scripts, functions and failing scripts alike. Each call builds its own interpreter, so
 * no variable carries over from one case to the next.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "base/tasks.h"
#include "turn/basic/built_ins.h"

using namespace SBASIC;

namespace {

/// What main() prints, separated by blanks, and then the error if there is one. "/" between blanks ends a
/// line.
std::string outputOf(const std::string& body, const std::string& functions = "") {
    std::vector<std::string> printed;
    try {
        SBasic basic(Strings::replaceAll("DEF main() / " + body + " / ENDDEF / " + functions, " / ", "\n"));
        // This is what makes INPUT fail with "Input command not allowed".
        basic.HasInput = false;
        basic.RegisterExternalFunction("pause", FunctionAgent::AsyncTestFun);
        basic.logCallback = [&](const std::string& line) {
            // The callback also receives lines of the interpreter's own. The filter goes by their
            // form, so a script's output that ends in "]" or starts with "call " would be dropped
            // too.
            if (!line.ends_with(']') && !line.starts_with("call ")) printed.push_back(line);
        };
        tasks::run([&] { basic.Exec("main"); });
    } catch (const std::runtime_error& error) {
        printed.push_back(error.what());
    }
    return Strings::join(printed, " ");
}

TEST(Basic, RunsItsStatementsAndExpressions) {
    // Some results hang on details: 2 ^ 3 ^ 2 groups from the right into 2 ^ 9 = 512, but the
    // minus of -2 ^ 2 binds first and gives 4. A finished loop leaves i one past its end. NEXT
    // goes back to the beginning of FOR's line, so x grows once at first and once at each of three
    // NEXTs, to 4.
    const std::pair<const char*, const char*> cases[] = {
        {"x = 2 + 3 * 4 : print x", "14"},
        {"PRINT 8 - 3 - 2 / PRINT (8 - 3) - 2 / PRINT -2 ^ 2 / PRINT 7/2", "7 3 4 3.5"},
        {R"(PRINT 1 + "2" / PRINT "2" = 2 / PRINT "a\"\qb" / PRINT num("12") + min(3, 1, 0))",
         "12 1 a\"b 13"},
        {"REM one / ' two / # three / LET 兵.数 = rndI(1, 2) / PRINT 兵.数", "1"},
        {R"(IF "0" THEN / IF 1 THEN / PRINT 1 / ELSE / PRINT 2 / ENDIF / ELSE / PRINT 3 / ENDIF)", "3"},
        {"IF 1 THEN / PRINT 1 / ELSE / PRINT 2 / ENDIF", "1"},
        {"FOR i = 1 TO 3 / PRINT i / NEXT i / FOR j = 5 TO 1 / PRINT j / NEXT j / PRINT i", "1 2 3 4"},
        {"n = 0 / GOTO on / PRINT 9 / on: / n = n + 1 / IF n < 3 THEN / GOTO on / ENDIF / PRINT n", "3"},
        {"pause() : PRINT pause(1) / END / PRINT 2", "0"},
        {"PRINT 10 - 2 * 3 - 1 / PRINT 2 ^ 3 ^ 2 / PRINT 0 OR 0 / PRINT 2 AND -1 / PRINT NOT 0 = 1",
         "5 512 0 1 1"},
        {"x = 0 / x = x + 1 : FOR i = 1 TO 3 / NEXT i / PRINT x", "4"},
        {"str = 5 / PRINT str + 1", "6"},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(outputOf(body), expected) << body;
}

TEST(Basic, FunctionsReturnWhatTheyAssignToTheirName) {
    const std::string functions =
        "DEF add(a, b) / add = a + b / EXIT : PRINT 9 / ENDDEF / DEF none() / ENDDEF";
    // (4 + 2) * 2 = 12: EXIT leaves add() before its PRINT 9, and a function that assigns nothing
    // counts as 0 in a sum.
    EXPECT_EQ(outputOf("x = 4 / PRINT add(x, 2) * 2 + none()", functions), "12");
    EXPECT_EQ(outputOf("FOR i = add(0, 1) TO 2 / PRINT i / NEXT i", functions), "1 2");
    EXPECT_THAT(outputOf("add(1, 2, 3)", functions), testing::HasSubstr("Too many arguments"));
    // The arguments of a call see the parameters and the globals, not the caller's own variables.
    const std::string nested = "DEF outer() / y = 3 / outer = add(y, 1) / ENDDEF / " + functions;
    EXPECT_THAT(outputOf("PRINT outer()", nested), testing::HasSubstr("Undeclared variable y"));
    // 5 + 1 = 6 and not 3 + 1 = 4: what main() assigns is global, while the y of outer() stays its
    // own.
    EXPECT_EQ(outputOf("y = 5 / PRINT outer()", nested), "6");
}

TEST(Basic, ErrorsEndTheRunAndNoScriptRunsForEver) {
    const std::pair<std::string, const char*> cases[] = {
        {"GOTO nowhere", "Cannot find label named nowhere at line 2: GOTO nowhere"},
        {"x = 1 ' note / y = 2", "Expect new line got Identifier at line 2"},
        {"GOSUB x", "Expect keyword got Gosub"},
        {"NEXT i", "Variable with name i does not exist."},
        {"i = 1 / NEXT i", "the table has no such key"},  // a loop that was never begun
        {"str(1)", "Expect new line got LParen"},
        {"IF 0 THEN", "Unexpected end of file"},
        {"PRINT 1.5.2", "ERROR while parsing number"},
        {R"(PRINT "a" * 2)", "Cannot do binop on strings(except +)."},
        {"ASSERT 0", "Assertion fault"},
        {"INPUT x", "Input command not allowed"},
        {"DEF main()", "duplicate of function name main"},
        {"again: / GOTO again", "runs too long"},
        {"main()", "nests too deeply"},
        {"PRINT " + std::string(100'000, '('), "nests too deeply"},
        {R"(s = "x" / again: / s = s + s / GOTO again)", "too long"},
    };
    // The expected text must begin early enough to lie within the first 200 characters. The cut
    // keeps a failure readable when the output is huge.
    for (const auto& [body, message] : cases)
        EXPECT_THAT(outputOf(body).substr(0, 200), testing::HasSubstr(message));
}

}  // namespace
