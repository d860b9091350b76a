// The BASIC interpreter. A script is a set of DEF blocks; it runs straight from its tokens, without a tree.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/table.h"
#include "turn/basic/lexer.h"

namespace SBASIC {

using Arguments = std::vector<Value>;
using BasicFunction = std::function<Value(const Arguments&)>;
/// Unlike a built-in it may wait, and may be called as a statement.
using ExternalFunction = BasicFunction;

/// A host object whose integer attributes a script reaches by a dotted path, which is passed whole.
class ObjectAgent {
public:
    virtual ~ObjectAgent() = default;
    virtual int GetValue(const std::string& uri) = 0;
    virtual void SetValue(const std::string& uri, int val) = 0;
};

/// Every error is a std::runtime_error that ends the run. So does a run that takes too long or nests too
/// deeply.
class SBasic {
public:
    explicit SBasic(std::string_view input, std::function<void(const std::string&)> log = {});

    /// Runs one of the script's functions. The first run's variables are global to all later ones.
    void Exec(const std::string& functionName);
    bool HasBasicFunction(std::string_view name) const { return m_userfuncs.contains(name); }

    void RegisterFunction(const std::string& name, BasicFunction function);
    void RegisterExternalFunction(const std::string& name, ExternalFunction function);
    void RegisterObject(const std::string& name, std::shared_ptr<ObjectAgent> object);

    Value GetVar(const std::string& name) const;
    void SetVar(const std::string& name, const Value& value);
    void Log(const std::string& message) const;

    bool HasPrint = true;
    bool HasInput = true;
    std::function<void(const std::string&)> logCallback;  // also takes what PRINT writes

private:
    struct StatckFrame {
        Table<std::string, Value> vars;
        Table<std::string, Marker> labels;  // each at its colon
        Table<std::string, Marker> loops;   // each at the start of its FOR line
        bool exit = false;
        bool leftByExit = false;
    };
    struct FunctionEntry {
        Marker entryMark;
        std::vector<std::string> argNames;
    };

    // Tokens and errors (interpreter.cpp).
    Token GetNextToken();
    void Match(Token token) const;
    void take(Token token);
    std::string takeName();
    void jumpTo(Marker marker);
    [[noreturn]] void Error(const std::string& text) const;
    void ScanUserFuntions();
    void runBody(Marker entry);
    std::shared_ptr<ObjectAgent> objectOf(std::string_view path) const;
    StatckFrame& frame() { return m_frames.back(); }

    // Statements (statements.cpp).
    void Line();
    void Statment();
    void namedStatement(const std::string& name);
    void assign(const std::string& name);
    void input();
    void jumpToLabel();
    void conditional();
    void skipBranch(bool stopAtElse);
    void loopHead();
    void loopStep();

    // Expressions (expressions.cpp).
    Value Expr(int minPrecedence = 0);
    Value Primary();
    Value namedValue(const std::string& name);
    void readArguments(const std::function<void(Value)>& accept);
    Value CallBasicFunction(const std::string& name);
    Value CallExternalFunction(const std::string& name);

    Lexer m_lex;
    Token m_prevToken = Token::Unknown;
    Token m_lastToken = Token::Unknown;
    Marker m_lineMarker;
    std::deque<StatckFrame> m_frames;  // the first is global
    std::size_t m_runFrame = 0;
    int m_tokensRead = 0;
    int m_nesting = 0;

    Table<std::string, BasicFunction> m_sysfuncs;
    Table<std::string, ExternalFunction> m_externalfuncs;
    Table<std::string, FunctionEntry> m_userfuncs;
    Table<std::string, std::shared_ptr<ObjectAgent>> m_objects;
};

}  // namespace SBASIC
