// The global "Control" of scenario scripts: the scenario's sounds and music, leaving the scenario, and
// waiting.
#pragma once

#include "script/runtime/machine.h"

namespace KELO_STUB {

class ProxyControl final : public script::ObjectValue {
public:
    static void RegObject(script::ScriptRunningMachine& srm);

    ProxyControl() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
