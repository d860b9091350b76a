#include "script/host/proxies/ads.h"

#include "ports/adverts.h"
#include "script/host/ui/script_calls.h"

using namespace script;

namespace KELO_STUB {
namespace {

/// 0 when the video was watched to its end, 1 when the viewer left it, 2 when none could be shown.
int PlayRewardVideo() {
    if (!ports::adverts().isRvReady()) {
        scriptLog("ads isnot ready");
        return static_cast<int>(ADSHOW_RS::FAILD);
    }
    return static_cast<int>(ports::adverts().ShowRV());
}

}  // namespace

const MemberTable& ProxyAds::members() {
    using Member = MembersOf<ProxyAds>;
    static const MemberTable table{
        Member::property("isRewardVideoReady", [](ProxyAds&) { return ports::adverts().isRvReady(); }),
        Member::waitingMethod("PlayRewardVideo",
                              [](ProxyAds&, const NativeCall&) { return PlayRewardVideo(); }),
    };
    return table;
}

}  // namespace KELO_STUB
