/*
 * Ties a game to its scenario and works out what the list of saves shows. SelfLink needs `story`
 * to be set and must run before map tiles are indexed, since the map takes its width from there.
 * The time counts read `story` unchecked too, whereas the master's name and face id come out empty
 * when the story, the acting force or its master is missing.
 */
#include "state/records/save.h"

#include <algorithm>

#include "base/translate.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/story.h"
#include "state/text/labels.h"

namespace {

constexpr int kCameoHome = 28;

std::shared_ptr<HeroInfo> curMasterInfo(const DataSave& save) {
    const DataHero* master = save.getCurMasterHero();
    if (!save.story || !master) return nullptr;
    // The scenario's own record wins; the patch is asked only for heroes it lacks.
    if (auto info = save.story->findHeroInfo(master->id)) return info;
    return save.storypacth ? save.storypacth->findHeroInfo(master->id) : nullptr;
}

}  // namespace

void DataSave::SelfLink() {
    story->lendRulesTo(*this);
    // Points into the story object, so a game given another story has to be linked again.
    map.mapinfo = &story->mapinfo;
    // Without a stored digest there is nothing to compare, and no mismatch is reported.
    md5mismatch = story->info.custory && !storymd5.empty() && story->md5 != storymd5;

    DataHero* cameo = heros.find(CONST::HERO::ID_QELVOR);
    if (cameo && cameo->sheshiid == CONST::SHESHI::ID_INVALID) cameo->sheshiid = kCameoHome;
}

int DataSave::monthGone() const {
    // From month 11 of one year to month 2 of the next: 12 + 2 - 11 = 3.
    return (setting.year - story->info.syear) * kMonthsPerYear + setting.month - story->info.smonth;
}

// With 3 months gone, a start in xun 2 and a present xun of 0: 9 + 0 - 2 = 7 turns.
int DataSave::TurnGone() const { return monthGone() * kXunsPerMonth + setting.xun - story->info.sxun; }

DataHero* DataSave::getCurMasterHero() const {
    // The queue is empty when no force is left to act; the result is then null.
    const DataGroup* acting = setting.que.empty() ? nullptr : groups.find(setting.que.front());
    return acting ? heros.find(acting->masterid) : nullptr;
}

std::string DataSave::getCurMasterNameForSaveSlot() const {
    const auto info = curMasterInfo(*this);
    return info ? info->Name() : "";
}

std::string DataSave::getMasterFaceId() const {
    const auto info = curMasterInfo(*this);
    return info ? info->faceid : "";
}

int DataSave::getPlayerNumber() const {
    return static_cast<int>(std::ranges::count_if(groups, &DataGroup::isplayer));
}

std::string DataSave::toTitleString() const {
    return Translate::StrFormat("COMMON.SAVECELLTITLE", setting.year, setting.month,
                                ui_helper::xun2str(setting.xun), getCurMasterNameForSaveSlot());
}
