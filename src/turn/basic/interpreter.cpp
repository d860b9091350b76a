/*
 * Loads a script, runs its functions and holds the token handling on which expressions and
 * statements build. The constructor installs the built-ins, scans the text once for DEF blocks and
 * rewinds. Exec then pushes a frame and executes lines from the function's entry mark until that
 * frame is flagged as left. The lexer's position and m_lastToken belong together, so a jump has to
 * reset both.
 */
#include "turn/basic/interpreter.h"

#include "base/format.h"
#include "base/numeric.h"
#include "base/scoped.h"
#include "turn/basic/built_ins.h"

namespace SBASIC {
namespace {

// Counted per Exec. A jump back reads its tokens anew, so an endless loop reaches the limit too.
constexpr int kMostTokensInARun = 2'000'000;

}  // namespace

SBasic::SBasic(std::string_view input, std::function<void(const std::string&)> log)
    : logCallback(std::move(log)), m_lex(input) {
    BuiltIns::InstallAll(*this);
    ScanUserFuntions();
    m_lex.Reset();
}

void SBasic::Exec(const std::string& functionName) {
    const FunctionEntry* function = m_userfuncs.find(functionName);
    if (!function) throw std::runtime_error("undefined function:" + functionName);

    m_tokensRead = 0;
    // The first run gets frame 0, which outlives it. If the host called SetVar earlier, frame 0
    // exists already and that run's variables go into frame 1, which is dropped.
    m_runFrame = m_frames.size();
    m_frames.emplace_back();
    const Finally keepOnlyGlobals([this] { m_frames.resize(1); });
    runBody(function->entryMark);
}

void SBasic::RegisterFunction(const std::string& name, BasicFunction function) {
    m_sysfuncs.set(name, std::move(function));
}

void SBasic::RegisterExternalFunction(const std::string& name, ExternalFunction function) {
    Log("registere externalfunc " + name);
    m_externalfuncs.set(name, std::move(function));
}

void SBasic::RegisterObject(const std::string& name, std::shared_ptr<ObjectAgent> object) {
    m_objects.set(name, std::move(object));
}

// Looks only into the innermost frame, which between runs is the global one.
Value SBasic::GetVar(const std::string& name) const {
    const Value* value = m_frames.empty() ? nullptr : m_frames.back().vars.find(name);
    if (!value) throw std::runtime_error("Variable with name " + name + " does not exist.");
    return *value;
}

// An object's name wins over a variable. Otherwise only the innermost frame is written, so a
// function that assigns to a global's name gets a local of its own.
void SBasic::SetVar(const std::string& name, const Value& value) {
    if (const auto object = objectOf(name)) return object->SetValue(name, toInt(value.Real));
    if (m_frames.empty()) m_frames.emplace_back();
    frame().vars.set(name, value);
}

void SBasic::Log(const std::string& message) const {
    if (logCallback) logCallback(message);
}

Token SBasic::GetNextToken() {
    if (++m_tokensRead > kMostTokensInARun) Error("The script runs too long");
    m_prevToken = std::exchange(m_lastToken, m_lex.GetToken());
    // One end of text is an ordinary token, a second in a row is an error. This ends the loops
    // that skip ahead to an ENDIF, NEXT or ENDDEF.
    if (m_prevToken == Token::EndOfText && m_lastToken == Token::EndOfText) Error("Unexpected end of file");
    return m_lastToken;
}

void SBasic::Match(Token token) const {
    if (m_lastToken != token) Error(strFormat("Expect {0} got {1}", token, m_lastToken));
}

void SBasic::take(Token token) {
    Match(token);
    GetNextToken();
}

std::string SBasic::takeName() {
    // Copied first, because take reads on and may overwrite Identifier.
    std::string name = m_lex.Identifier;
    take(Token::Identifier);
    return name;
}

void SBasic::jumpTo(Marker marker) {
    m_lex.GoTo(marker);
    // The old lookahead belongs to the place left behind. Line skips a NewLine, so its next read
    // gives the token at the marker.
    m_lastToken = Token::NewLine;
}

void SBasic::Error(const std::string& text) const {
    throw std::runtime_error(
        strFormat("{0} at line {1}: {2}", text, m_lineMarker.Line, m_lex.GetLine(m_lineMarker)));
}

// For DEF add(a, b) this stores a and b, and as entry mark the token after the closing bracket.
// Commas are merely passed over.
void SBasic::ScanUserFuntions() {
    for (GetNextToken(); m_lastToken != Token::EndOfText;) {
        GetNextToken();
        if (m_prevToken != Token::Def) continue;

        const std::string name = takeName();
        Match(Token::LParen);
        FunctionEntry function;
        while (GetNextToken() != Token::RParen)
            if (m_lastToken == Token::Identifier) function.argNames.push_back(m_lex.Identifier);
        GetNextToken();
        function.entryMark = m_lex.TokenMarker;

        if (HasBasicFunction(name)) throw std::runtime_error("duplicate of function name " + name);
        Log("registere basicfunc " + name + " at " + function.entryMark.ToString());
        m_userfuncs.set(name, std::move(function));
    }
}

void SBasic::runBody(Marker entry) {
    jumpTo(entry);
    while (!frame().exit) Line();
}

std::shared_ptr<ObjectAgent> SBasic::objectOf(std::string_view path) const {
    return m_objects.valueOr(path.substr(0, path.find('.')));
}

}  // namespace SBASIC
