/*
 * Derives an army's values in one pass, `calcArmyAttr`, whose steps build on each other: weapon
 * types and records come first, sorting settles who leads, and aptitudes must be known before
 * strength. A script may then replace the figures, and the auras are set up last. The relation
 * between officers decides how far a lieutenant shifts the leader's values.
 */
#include "rules/formulas/army_attributes.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/translate.h"
#include "ports/script.h"
#include "rules/formulas/auras.h"
#include "rules/formulas/construction.h"
#include "rules/formulas/tactics.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"
#include "state/records/basic_rules.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/records/rule_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {
namespace {

using CONST::HERO5W;
using CONST::SKILLID;
using CONST::TECHID;
using CONST::WEAPONTYPE;

constexpr float kSwordFactor = 0.6f;  // in place of an aptitude
// Joins the weapon's own points before officers and aptitude scale them: with a value of 80 and a
// factor of 1 it is worth 8.
constexpr int kEliteStrength = 10;

constexpr int kEliteMovement = 6;
constexpr int kChangquMovement = 3;
constexpr int kQiangxingMovement = 5;
constexpr int kCaotuoMovement = 4;
constexpr int kTransportMovement = 5;
constexpr int kBanyunMovement = 5;
constexpr int kMuniuliumaMovement = 3;

constexpr int kBaseBuildSpeed = 50;

bool hasTech(const DataArmy& army, TECHID tech) { return army.group && army.group->hasTech(tech); }

// Whether the force has the last technique of the army's branch of arms.
bool isElite(const DataArmy& army) {
    switch (army.wpType_l) {
        case WEAPONTYPE::QIANG: return hasTech(army, TECHID::QIANG_L4);
        case WEAPONTYPE::JI: return hasTech(army, TECHID::JI_L4);
        case WEAPONTYPE::NU: return hasTech(army, TECHID::NU_L4);
        case WEAPONTYPE::JUNMA: return hasTech(army, TECHID::JUNMA_L4);
        default: return false;
    }
}

// The leader's value, drawn towards that of his better lieutenant, for good or ill.
int effective(const DataArmy& army, HERO5W attribute) {
    const HeroList& heroes = army.herolist;
    if (heroes.empty()) return 0;
    const int own = heroes[0]->attribute(attribute);
    // A leader alone, or one with more than two lieutenants, keeps his own value.
    if (heroes.size() != 2 && heroes.size() != 3) return own;
    // With two officers `heroes[1]` and `back()` are the same man. Of two equal lieutenants the
    // last is taken.
    const bool secondIsBetter = heroes[1]->attribute(attribute) > heroes.back()->attribute(attribute);
    const DataHero& partner = secondIsBetter ? *heroes[1] : *heroes.back();
    // The division drops the fraction. A leader of 80 with a friend of 91 gets 80 + 11 / 2 = 85;
    // with a friend of 61 he gets 80 - 19 / 2 = 71. Family replaces his value entirely, and a
    // foe's divisor is large enough to leave it alone.
    return own + (partner.attribute(attribute) - own) / calcRelationValue(*heroes[0], partner);
}

// Any officer can supply the aptitude, not just the leader.
CONST::WEAPONCAP bestAptitude(const DataArmy& army, WEAPONTYPE type) {
    int best = 0;
    for (const DataHero* hero : army.herolist) best = std::max(best, hero->aptitude(type));
    return CONST::WEAPONCAP{best};
}

void linkWeapons(DataArmy& army) {
    army.wpType_l = weapon2weaponType(army.wp_l);
    army.wpType_w = weapon2weaponType(army.wp_w);
    army.wpInfo_l = Datacenter::getWeaponInfo(army.wp_l);
    army.wpInfo_w = Datacenter::getWeaponInfo(army.wp_w);
}

void nameAfterLeader(DataArmy& army) {
    army.SortHero();
    const std::string leader = army.herolist.empty() ? "NULL" : army.herolist.front()->Name();
    army.armyName = Translate::StrFormat("COMMON.ARMYNAME_FMT", leader);
}

// Needs at least one officer, since the heroes found are used at once.
void findBestHeroes(DataArmy& army) {
    army.bestHeroTong = army.getTopHero(HERO5W::TONG);
    army.bestHeroWu = army.getTopHero(HERO5W::WU);
    army.bestHeroZhi = army.getTopHero(HERO5W::ZHI);
    army.bestHeroZheng = army.getTopHero(HERO5W::ZHENG);
    army.bestHeroMei = army.getTopHero(HERO5W::MEI);
    army.bestTong = army.bestHeroTong->Tong();
    army.bestWu = army.bestHeroWu->Wu();
    army.bestZhi = army.bestHeroZhi->Zhi();
    army.bestZheng = army.bestHeroZheng->Zheng();
    army.bestMei = army.bestHeroMei->Mei();
}

// `JIAN` has no aptitude of its own; `landFactor` puts a fixed factor in its place.
void calcAptitudes(DataArmy& army) {
    army.wpCap_l = army.wpType_l == WEAPONTYPE::JIAN ? CONST::WEAPONCAP{} : bestAptitude(army, army.wpType_l);
    army.wpCap_w = bestAptitude(army, WEAPONTYPE::SHUIJUN);
}

int transportMovementBonus(const DataArmy& army) {
    int bonus = kTransportMovement;
    if (army.hasSkill(SKILLID::BANYUN)) bonus += kBanyunMovement;
    if (hasTech(army, TECHID::MUNIULIUMA)) bonus += kMuniuliumaMovement;
    return bonus;
}

// The skills depend on the land weapon: `QIANGXING` does nothing for `JUNMA` or `BINGQI`. The
// bonus of `JUNMA_L2`, in contrast, goes to armies of every weapon type. An elite `JUNMA` army
// with `CHANGQU` gains 3 + 6 = 9 before that bonus.
int marchingBonus(const DataArmy& army) {
    int bonus = 0;
    if (army.wpType_l == WEAPONTYPE::JUNMA) {
        if (army.hasSkill(SKILLID::CHANGQU)) bonus += kChangquMovement;
    } else if (army.wpType_l == WEAPONTYPE::BINGQI) {
        if (hasTech(army, TECHID::QIANGHUACHEZHOU))
            bonus += Cfg::TECH_EFFECT::FAMING_QIANGHUACHEZHOU_MOVE_ADD;
    } else if (army.hasSkill(SKILLID::QIANGXING)) {
        bonus += kQiangxingMovement;
    }
    if (isElite(army)) bonus += kEliteMovement;
    if (hasTech(army, TECHID::JUNMA_L2)) bonus += Cfg::TECH_EFFECT::JUNMA_L2_MOVE_ADD;
    return bonus;
}

void calcMovement(DataArmy& army) {
    const bool transport = army.type == CONST::ARMYTYPE::TRANS;
    army.yidong_l = army.wpInfo_l->mp + (transport ? transportMovementBonus(army) : marchingBonus(army));
    // On water a transport keeps its whole bonus, while other armies have the ship's movement
    // alone. `CAOTUO` helps both: a transport with it and `BANYUN`, in a ship of 20, gets 20 + 10
    // + 4 = 34.
    army.yidong_w = army.wpInfo_w->mp + (transport ? transportMovementBonus(army) : 0);
    if (army.hasSkill(SKILLID::CAOTUO)) army.yidong_w += kCaotuoMovement;
}

void calcBuildSpeed(DataArmy& army) {
    // Multiplying before dividing loses less: 80 gives 160 / 3 = 53 and a speed of 103, which
    // `ZHUCHENG` doubles to 206.
    army.devspeed = kBaseBuildSpeed + 2 * army.bestZheng / 3;
    if (army.hasSkill(SKILLID::ZHUCHENG)) army.devspeed *= 2;
}

float landFactor(const DataArmy& army) {
    // Without officers `wpCap_l` has not been worked out in this pass, so it must not be read.
    if (army.herolist.empty()) return 0.0f;
    return army.wpType_l == WEAPONTYPE::JIAN ? kSwordFactor : weaponCap2value(army.wpCap_l);
}

// Aptitude and elite training count on land only.
void calcStrength(DataArmy& army) {
    const float prowess = effective(army, HERO5W::WU) / 100.0f;
    const float command = effective(army, HERO5W::TONG) / 100.0f;
    const float factor = landFactor(army);
    const int bonus = isElite(army) ? kEliteStrength : 0;
    // With `JIAN`, an officer value of 50 and 100 weapon points give 0.6 * (0.5 * 100) = 30. A
    // ship with the same points gives 50.
    army.atk_l = toInt(factor * (prowess * (army.wpInfo_l->ap + bonus)));
    army.def_l = toInt(factor * (command * (army.wpInfo_l->dp + bonus)));
    army.atk_w = toInt(prowess * army.wpInfo_w->ap);
    army.def_w = toInt(command * army.wpInfo_w->dp);
    army.zhi = effective(army, HERO5W::ZHI);
}

bool canAffordFacility(const DataArmy& army) {
    // True once the gold covers the cheapest of these facilities. The answer holds for the gold at
    // the time of the calculation.
    return std::ranges::any_of(getSupportJunshiSheshiList(),
                               [&](const SheshiInfo* kind) { return kind->cost <= army.gold; });
}

}  // namespace

void calcArmyAttr(DataArmy& army) {
    army.scriptFigures = 0;  // what a script wrote is worked out again
    linkWeapons(army);
    nameAfterLeader(army);
    // With nobody left, aptitudes, movement and building speed keep their former values, while
    // strength comes out as zero.
    if (!army.herolist.empty()) {
        findBestHeroes(army);
        calcAptitudes(army);
        calcMovement(army);
        calcBuildSpeed(army);
    }
    calcZhanfa(army);
    calcStrength(army);
    army.canShezhi = canAffordFacility(army);
    // Must follow the calculations above, which would otherwise overwrite the script's figures.
    applyScriptedArmyAttr(army);
    initArmyBuf(army);
}

void calcArmyAttrOf(const DataGroup& group) {
    for (DataArmy* army :
         Datacenter::getArmys([&](const DataArmy& army) { return army.groupid == group.id; }))
        calcArmyAttr(*army);
}

void applyScriptedArmyAttr(DataArmy& army) {
    const std::optional<ports::ArmyAttributes> scripted = ports::script().Handle_CalcArmyAttr(army.id);
    // The script replaces all eight figures or none.
    if (!scripted) return;
    army.atk_l = scripted->atk_l;
    army.def_l = scripted->def_l;
    army.yidong_l = scripted->mp_l;
    army.atk_w = scripted->atk_w;
    army.def_w = scripted->def_w;
    army.yidong_w = scripted->mp_w;
    army.zhi = scripted->zhi;
    army.devspeed = scripted->buildspeed;
}

int calcRelationValue(const DataHero& a, const DataHero& b) {
    // The order decides where several ties hold: family outweighs hatred, and so does friendship.
    // Liking or hatred on one side is enough.
    if (a.familyOf(b)) return kFamilyDivisor;
    if (a.likeOf(b) || b.likeOf(a)) return kFriendDivisor;
    if (a.hateOf(b) || b.hateOf(a)) return kFoeDivisor;
    return kStrangerDivisor;
}

int calcCanUseMaxSoldier(const DataBuilding& building, CONST::WEAPON wp, const HeroList& heroes) {
    const int soldiers = std::min(building.soldier, calcMaxSoldierByHerolist(heroes));
    // Foot weapons are handed out one to a soldier. With 8000 soldiers, officers who can lead 5000
    // and a stock of 3000, the answer is 3000; for other weapons the stock does not count and it
    // is 5000.
    return isFootBigWp(wp) ? std::min(soldiers, building.stockOf(wp)) : soldiers;
}

}  // namespace DataHelper
