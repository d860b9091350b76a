/*
 * Manages the player's own heroes, the downloaded ones of other players, and those created during
 * a game. Heroes of the last two kinds enter the game through addHeroToGame, which makes the
 * game's record, the patch and the story share one HeroInfo. Linking is a later step, because a
 * hero's relatives may still have to be added.
 */
#include "setup/custom_heroes.h"

#include "base/json_fields.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/random.h"
#include "setup/linking/link_records.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/storage/side_files.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"
#include "state/store/library.h"

using namespace CONST;

namespace Datacenter {
namespace {

constexpr int kYearsOfArrival = 15;
constexpr int kPlayerHeroLifespan = 100;

// A stored player hero's year of appearance is his age at that time.
void setDates(HeroInfo& info) {
    // Has to be read before the next line overwrites it. With an age of 20, a start in 190 and a
    // draw of 5, he appears in 195, was born in 175 and dies in 275.
    const int age = info.ayear;
    info.ayear = curGame->story->info.syear + Rng::rules().range(0, kYearsOfArrival);
    // Any whole number may be typed as the age.
    info.byear = toInt(std::int64_t{info.ayear} - age);
    // Summed in 64 bits, like the year of birth, so that an extreme age cannot overflow int in the
    // addition.
    info.dyear = toInt(std::int64_t{info.byear} + kPlayerHeroLifespan);
}

// `cities` must not be empty, which AppendPlayerHeros makes sure of. The hero is cloned because
// setDates replaces the age by a year: done on the stored record, the next game would take that
// year for an age.
DataHero& addPlayerHero(const DataHero& stored, const std::vector<DataSheshi*>& cities) {
    DataHero& hero = addHeroToGame(*curGame, CloneHero(stored));
    hero.state = HEROSTATE::ZAIYE;
    hero.groupid = hero.subgroupid = 0;
    setHeroCurInSheshi(hero, DataHelper::randomOneInList(cities)->id);
    setDates(*hero.heroinfo);
    if (Platform::inEditor()) {
        Log::info("playerhero:append hero:{0} sheshi:{1} ayear:{2}", hero.DebugName(), hero.sheshiid,
                  hero.Ayear());
    }
    return hero;
}

}  // namespace

// The id is not reserved: two drafts made before either is added get the same one. The loop stops
// at CUSTOM_HERO_ID_TO without testing it.
int genCustomHeroId() {
    int id = HERO::CUSTOM_HERO_ID_FROM;
    while (id < HERO::CUSTOM_HERO_ID_TO && customheros.herofixs.contains(id)) ++id;
    return id;
}

bool isCustomHeroFull() {
    // Both ends of the range are usable, so it holds one id more than the difference. With ids 1
    // to 3, the difference is 2 and three heroes make it full.
    return countOf(customheros.herofixs) > HERO::CUSTOM_HERO_ID_TO - HERO::CUSTOM_HERO_ID_FROM;
}

DataHero newCustomHero() {
    DataHero hero;
    hero.MakeCustomHero(genCustomHeroId());
    return hero;
}

// The copied record is given a new HeroInfo, so edits to the copy do not reach the original. The
// hero must have a HeroInfo, since it is dereferenced.
DataHero CloneHero(const DataHero& hero) {
    DataHero copy = copySaved(hero);
    copy.heroinfo = std::make_shared<HeroInfo>(*hero.heroinfo);
    return copy;
}

void addCustonHero(DataHero hero) {
    const int id = hero.id;
    // The inner add runs first, so a taken id throws before herofixs is changed. Both tables then
    // share one HeroInfo.
    customheros.herofixs.set(id, customheros.heros.add(id, std::move(hero)).heroinfo);
}

void replaceCustomHero(DataHero hero) {
    DataHero* old = getCustomHero(hero.id);
    if (!old) return addCustonHero(std::move(hero));
    // Must come before the move below, which takes heroinfo out of the draft. The record itself is
    // overwritten in place, so pointers to it stay valid.
    customheros.herofixs.set(hero.id, hero.heroinfo);
    *old = std::move(hero);
}

void delCustomHero(int id) {
    customheros.herofixs.erase(id);
    customheros.heros.remove(id);
    // Runs after the removal, so only the remaining heroes are visited.
    for (const DataHero* hero : customheros.heros) {
        HeroInfo& info = *hero->heroinfo;
        for (int* tie : {&info.faid, &info.moid, &info.followid}) {
            if (*tie == id) *tie = HERO::ID_INVALID;
        }
    }
}

void saveCustomHero() {
    Log::info("save customheros");
    GameDB::saveCustomHeros(customheros);
}

DataHero* getCustomHero(int id) { return customheros.heros.find(id); }

HeroList getCustomHeros(const Filter<DataHero>& filter) {
    return filtered(customheros.heros.list(), [&](DataHero* hero) { return !filter || filter(*hero); });
}

// The search goes on from where the last one stopped while no id below that can have been freed: taking a
// record out makes the tables smaller, and a load or a new patch brings other tables.
int genInternalHeroId() {
    // Finds the lowest free id from the cursor on, looking in both the story and its patch. With
    // 60 entries at the last call and 61 now, it goes on from the id given then; with 59 it starts
    // again from the beginning.
    const DataStory& story = *curGame->story;
    const DataStory* patch = curGame->storypacth.get();
    const std::size_t entries = story.herofix.size() + (patch ? patch->herofix.size() : 0);
    HeroIdCursor& cursor = curGame->m_hero_ids;
    // The cursor holds weak pointers: once the old story is gone, lock gives null, which differs
    // from the current one and restarts the search. Without a patch, both sides are null and
    // equal.
    if (cursor.story.lock() != curGame->story || cursor.patch.lock() != curGame->storypacth ||
        entries < cursor.entries)
        cursor = {
            .story = curGame->story, .patch = curGame->storypacth, .from = HERO::CUSTOM_STORY_HERO_ID_FROM};
    int id = cursor.from;
    while (story.herofix.contains(id) || (patch && patch->herofix.contains(id))) ++id;
    cursor.entries = entries;
    // The cursor stays on the id given out, not past it, so a second call gives the same id until
    // a hero has taken it.
    cursor.from = id;
    return id;
}

DataHero& newInternalHero() {
    DataHero hero;
    hero.MakeCustomHero(genInternalHeroId());
    DataHero& born = addHeroToGame(*curGame, std::move(hero));
    return born;
}

DataHero& addHeroToGame(DataSave& game, DataHero hero) {
    const int id = hero.id;
    // Comes first, so that a taken id throws before the patch or the story is changed.
    DataHero& added = game.heros.add(id, std::move(hero));
    PrepareStoryPatch(game).herofix.set(id, added.heroinfo);
    game.story->herofix.set(id, added.heroinfo);
    return added;
}

void AppendPlayerHeros() {
    const auto cities = getSheshis([](const DataSheshi& sheshi) { return sheshi.type == SHESHITYPE::CITY; });
    if (!playerheros || cities.empty()) return;

    HeroList arrivals;
    for (const DataHero* stored : playerheros->heros) {
        // A stored hero whose id is not positive or already in use is logged and left out, and the
        // others still arrive.
        if (stored->id > 0 && !getHero(stored->id)) arrivals.push_back(&addPlayerHero(*stored, cities));
        else Log::warning("playerhero:the id {0} is not free", stored->id);
    }
    for (DataHero* hero : arrivals) {  // only now, since they may be each other's kin
        linkHero(*hero);
        enrolAtHome(*hero);
    }
}

void removePlayerHeros() {
    GameDB::DeletePlayerHeros();
    // With the pointer empty, AppendPlayerHeros has nothing to add and returns at once.
    playerheros.reset();
}

}  // namespace Datacenter
