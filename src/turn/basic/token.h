// The tokens of the small BASIC dialect in which a scenario's events may be written.
#pragma once

#include <span>

#include "base/enum_names.h"

namespace SBASIC {

enum class Token {
    EndOfText = -1,  // "EOF" in messages
    Unknown,
    Identifier,
    Value,
    Print,
    If,
    EndIf,
    Then,
    Else,
    For,
    To,
    Next,
    Goto,
    Input,
    Let,
    Gosub,
    Return,
    Rem,
    End,
    Assert,
    NewLine,
    Colon,
    Semicolon,
    Comma,
    Plus,
    Minus,
    Slash,
    Asterisk,
    Caret,
    Equal,
    Less,
    More,
    NotEqual,
    LessEqual,
    MoreEqual,
    Or,
    And,
    Not,
    LParen,
    RParen,
    COMMENT,
    Def,
    Enddef,
    Exit,
};
std::span<const EnumName<Token>> enumNames(Token);

}  // namespace SBASIC
