// What a BASIC script can call: the functions that it always has, and the bindings that a host may add.
#pragma once

#include "turn/basic/interpreter.h"

namespace SBASIC {

namespace BuiltIns {

/// str, num, abs, min, max, not, rnd, rndF and rndI.
void InstallAll(SBasic& interpreter);

}  // namespace BuiltIns

/// The running game, to be read only: "<name>.env.year", "<name>.env.month" and
/// "<name>.heros.<id>.<attribute>".
class BasicGameBridge final : public ObjectAgent {
public:
    int GetValue(const std::string& uri) override;
    void SetValue(const std::string& uri, int val) override;
};

namespace FunctionAgent {

/// The shape of an external function: waits a frame and gives 0.
Value AsyncTestFun(const Arguments& args);

}  // namespace FunctionAgent

}  // namespace SBASIC
