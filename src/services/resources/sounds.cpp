#include "services/resources/sounds.h"

#include "services/resources/caches.h"
#include "services/resources/outside_data.h"
#include "services/resources/res_helper.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "state/store/scenario_resources.h"

using engine::AudioClipPtr;

namespace Datacenter {
namespace {

AudioClipPtr decode(std::string_view name, const std::string& data) {
    return OutsideData::decodeOrWarn(name, [&] { return ResHelper::loadAsAudioClip(data); });
}

AudioClipPtr loadBgm(BGM bgm) {
    if (const BgmInfo* own = curGame ? curGame->story->patch.bgm.find(bgm) : nullptr) {
        Log::warning(toText(bgm));
        if (const Res* res = getResByRef(own->data, ResType::AUDIO)) return decode(res->filename, res->data);
    }
    for (const auto& pack : res_pack_list) {
        if (const BgmInfo* packed = pack->bgm.find(bgm)) return decode(toText(bgm), packed->data);
    }
    return nullptr;
}

}  // namespace

AudioClipPtr getAudioClip(const std::string& reference) {
    return resourceCaches().sounds.get(reference, [&] {
        const Res* res = getResByRef(reference, ResType::AUDIO);
        return res ? decode(res->filename, res->data) : nullptr;
    });
}

AudioClipPtr getBgm(BGM bgm) {
    return resourceCaches().music.get(bgm, [bgm] { return loadBgm(bgm); });
}

}  // namespace Datacenter
