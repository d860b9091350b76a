// The global "Control" of scenario scripts: the scenario's sounds and music, leaving the scenario, and
// waiting.
#pragma once

#include "script/runtime/values/member_table.h"
#include "script/runtime/values/object.h"

namespace KELO_STUB {

class ProxyControl final : public script::ObjectValue {
public:
    ProxyControl() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
