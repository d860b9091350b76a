// The links of heroes, and of their items, armies and tasks.
#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "rules/formulas/army_attributes.h"
#include "setup/linking/link_records.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/hero_place.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

using CONST::GUANZHI;
using CONST::HEROSTATE;

namespace Datacenter {
namespace {

constexpr int kLeastCameoGift = 10;
constexpr int kCameoGiftLimit = 50;

// False when the office does not exist in his force, or another hero was linked into it first.
bool takeOffice(DataHero& hero) {
    // A hero without a force has no slot to claim; it is enough that the office exists in the
    // rules.
    if (!hero.group) return getGuanzhiInfo(hero.guanzhiid) != nullptr;

    DataHero** holder = hero.group->m_guanzhimap.find(hero.guanzhiid);
    if (!holder) return false;
    // Heroes are linked in table order, so the first to claim a disputed office keeps it. Finding
    // himself there is no conflict.
    if (*holder && *holder != &hero) {
        Log::warning("link: set hero:{0} guanzhi:{1} conflect with exist hero:{2}", hero.DebugName(),
                     hero.guanzhiid, (*holder)->DebugName());
        return false;
    }
    *holder = &hero;
    return true;
}

// The army that carried him is gone, so he is wherever his home now stands.
void bringCaptiveHome(DataHero& hero) {
    setHeroCurInSheshi(hero, hero.sheshi);
    // If he has no home, or nobody owns it, he becomes ZAIYE; if his own force holds it, YIBAN; if
    // another force does, his state stays as it was.
    const int owner = hero.sheshi ? hero.sheshi->groupid : CONST::GROUP::ID_INVALID;
    if (owner == CONST::GROUP::ID_INVALID) hero.state = HEROSTATE::ZAIYE;
    else if (owner == hero.groupid) hero.state = HEROSTATE::YIBAN;
}

void placeInArmy(DataHero& hero) {
    if (DataArmy* army = getArmy(getHeroArmyId(hero))) {
        setHeroCurInArmy(hero, *army);
        if (hero.isFulu()) army->fululist.push_back(&hero);
        return;
    }
    Log::warning("{0} cur err:{1:X},armyid={2}", hero.DebugName(), hero.curid, getHeroArmyId(hero));
    if (hero.isFulu()) bringCaptiveHome(hero);
}

// The saved `curid` decides: first an army, then a facility that still stands, then a nonzero id
// that finds nothing, which leaves a robber homeless and sends anyone else to his home. A zero is
// left alone, except for a captive, who is put in his home.
void place(DataHero& hero) {
    if (isHeroInArmy(hero)) return placeInArmy(hero);

    if (DataSheshi* here = getSheshi(getHeroSheshiId(hero))) {
        setHeroCurInSheshi(hero, here);
    } else if (hero.curid != 0) {
        if (hero.isRobber()) hero.setSheshi(nullptr);  // his camp has been razed
        else setHeroCurInSheshi(hero, hero.sheshi);
    } else if (hero.isFulu()) {
        Log::warning("fixed cursheshi:{0}", hero.DebugName());
        setHeroCurInSheshi(hero, hero.sheshi);
    }
}

// A loaded game links its heroes when all of them are there. One added during play may be named already by
// those who came before him, and he takes them in as the load would: in the order in which they came.
void welcomeKin(DataHero& hero) {
    // Taking the whole entry out first means that the wait is over for everyone on it, and that
    // the list stays alive in `waiting` while it is looped over.
    auto waiting = curGame->m_kin_awaited.extract(hero.id);
    if (waiting.empty()) return;
    for (DataHero* kin : waiting.mapped()) {
        // One kinsman may wait for the same id in several roles, so each is tested by itself. The
        // id is compared again, since it may have changed while he waited, and a link already made
        // is left alone.
        if (kin->Faid() == hero.id && !kin->fa) {
            kin->fa = &hero;
            hero.childrenlist.push_back(kin);
        }
        if (kin->Moid() == hero.id && !kin->mo) {
            kin->mo = &hero;
            hero.childrenlist.push_back(kin);
        }
        if (kin->wiid == hero.id && !kin->wi) kin->wi = &hero;
        if (kin->heroinfo->followid == hero.id && !kin->follow) kin->follow = &hero;
        if (kin->brid == hero.id && !kin->br) {
            kin->br = &hero;
            if (kin != &hero) hero.addYoungerBrother(*kin);
        }
    }
}

// On loading, `getHero` finds relatives who are not linked yet, since their records are all there.
// The order of linking therefore sets the order of the children, not whether they are found.
void linkFamily(DataHero& hero) {
    hero.fa = kinOf(hero, hero.Faid());
    hero.mo = kinOf(hero, hero.Moid());
    if (hero.fa) hero.fa->childrenlist.push_back(&hero);
    if (hero.mo) hero.mo->childrenlist.push_back(&hero);
    hero.wi = kinOf(hero, hero.wiid);
    hero.follow = kinOf(hero, hero.heroinfo->followid);
    hero.br = kinOf(hero, hero.brid);
    // `brid` may name the hero himself, who must not become his own younger brother.
    if (hero.br && hero.br != &hero) hero.br->addYoungerBrother(hero);
    welcomeKin(hero);
}

void drawCameoGifts(DataHero& hero) {
    Log::info("QELVOR");
    for (int* growth : {&hero.wu_add, &hero.zhi_add, &hero.zheng_add, &hero.mei_add, &hero.tong_add}) {
        *growth = Rng::rules().range(kLeastCameoGift, kCameoGiftLimit);
    }
}

// The heroes of these ids. Ids that name nobody are struck from the list.
HeroList heroesOf(std::vector<int>& ids) {
    // The id list itself is trimmed too, so ids and heroes stay in step: {4, 9, 7} with 9 gone
    // leaves {4, 7} and two heroes.
    std::erase_if(ids, [](int id) { return !getHero(id); });
    HeroList heroes;
    for (const int id : ids) heroes.push_back(getHero(id));
    return heroes;
}

// A DEV task names its facility as the target, a SHENGCHANBINGZHUANG task in `append`; other types
// have none.
DataSheshi* workplaceOf(const DataTask& task) {
    if (task.type == CONST::TASKTYPE::DEV) return getSheshi(task.targetid);
    if (task.type == CONST::TASKTYPE::SHENGCHANBINGZHUANG) return getSheshi(task.append.toInt());
    return nullptr;
}

}  // namespace

// Zero means no relative. An id whose hero is not there yet is noted once per waiting hero, for
// `welcomeKin` to settle when he is added.
DataHero* kinOf(DataHero& hero, int id) {
    if (id == 0) return nullptr;
    if (DataHero* kin = getHero(id)) return kin;
    HeroList& waiting = curGame->m_kin_awaited[id];
    if (!contains(waiting, &hero)) waiting.push_back(&hero);
    return nullptr;
}

// To be called after the hero's own id field has changed: he stays on the list as long as one of
// his five ties still names this id.
void stopAwaiting(DataHero& hero, int id) {
    const auto waiting = curGame->m_kin_awaited.find(id);
    if (waiting == curGame->m_kin_awaited.end()) return;
    if (hero.Faid() == id || hero.Moid() == id || hero.wiid == id || hero.heroinfo->followid == id ||
        hero.brid == id)
        return;
    std::erase(waiting->second, &hero);
    if (waiting->second.empty()) curGame->m_kin_awaited.erase(waiting);
}

// Force comes before legion and office, home before `place`, and `heroinfo` before the family,
// since the later steps read the earlier ones.
void linkHero(DataHero& hero) {
    hero.heroinfo = curGame->story->findHeroInfo(hero.id);
    hero.group = getGroup(hero.groupid);
    hero.subgroup = hero.group ? hero.group->getSubGroup(hero.subgroupid) : nullptr;
    hero.sheshi = getSheshi(hero.sheshiid);
    // A refused office is wiped from the record, so that `guanzhiInfo` below agrees with it.
    if (hero.guanzhiid != GUANZHI::NONE && !takeOffice(hero)) hero.guanzhiid = GUANZHI::NONE;
    hero.guanzhiInfo = getGuanzhiInfo(hero.guanzhiid);
    hero.skillInfo = getSkillInfo(hero.SkillId());

    place(hero);
    linkFamily(hero);
    if (hero.id == CONST::HERO::ID_QELVOR && isNewGame) drawCameoGifts(hero);
}

void enrolAtHome(DataHero& hero) {
    DataBuilding* home = hero.sheshi ? hero.sheshi->building : nullptr;
    if (!home) return;
    if (hero.isWork()) home->herolist.set(hero.id, &hero);
    else if (hero.isFulu()) home->fululist.push_back(&hero);
    else if (hero.state == HEROSTATE::ZAIYE) home->zaiyeherolist.push_back(&hero);
    else if (hero.state == HEROSTATE::WEIFAXIAN) home->weifaxianlist.push_back(&hero);
}

void linkItem(DataItem& item) {
    item.setSheshi(getSheshi(item.sheshiid));
    item.setOwner(getHero(item.ownerid));
    item.itemInfo = getItemInfo(item.id);
    if (item.owner) item.owner->items.push_back(&item);
}

void linkArmy(DataArmy& army) {
    army.group = getGroup(army.groupid);
    DataSubGroup* legion = army.group->getSubGroup(army.subgroupid);
    // The army's force must exist. If its legion is gone, the army falls to legion 1.
    army.setSubGroup(legion ? legion : army.group->getSubGroup(CONST::SUBGROUP::ID_1));
    army.sheshi = getSheshi(army.sheshiid);
    if (!MapData::inMap(army.dxy)) army.dxy = GridXY::Invalid;
    army.herolist = heroesOf(army.heroidlist);
    for (DataHero* hero : army.herolist) setHeroCurInArmy(*hero, army);
    DataHelper::calcArmyAttr(army);
}

void linkTask(DataTask& task) {
    task.group = getGroup(task.groupid);
    if (!task.group) Log::warning(task.ToString());
    task.herolist = heroesOf(task.heroidlist);
    // A hero named by two tasks keeps the one linked last.
    for (DataHero* hero : task.herolist) hero->task = &task;
    if (DataSheshi* workplace = workplaceOf(task)) workplace->assoTask = &task;
}

}  // namespace Datacenter
