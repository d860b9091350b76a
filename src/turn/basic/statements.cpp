/*
 * Executes statements straight from the token stream. Line runs the statements of one line, and
 * Statment chooses the action by the first word. IF skips tokens, while GOTO and NEXT move the
 * lexer to markers kept in the current frame. Leaving a function only sets a flag in a frame,
 * which runBody tests between lines.
 */
#include <iostream>
#include <stdexcept>

#include "base/format.h"
#include "base/strings.h"
#include "turn/basic/interpreter.h"

namespace SBASIC {

void SBasic::Line() {
    while (m_lastToken == Token::NewLine) GetNextToken();
    if (m_lastToken == Token::EndOfText || m_lastToken == Token::Enddef) {
        frame().exit = true;
        return;
    }

    // Serves error messages and is the place to which NEXT returns.
    m_lineMarker = m_lex.TokenMarker;
    // A colon joins statements, as in a = 1 : b = 2. After EXIT the rest of the line is not looked
    // at.
    for (Statment(); m_lastToken == Token::Colon && !frame().leftByExit; Statment()) {
        if (GetNextToken() != Token::EndOfText) continue;
        m_frames[m_runFrame].exit = true;
        return;
    }
    if (!frame().leftByExit && m_lastToken != Token::NewLine && m_lastToken != Token::EndOfText)
        Error(strFormat("Expect new line got {0}", m_lastToken));
}

void SBasic::Statment() {
    const Token keyword = m_lastToken;
    if (keyword == Token::Identifier) return namedStatement(takeName());
    GetNextToken();

    switch (keyword) {
        case Token::Print:
            if (!HasPrint) Error("Print command not allowed");
            return Log(Expr().ToString());
        case Token::Input: return input();
        case Token::Let: return assign(takeName());
        case Token::Goto: return jumpToLabel();
        case Token::If: return conditional();
        // Reached by running out of the THEN branch, since a failed condition resumes behind its
        // ELSE.
        case Token::Else: return skipBranch(false);
        case Token::For: return loopHead();
        case Token::Next: return loopStep();
        case Token::Assert:
            if (!Expr().isTrue()) Error("Assertion fault");
            return;
        // The scan has registered the definition already, so a run that meets it passes over it.
        case Token::Def:
            while (m_prevToken != Token::Enddef) GetNextToken();
            return;
        // END flags the frame that Exec pushed, EXIT the current one.
        case Token::End: m_frames[m_runFrame].exit = true; return;
        case Token::Exit: frame().exit = frame().leftByExit = true; return;
        case Token::EndIf:
        case Token::Enddef: return;
        default: Error(strFormat("Expect keyword got {0}", keyword));
    }
}

void SBasic::namedStatement(const std::string& name) {
    // Tested before the functions, because a function gives its result by assigning to its own
    // name.
    if (m_lastToken == Token::Equal) {
        assign(name);
    } else if (m_lastToken == Token::Colon) {
        // The first position of a label is kept. Nothing may follow the label on its line.
        if (!frame().labels.contains(name)) frame().labels.set(name, m_lex.TokenMarker);
        GetNextToken();
        Match(Token::NewLine);
    } else if (HasBasicFunction(name)) {
        CallBasicFunction(name);
    } else if (m_externalfuncs.contains(name)) {
        CallExternalFunction(name);
    } else if (!m_sysfuncs.contains(name)) {  // a built-in is not called, and the line fails at its bracket
        Error(strFormat("Expect keyword got {0}", Token::Identifier));
    }
}

void SBasic::assign(const std::string& name) {
    take(Token::Equal);
    SetVar(name, Expr());
}

void SBasic::input() {
    if (!HasInput) Error("Input command not allowed");
    for (;; GetNextToken()) {
        const std::string name = takeName();
        std::string line;
        std::getline(std::cin, line);
        const std::optional<double> number = Strings::parseDouble(line);
        frame().vars.set(name, number ? Value(*number) : Value(line));
        if (m_lastToken != Token::Comma) return;
    }
}

void SBasic::jumpToLabel() {
    Match(Token::Identifier);
    const std::string name = m_lex.Identifier;
    Table<std::string, Marker>& labels = frame().labels;
    // The search runs forward, so a label behind the GOTO is found only if this frame has already
    // run it or searched past it.
    while (!labels.contains(name)) {
        if (GetNextToken() == Token::EndOfText) Error("Cannot find label named " + name);
        const bool isLabel = m_prevToken == Token::Identifier && m_lastToken == Token::Colon;
        if (isLabel && !labels.contains(m_lex.Identifier)) labels.set(m_lex.Identifier, m_lex.TokenMarker);
    }
    m_lex.GoTo(labels.at(name));
    m_lex.GetToken();  // the colon
    // Lets Line accept the end of this line. The next read starts behind the label's colon.
    m_lastToken = Token::NewLine;
}

void SBasic::conditional() {
    const bool holds = Expr().isTrue();
    take(Token::Then);
    if (!holds) skipBranch(true);
}

// An inner IF raises the depth to 1, so its ELSE is ignored; its ENDIF brings the depth back to 0,
// and the next ELSE or ENDIF is the one that belongs here. A string is a single token, so words
// inside it do not count.
void SBasic::skipBranch(bool stopAtElse) {
    for (int depth = 0;; GetNextToken()) {
        if (m_lastToken == Token::If) ++depth;
        if (m_lastToken == Token::EndIf && depth-- == 0) break;
        if (m_lastToken == Token::Else && depth == 0 && stopAtElse) break;
    }
    GetNextToken();
}

// Runs again for each pass, as NEXT jumps back to the start of the line. The entry in loops marks
// later passes, which must not assign the start value again. FOR i = 1 TO 3 runs its body for 1, 2
// and 3 and ends when NEXT has made i 4. The limit is evaluated on each pass.
void SBasic::loopHead() {
    const std::string name = takeName();
    take(Token::Equal);
    const Value start = Expr();
    if (!frame().loops.contains(name)) SetVar(name, start);
    frame().loops.set(name, m_lineMarker);

    take(Token::To);
    const Value limit = Expr();
    if (!GetVar(name).BinOp(limit, Token::More).isTrue()) return;

    // Finds the NEXT by its variable, which steps over inner loops that use another one.
    while (m_prevToken != Token::Next || m_lastToken != Token::Identifier || m_lex.Identifier != name)
        GetNextToken();
    // Without this, the same FOR reached again would not assign its start value.
    frame().loops.erase(name);
    GetNextToken();
    Match(Token::NewLine);
}

void SBasic::loopStep() {
    Match(Token::Identifier);
    const std::string name = m_lex.Identifier;
    // Counts before jumping, because the loop head compares the new value with the limit.
    frame().vars.set(name, GetVar(name).BinOp(1.0, Token::Plus));
    try {
        jumpTo(frame().loops.at(name));
    } catch (const std::out_of_range& missing) {  // a NEXT of no loop, a script's error like any other
        // std::out_of_range is not a std::runtime_error, the type in which script errors are
        // reported.
        throw std::runtime_error(missing.what());
    }
}

}  // namespace SBASIC
