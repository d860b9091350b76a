#include "script/host/proxies/www.h"

#include "script/host/proxies/conversions.h"
#include "services/web/www.h"

using namespace script;

namespace KELO_STUB {
namespace {

/// The body as text on status 200, else null. Posting sends the same GET: scenarios rely on it. Nothing of
/// the player's own machine or network is reached.
Value GetAsync(const NativeCall& call) {
    if (call.args.empty()) return {};
    return WWWHelper::GetForScript(toText(call.args[0]));
}

}  // namespace

const MemberTable& ProxyWWW::members() {
    using Member = MembersOf<ProxyWWW>;
    static const MemberTable table{
        Member::waitingMethod("GetAsync", [](ProxyWWW&, const NativeCall& call) { return GetAsync(call); }),
        Member::waitingMethod("PostAsync", [](ProxyWWW&, const NativeCall& call) { return GetAsync(call); }),
    };
    return table;
}

}  // namespace KELO_STUB
