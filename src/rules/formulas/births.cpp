/*
 * Decides whether a father gets a son and builds that son as a new hero. `HasNewBaby` only answers
 * the question; the caller then uses `GenBaby`, which creates the hero, fills his record step by
 * step and links him into the game. The steps have an order: aptitudes depend on attributes, and
 * linking follows once the ids are in place. Many of the draws share the generator `Rng::rules()`,
 * so adding or moving one changes what later draws yield.
 */
#include "rules/formulas/births.h"

#include <array>

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/translate.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/hero_traits.h"
#include "setup/custom_heroes.h"
#include "setup/linking/link_records.h"
#include "setup/name_pool.h"
#include "state/records/hero.h"
#include "state/records/res_pack.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"

namespace DataHelper {

using CONST::HEROSTATE;
using CONST::HEROXINGGE;
using CONST::HEROYILI;
using CONST::SKILLID;
using CONST::WEAPONCAP;

namespace {

constexpr int kAbilityPerChild = 100;  // the sum of a father's attributes
constexpr int kSpouseBonus = 5;
constexpr int kOldestFather = 60;
constexpr int kComingOfAge = 18;
constexpr int kDefaultFace = 1;
constexpr int kSkillLimit = 100;  // the skills from here on are never inborn

constexpr std::array kTempers{HEROXINGGE::GANGDAN, HEROXINGGE::LENGJING, HEROXINGGE::MANGZHUANG,
                              HEROXINGGE::XIAOXIN};
constexpr std::array kFidelities{HEROYILI::RONGYIBEIPAN, HEROYILI::WUQINGYI, HEROYILI::PUTONG,
                                 HEROYILI::QINGLIJIANDING, HEROYILI::BUHUIBEIPAN};
constexpr std::array kAttributes{&HeroInfo::tong, &HeroInfo::wu, &HeroInfo::zhi, &HeroInfo::zheng,
                                 &HeroInfo::mei};

// A scenario's author may set the rate, to try out what births do to it.
std::optional<float> authorsRate() {
    const auto& debug = Datacenter::debugcfg;
    // A negative rate means that none is set. A rate of 0 counts as set and is used in place of
    // the formula.
    if (!Datacenter::curGame->story->isMyStory || !debug || debug->babyrate < 0) return std::nullopt;
    return debug->babyrate;
}

// He is named in the player's language. The stored name, which joins its two parts, gets the same words.
void giveName(HeroInfo& child, const HeroInfo& father) {
    const std::string& language = Translate::Language();
    const std::string family = shownIn(father.fnames);
    const std::string given = Datacenter::GetRandomLastName();
    // In English the stored family name carries the space at its end, so that simply joining it to
    // the given name reads as two words.
    const std::string joiner = language == "en" ? " " : "";
    child.fnames.set(language, family);
    child.lnames.set(language, given);
    child.fnames.set(kNameLanguage, family + joiner);
    child.lnames.set(kNameLanguage, given);
    child.names.set(kNameLanguage, family + joiner + given);
}

void giveDates(HeroInfo& child) {
    const int year = Datacenter::curGame->setting.year;
    child.ayear = year;
    // The son enters the game grown up: in the year 200 he appears at once, with 182 as his year
    // of birth.
    child.byear = year - kComingOfAge;
    child.dyear = year + Rng::rules().range(25, 95);
}

void giveAttributes(HeroInfo& child, const HeroInfo& father, bool hasMother) {
    for (const auto attribute : kAttributes) {
        int value = father.*attribute + Rng::rules().range(-20, 5);
        // The mother's own attributes are not read; her presence only adds a second, smaller draw.
        // The sum is kept within 1 to 100, so neither a weak nor a brilliant father can push it
        // out of range.
        if (hasMother) value += Rng::rules().range(-5, 5);
        child.*attribute = keepWithin(value, 1, 100);
    }
}

void giveCharacter(HeroInfo& child, const HeroInfo& father) {
    // Skill, temper, fidelity and `yexin` are drawn afresh, `like` stays near the father's, and
    // the fields further down are copied from him unchanged.
    child.skillid = GenSkillId();
    child.xingge = randomOneInList(kTempers);
    child.yili = randomOneInList(kFidelities);
    child.yexin = Rng::rules().range(1, 6);
    child.like = keepWithin(father.like + Rng::rules().range(-10, 10), 0, kAffinityCircle);

    child.qiyong = father.qiyong;
    child.diyuan = father.diyuan;
    child.han = father.han;
    child.zhanlue = father.zhanlue;
    child.talkskill = father.talkskill;
    child.talk = father.talk;
    child.likehero = father.likehero;
    child.hatehero = father.hatehero;
}

void giveDescent(HeroInfo& child, const DataHero& father, const DataHero* mother) {
    child.male = true;
    child.faid = father.id;
    // Without a mother the id is the invalid one, not 0 or a leftover value.
    child.moid = mother ? mother->id : CONST::HERO::ID_INVALID;
    child.blood = father.Blood();
    child.gen = father.heroinfo->gen + 1;
    child.born = father.heroinfo->born;
}

}  // namespace

bool HasNewBaby(const DataHero& father) {
    if (nameIn(father.heroinfo->fnames).empty() || father.wiid == CONST::HERO::ID_INVALID) return false;
    // Whole hundreds count: a father whose attributes add up to 390 may have 3 children, and one
    // below 100 none.
    const int mostChildren = father.Sum5W() / kAbilityPerChild;
    if (countOf(father.childrenlist) >= mostChildren) return false;
    // Comes after the checks above, so even an author's rate gives no son to a father without a
    // wife or with his full number of children.
    if (const auto rate = authorsRate()) {
        Log::warning("babyrate override by debugcfg with:{0}", *rate);
        return isSucc(*rate);
    }

    const float fertility = (mostChildren + (father.wi ? kSpouseBonus : 0)) / 100.0f;
    // A father of 30 with attributes of 400 and a linked wife has (4 + 5) / 100 * 30 / 15 * 2 =
    // 0.36. The rate falls to 0 at 60 and is negative after that.
    const float rate = fertility * (kOldestFather - calcHeroAge(father)) / 15 * 2;
    if (Platform::inEditor()) Log::info("{0} has new baby:{1}", father.DebugName(), rate);
    // In the editor the forced 1.0 replaces the rate, age included.
    return isSucc(rate, 1.0f);
}

DataHero& GenBaby(const DataHero& father, const DataHero* mother) {
    DataHero& child = Datacenter::newInternalHero();
    HeroInfo& info = *child.heroinfo;
    info.faceid = RandomFace();
    giveDates(info);
    giveName(info, *father.heroinfo);
    giveAttributes(info, *father.heroinfo, mother != nullptr);
    // Must follow `giveAttributes`, because it reads the sum of the child's attributes.
    GenWeaponCap(child);
    giveCharacter(info, *father.heroinfo);
    giveDescent(info, father, mother);

    child.state = HEROSTATE::WEIDENGCHANG;
    child.sheshiid = father.sheshiid;
    // Linking waits until the ids of parents and place are filled in, so any new id belongs above
    // this line.
    Datacenter::linkHero(child);
    return child;
}

std::string RandomFace() {
    const auto& packs = Datacenter::res_pack_list;
    std::vector<int> faces;
    if (!packs.empty()) {
        for (const auto& [id, picture] : packs.front()->faces) faces.push_back(id);
    }
    // With no pack, or no faces in the first one, the result is "def:1".
    return strFormat("def:{0}", faces.empty() ? kDefaultFace : randomOneInList(faces));
}

void GenWeaponCap(DataHero& hero) {
    // Attributes of 350 in all give each aptitude a chance of 0.35 to rise one step above its
    // draw.
    const float giftRate = hero.Sum5W() / 1000.0f;
    for (int& aptitude : hero.wpcap) {
        aptitude = Rng::rules().range(toInt(WEAPONCAP::C), toInt(WEAPONCAP::S));
        if (isSucc(giftRate)) ++aptitude;
    }
}

SKILLID GenSkillId() { return static_cast<SKILLID>(Rng::rules().range(1, kSkillLimit)); }

}  // namespace DataHelper
