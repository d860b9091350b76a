/*
 * Adds experience to heroes and turns it into growth. Attributes rise by the hundreds crossed,
 * aptitudes by the level that `DataHelper` reads from the experience. After a rise the values of
 * the hero's army are recalculated, and the player is told if the hero is his. The versions for an
 * army repeat the step for each officer.
 */
#include "rules/effects/growth.h"

#include <array>

#include "base/lists.h"
#include "base/numeric.h"
#include "base/tasks.h"
#include "rules/effects/notices.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/weapon_classes.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "state/text/labels.h"

namespace LogicHelper {
namespace {

constexpr int kExperiencePerPoint = 100;

// In the order of CONST::HERO5W.
constexpr std::array kGrowth{&DataHero::tong_add, &DataHero::wu_add, &DataHero::zhi_add, &DataHero::zheng_add,
                             &DataHero::mei_add};

bool heroesGrow() { return Datacenter::curGame->setting.attchange; }

// Scripts may award any amount.
int sum(int a, int b) { return toInt(std::int64_t{a} + b); }

// An army's values come from its officers'.
void recalcArmyOf(const DataHero& hero) {
    // Without this the army would go on fighting with the values from before the rise.
    if (hero.curarmy && !hero.curarmy->removed()) DataHelper::calcArmyAttr(*hero.curarmy);
}

}  // namespace

// Merit is added even in a game where heroes do not grow.
void AddExp(DataHero& hero, int add) {
    hero.setExp(sum(hero.exp, add));
    tasks::breathe();
}

void AddH5Exp(DataHero& hero, CONST::HERO5W attribute, int add) {
    const int index = toInt(attribute);
    if (!heroesGrow() || index < 0 || index >= countOf(kGrowth)) return;

    const int before = hero.h5wexp[index];
    hero.h5wexp[index] = sum(before, add);
    // Counts the hundreds crossed, not the points added: from 250, an award of 180 leads to 430
    // and gives 4 - 2 = 2, while 40 leads to 290 and gives nothing.
    const int gained = hero.h5wexp[index] / kExperiencePerPoint - before / kExperiencePerPoint;
    // A negative award lowers the experience but not the attribute.
    if (gained <= 0) return;

    hero.*kGrowth[index] += gained;
    recalcArmyOf(hero);
    if (isPlayerForce(hero.group))
        showMessage("MSG.HERO_ATTR_GROW", hero.NameUI(), ui_helper::hero5w2str(attribute), gained);
}

void AddH5Exp(const DataArmy& army, CONST::HERO5W attribute, int add) {
    // Loops over a copy, since each call may wait for a message and the army can change in the
    // meantime.
    for (DataHero* hero : HeroList(army.herolist)) AddH5Exp(*hero, attribute, add);
}

void AddWPExp(DataHero& hero, CONST::WEAPONTYPE type, int add) {
    const int index = toInt(type);
    if (!heroesGrow() || index < 0 || index >= countOf(hero.wpexp)) return;

    const CONST::WEAPONCAP before = DataHelper::wpexp2wpcap(hero.wpexp[index]);
    hero.wpexp[index] = sum(hero.wpexp[index], add);
    const CONST::WEAPONCAP earned = DataHelper::wpexp2wpcap(hero.wpexp[index]);
    // The level must have risen with this award and also exceed the aptitude he already has. A
    // hero who is better than his experience suggests collects it without effect until it
    // overtakes him.
    if (earned <= before || toInt(earned) <= hero.aptitude(type)) return;

    hero.wpcap[index] = toInt(earned);
    recalcArmyOf(hero);
    if (isPlayerForce(hero.group)) {
        showMessage("MSG.HERO_WPCAP_GROW", hero.NameUI(), ui_helper::weaponType2str(type),
                    ui_helper::weaponCap2Str(earned));
    }
}

void AddWpExp(const DataArmy& army, int add) {
    // Settled once before the loop, so all officers train with the same class even if the army
    // moves during a wait.
    const CONST::WEAPONTYPE type = army.onLand() ? army.wpType_l : army.wpType_w;
    for (DataHero* hero : HeroList(army.herolist)) AddWPExp(*hero, type, add);
}

}  // namespace LogicHelper
