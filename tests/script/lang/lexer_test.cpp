#include "script/lang/lexer.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/unicode.h"

namespace script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<Token> tokensOf(KeloScriptLexer& lexer) {
    std::vector<Token> tokens;
    for (Token token = lexer.next(); token.type != TokenType::END_OF_INPUT; token = lexer.next())
        tokens.push_back(token);
    return tokens;
}

/// The tokens' texts between bars; a name is marked with a leading "@".
std::string cut(std::u16string_view source, Dialect dialect = Dialect::Script) {
    KeloScriptLexer lexer(source, dialect);
    std::string texts;
    for (const Token& token : tokensOf(lexer)) {
        if (!texts.empty()) texts += '|';
        texts += (token.type == TokenType::IDENTIFIER ? "@" : "") + Unicode::toUtf8(token.text);
    }
    return texts;
}

TEST(Lexer, TakesTheLongestToken) {
    EXPECT_EQ(cut(u"a==>b =>= <<= <</ a---b !== &&="), "@a|==|>|@b|=>|=|<<=|<<|/|@a|--|-|@b|!==|&&|=");
    EXPECT_EQ(cut(u"instanceof instanceofx NaNa If in1 in$x a$b"),
              "instanceof|@instanceofx|@NaNa|@If|@in1|in|@$x|@a|@$b");
    EXPECT_EQ(cut(u"1.5.3 a.5 0x1g 0X1 0b101"), "1.5|.3|@a|.5|0x1|@g|0|@X1|0b101");
    EXPECT_EQ(cut(u"/**/ a /* b /* c */ d */ // e\r\nf"), "@a|@d|*|/|@f");
    EXPECT_EQ(cut(u"'a\"\nb' \"c\\\""), "'a\"\nb'|\"c\\\"");
}

// A backslash is an ordinary character of a text: the next quote of the kind closes it, in a script as in
// stored data, and what is left of the line may open a text that is never closed.
TEST(Lexer, EndsATextAtItsNextQuote) {
    for (const Dialect dialect : {Dialect::Script, Dialect::Json}) {
        EXPECT_EQ(cut(u"'it\\'s'", dialect), "'it\\'|@s") << static_cast<int>(dialect);
        EXPECT_EQ(cut(u"\"C:\\\" d '\\\"' \"\\\\\"", dialect), "\"C:\\\"|@d|'\\\"'|\"\\\\\"");
    }
}

TEST(Lexer, DropsWhatFormsNoToken) {
    EXPECT_EQ(cut(u"a # \u5218 b"), "@a|@b");
    EXPECT_EQ(cut(u"1.toString()"), "@oString|(|)");
    EXPECT_EQ(cut(u"0b2 x 0x"), "@x");
    EXPECT_EQ(cut(u"a\r b"), "@a|@b");
    EXPECT_EQ(cut(u"a \rb"), "@a|@b");  // only the carriage return is skipped
}

// What is skipped is told in the log, not among the warnings of the text.
TEST(Lexer, ToldInTheLogWhatItSkips) {
    const Log::Capture log;
    EXPECT_EQ(cut(u"a #\n@ 0xg \r b"), "@a|@b");
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("'#' at char 2 on line 1"), HasSubstr("'@' at char 0 on line 2"),
                            HasSubstr("'g' at char 4 on line 2"), HasSubstr("U+000D at char 6 on line 2")));

    KeloScriptLexer lexer(u"#");
    tokensOf(lexer);
    EXPECT_THAT(lexer.warnings(), IsEmpty());
}

// A text of nothing but stray characters tells only the first of them one by one.
TEST(Lexer, ToldOnlyTheFirstSkipsOfAText) {
    const Log::Capture log;
    EXPECT_EQ(cut(std::u16string(500, u'#') + u" x"), "@x");
    ASSERT_EQ(log.warnings.size(), 21u);
    EXPECT_THAT(log.warnings.back(), HasSubstr("480 more"));
}

TEST(Lexer, ReadsExponentsOnlyInStoredData) {
    EXPECT_EQ(cut(u"5E-05"), "5|@E|-|05");
    EXPECT_EQ(cut(u"5E-05 1.5E+20 2E", Dialect::Json), "5E-05|1.5E+20|2|@E");
}

TEST(Lexer, CountsPositionsAndWarnsOfAnUnclosedString) {
    KeloScriptLexer lexer(u"'a\nb' c\r\n  'it\\'s'; d");
    const std::vector<Token> tokens = tokensOf(lexer);

    ASSERT_EQ(tokens.size(), 4);
    EXPECT_THAT(tokens[1].position, testing::FieldsAre(2, 3));
    EXPECT_THAT(tokens[3].position, testing::FieldsAre(3, 7));
    ASSERT_EQ(lexer.warnings().size(), 1);
    EXPECT_THAT(lexer.warnings()[0].message, testing::StartsWith("unclosed string at char 8 on line 3"));
}

TEST(TokenNames, LineUpWithTheTypes) {
    EXPECT_EQ(static_cast<int>(TokenType::IDENTIFIER), 52);
    EXPECT_EQ(tokenName(TokenType::SEMI), "SEMI");
    EXPECT_EQ(tokenName(TokenType::KW_NEW), "'new'");
    EXPECT_EQ(tokenName(TokenType::TILDE), "'~'");
}

}  // namespace
}  // namespace script
