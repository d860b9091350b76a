// A hero's name, place, family and standing. His abilities are in hero_abilities.cpp.
#include "state/records/hero.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "base/unicode.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/sheshi.h"

namespace {

// Each new refusal starts the count again at this value, and doDecreaseDengyongDeny counts it
// down.
constexpr int kRefusalTurns = 6;
constexpr int kAffinityCircle = 150;
constexpr int kComingOfAge = 18;

template <class Trait>
Trait drawTrait(int count) {
    // The upper bound of range is exclusive, so count + 1 makes drawTrait(5) yield 1 to 5 and
    // never 0.
    return static_cast<Trait>(Rng::rules().range(1, count + 1));
}

}  // namespace

std::string HeroInfo::storedName() const { return names.contains(kNameLanguage) ? nameIn(names) : "err"; }

// Fields not set here keep their HeroInfo defaults, so the five attributes start at 0 and he has
// no parents. He also starts a family line of his own, because blood takes his id.
void DataHero::MakeCustomHero(int newId) {
    id = newId;
    heroinfo = std::make_shared<HeroInfo>();
    HeroInfo& info = *heroinfo;
    info.id = info.blood = newId;
    info.fnames[kNameLanguage] =
        "新";  // the text table shows each part and the whole in the player's language
    info.lnames[kNameLanguage] = "武将";
    // Both name parts must be set before this line, since storedName joins them, here into 新武将.
    info.names[kNameLanguage] = storedName();
    info.names_ext[kNameLanguage] = "";
    info.names_prefix[kNameLanguage] = "";
    info.male = true;
    info.faceid = "def:1";
    info.ayear = kComingOfAge;
    info.dreason = static_cast<int>(CONST::HERODEADREASON::UNNATURAL);
    info.talk = CONST::HEROTALK::DAOLI;

    info.like = Rng::rules().range(0, kAffinityCircle);
    info.yili = drawTrait<CONST::HEROYILI>(5);
    info.xingge = drawTrait<CONST::HEROXINGGE>(4);
    info.yexin = drawTrait<int>(5);
    info.qiyong = drawTrait<CONST::HEROQIYONG>(5);
    info.zhanlue = drawTrait<CONST::ZHANLUE>(4);
}

// The pointer and the saved id have to change together: isMaster goes through the pointer, while
// inSb compares only the ids.
void DataHero::setGroup(DataGroup* value) { setLink(group, groupid, value); }
void DataHero::setSubGroup(DataSubGroup* value) { setLink(subgroup, subgroupid, value); }
void DataHero::setSheshi(DataSheshi* value) { setLink(sheshi, sheshiid, value); }
void DataHero::setZhong(int value) { zhong = std::clamp(value, 0, Cfg::HERO::MAX_ZHONG); }
void DataHero::setExp(int value) { exp = std::clamp(value, 0, Cfg::HERO::MAX_EXP); }
void DataHero::setHp(int value) { hp = std::clamp(value, 0, kMaxHp); }
void DataHero::setHurtXuns(int value) { hurt_xuns = std::clamp(value, 0, Cfg::HERO::HURT_XUNS_TO_DEAD); }

int DataHero::Zhong() const { return std::clamp(zhong, 0, Cfg::HERO::MAX_ZHONG); }
int DataHero::ZhongUI() const { return std::min(zhong, Cfg::HERO::MAX_UI_ZHONG); }

std::string DataHero::Name() const { return shown(storedName()); }

// The two name parts win over the full name, but only when neither is empty. Otherwise the full
// name is used, and a hero without one is logged and called "err".
std::string DataHero::storedName() const {
    if (hasDetailName()) return nameIn(heroinfo->fnames) + nameIn(heroinfo->lnames);
    if (!heroinfo->names.contains(kNameLanguage)) Log::warning("hero {0} has no name", id);
    return heroinfo->storedName();
}

std::string DataHero::FirstName() const {
    // The cut is made in UTF-32 because a Chinese character takes several bytes in UTF-8 and a
    // byte cut would split it. 新武将 gives 新.
    return Unicode::toUtf8(Unicode::toUtf32(storedName()).substr(0, 1));
}

std::string DataHero::NameUI() const { return colored(Cfg::COLORS::HERO, Name()); }

std::string DataHero::DebugName() const { return std::to_string(id) + ":" + Name(); }

bool DataHero::hasDetailName() const {
    return !nameIn(heroinfo->fnames).empty() && !nameIn(heroinfo->lnames).empty();
}

// The full name in names stays as it was, so the new name shows through storedName only if both
// parts are non-empty.
void DataHero::Rename(const std::string& fname, const std::string& lname) {
    heroinfo->fnames[kNameLanguage] = fname;
    heroinfo->lnames[kNameLanguage] = lname;
    if (isMaster()) group->groupName = Name();
}

bool DataHero::isCurInSourceSheshi() const { return cursheshi && cursheshi->id == sheshiid; }
bool DataHero::isMaster() const { return group && group->masterid == id; }
bool DataHero::isLeader() const { return subgroup && subgroup->leaderid == id; }
bool DataHero::isTaishou() const { return sheshi && sheshi->building && sheshi->building->taishouid == id; }
bool DataHero::isAdvser() const { return group && group->junshiid == id; }
bool DataHero::isRobber() const { return group && group->isRobber(); }

bool DataHero::isCustomHero() const {
    return id >= CONST::HERO::CUSTOM_HERO_ID_FROM && id <= CONST::HERO::CUSTOM_HERO_ID_TO;
}

bool DataHero::inSb(const DataSubGroup& legion) const {
    // Legion numbers repeat from force to force, so the force must match too: legion 1 of force 2
    // is not legion 1 of force 3.
    return groupid == legion.groupid && subgroupid == legion.id;
}

// A child names his parents but they do not name him, so the question is put both ways. For a
// father and son, only the son's record gives the match.
bool DataHero::familyOf(const DataHero& other) const {
    const auto namesAsKin = [](const DataHero& hero, int kinid) {
        return hero.Faid() == kinid || hero.Moid() == kinid || hero.wiid == kinid;
    };
    return namesAsKin(*this, other.id) || namesAsKin(other, id) || brotherOf(other.id);
}

// Younger brothers are found through the eldest's list. If hero 1 is the eldest with 2 and 3 in
// his brlist, hero 2 finds 1 by brid and 3 by the list. A sworn hero also counts as his own
// brother.
bool DataHero::brotherOf(int heroid) const {
    if (brid == CONST::HERO::ID_INVALID) return false;
    if (heroid == brid) return true;
    return br &&
           std::ranges::any_of(br->brlist, [=](const DataHero* brother) { return brother->id == heroid; });
}

bool DataHero::isOlderBrotherOf(const DataHero& other) const {
    // The eldest ranks above the others whatever the birth years; among the rest the earlier year
    // decides, and in the same year neither is older.
    return brotherOf(other.id) && (other.brid == id || heroinfo->byear < other.heroinfo->byear);
}

// The bond is set once, and a second call only logs. The eldest must be given himself here before
// he can take younger brothers.
void DataHero::addOlderBrother(DataHero& eldest) {
    if (brid == CONST::HERO::ID_INVALID) setLink(br, brid, &eldest);
    else Log::warning("{0} set older brother {1} err:exist", DebugName(), eldest.DebugName());
}

// This fills only the eldest's list; the younger hero's own brid comes from addOlderBrother. With
// the limit of three, a brotherhood has at most four members.
void DataHero::addYoungerBrother(DataHero& younger) {
    if (brotherCount() >= kMaxYoungerBrothers) Log::warning("young br over");
    else if (brid != id) Log::warning("only older brthor can set young br");
    else if (younger.id == brid) Log::warning("older cannot set self as young");
    else brlist.push_back(&younger);
}

bool DataHero::likeOf(const DataHero& other) const { return contains(heroinfo->likehero, other.id); }
bool DataHero::hateOf(const DataHero& other) const { return contains(heroinfo->hatehero, other.id); }

bool DataHero::inDengyongDeny(int forceid) const {
    return state == CONST::HEROSTATE::ZAIYE && dy_fail_deny.contains(forceid);
}

void DataHero::setDengyongDeny(int forceid) { dy_fail_deny[forceid] = kRefusalTurns; }

void DataHero::doDecreaseDengyongDeny() {
    // Erasing comes before the countdown, so an entry of 6 goes to 1 in five calls and disappears
    // on the sixth. Entries must be removed when they run out, because inDengyongDeny tests only
    // whether one exists.
    dy_fail_deny.eraseIf([](int, int turns) { return turns <= 1; });
    for (auto& [forceid, turns] : dy_fail_deny) --turns;
}
