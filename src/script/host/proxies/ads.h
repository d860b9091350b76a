// The global "Ads" of scenario scripts: rewarded videos, whose reward is the script's business.
#pragma once

#include "script/runtime/machine.h"

namespace KELO_STUB {

class ProxyAds final : public script::ObjectValue {
public:
    static void RegObject(script::ScriptRunningMachine& srm);

    ProxyAds() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
