// The global "Ads" of scenario scripts: rewarded videos, whose reward is the script's business.
#pragma once

#include "script/runtime/values/member_table.h"
#include "script/runtime/values/object.h"

namespace KELO_STUB {

class ProxyAds final : public script::ObjectValue {
public:
    ProxyAds() : ObjectValue(members()) {}
    static const script::MemberTable& members();
};

}  // namespace KELO_STUB
