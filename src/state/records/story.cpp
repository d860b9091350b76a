/*
 * Numbers the scenarios, borrows the title texts of MetaDataStory and hands rule records to the
 * heroes and cities of a realm.
 */
#include "state/records/story.h"

#include <atomic>

#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/story_index.h"

int DataStory::nextUid() {
    // Atomic, so that scenarios made on several threads at once still get different numbers, from
    // 1 up.
    static std::atomic<int> next = 1;
    return next++;
}

std::string DataStory::ToTitleString() const { return MetaDataStory(*this).ToTitleString(); }

std::string DataStory::ToTitleWithVersion() const { return MetaDataStory(*this).ToTitleStringWithVersion(); }

std::shared_ptr<HeroInfo> DataStory::findHeroInfo(int heroid) const { return herofix.valueOr(heroid); }

std::shared_ptr<GroupFix> DataStory::findGroupFix(int groupid) const { return groupfix.valueOr(groupid); }

void DataStory::lendRulesTo(Realm& realm) const {
    for (DataHero* hero : realm.heros) hero->heroinfo = findHeroInfo(hero->id);
    // Both pointers lead into this scenario's cityfix, so it must outlive their use.
    for (DataCity* city : realm.citys) city->buildingfix = city->cityinfo = cityfix.find(city->id);
}
