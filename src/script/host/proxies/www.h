// The global "WWW" of scenario scripts: plain web requests, which the script waits on.
#pragma once

#include "script/runtime/machine.h"

namespace KELO_STUB {

class ProxyWWW final : public script::ObjectValue {
public:
    static void RegObject(script::ScriptRunningMachine& srm);

    ProxyWWW() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
