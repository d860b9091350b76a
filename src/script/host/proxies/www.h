// The global "WWW" of scenario scripts: plain web requests, which the script waits on.
#pragma once

#include "script/runtime/values/member_table.h"
#include "script/runtime/values/object.h"

namespace KELO_STUB {

class ProxyWWW final : public script::ObjectValue {
public:
    ProxyWWW() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
