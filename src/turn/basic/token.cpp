/*
 * Holds the names by which tokens appear in messages, each spelled like its enumerator except for
 * EOF.
 */
#include "turn/basic/token.h"

namespace SBASIC {

// The unnamed parameter only selects this overload by its type; its value is not used.
std::span<const EnumName<Token>> enumNames(Token) {
    using enum Token;
    // Static, so the returned span stays valid after the call. A new enumerator needs its own pair
    // here, which the compiler does not demand.
    static constexpr EnumName<Token> kNames[] = {
        {EndOfText, "EOF"},
        {Unknown, "Unknown"},
        {Identifier, "Identifier"},
        {Value, "Value"},
        {Print, "Print"},
        {If, "If"},
        {EndIf, "EndIf"},
        {Then, "Then"},
        {Else, "Else"},
        {For, "For"},
        {To, "To"},
        {Next, "Next"},
        {Goto, "Goto"},
        {Input, "Input"},
        {Let, "Let"},
        {Gosub, "Gosub"},
        {Return, "Return"},
        {Rem, "Rem"},
        {End, "End"},
        {Assert, "Assert"},
        {NewLine, "NewLine"},
        {Colon, "Colon"},
        {Semicolon, "Semicolon"},
        {Comma, "Comma"},
        {Plus, "Plus"},
        {Minus, "Minus"},
        {Slash, "Slash"},
        {Asterisk, "Asterisk"},
        {Caret, "Caret"},
        {Equal, "Equal"},
        {Less, "Less"},
        {More, "More"},
        {NotEqual, "NotEqual"},
        {LessEqual, "LessEqual"},
        {MoreEqual, "MoreEqual"},
        {Or, "Or"},
        {And, "And"},
        {Not, "Not"},
        {LParen, "LParen"},
        {RParen, "RParen"},
        {COMMENT, "COMMENT"},
        {Def, "Def"},
        {Enddef, "Enddef"},
        {Exit, "Exit"},
    };
    return kNames;
}

}  // namespace SBASIC
