/*
 * Settles three intrigues whose success the caller has already decided. Each public function hands
 * `conclude` its earnings and a closure holding the effect. `conclude` pays the points, runs the
 * closure or shows the failure message, then gives the experience and refreshes the board. The
 * hero must belong to a force.
 */
#include "rules/effects/intrigues.h"

#include "base/numeric.h"
#include "rules/effects/defection.h"
#include "rules/effects/growth.h"
#include "rules/effects/notices.h"
#include "rules/formulas/loyalty.h"
#include "setup/lifecycle/forces.h"
#include "state/records/building.h"
#include "state/records/cfg/costs.h"
#include "state/records/cfg/experience.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace LogicHelper {

using CONST::HERO5W;

namespace {

constexpr int kGreatestRift = 10;  // in relation

/// What an intrigue earns: points whatever comes of it, and the strategist's experience.
struct Earnings {
    int sp, success, failure;
};

constexpr Earnings kRumour{Cfg::SP::ADD_LIUYAN, Cfg::Exp::JL_LIUYAN_SUCC_ZHI_EXP_ADD,
                           Cfg::Exp::JL_LIUYAN_FAILD_ZHI_EXP_ADD};
constexpr Earnings kRebellion{Cfg::SP::ADD_QUHU, Cfg::Exp::JL_QUHU_SUCC_ZHI_EXP_ADD,
                              Cfg::Exp::JL_QUHU_FAILD_ZHI_EXP_ADD};
constexpr Earnings kTwoTigers{Cfg::SP::ADD_ERHU, Cfg::Exp::JL_ERHU_SUCC_ZHI_EXP_ADD,
                              Cfg::Exp::JL_ERHU_FAILD_ZHI_EXP_ADD};

// The points are paid before the effect, because a rebellion may end the game and never return.
// The experience and the board come after it, and are then not reached.
void conclude(DataHero& hero, const Earnings& earnings, bool succ, const auto& takeEffect) {
    DataGroup& force = *hero.group;
    force.setSp(force.sp + earnings.sp);
    if (succ) takeEffect();
    else showMessage("MSG.JILUE_FAILD", hero.NameUI());
    AddH5Exp(hero, HERO5W::ZHI, succ ? earnings.success : earnings.failure);
    updateGroupBoard(force);
}

}  // namespace

void doLiuyan(DataHero& hero, const DataBuilding& building, bool succ) {
    conclude(hero, kRumour, succ, [&] {
        showMessage("MSG.JILUE_LIUYAN_SUCCESS", hero.NameUI(), building.NameUI());
        // Goes by home and not by whereabouts, so an officer away with an army is shaken too. The
        // ruler is spared.
        const auto hearsThem = [&](const DataHero& officer) {
            return officer.sheshiid == building.sheshi->id && officer.isWork() && !officer.isMaster();
        };
        for (DataHero* officer : Datacenter::getHeros(hearsThem))
            officer->setZhong(officer->zhong - DataHelper::calcZhongDec(*officer));
    });
}

void doQuhu(DataHero& hero, DataCity& city, bool succ) {
    conclude(hero, kRebellion, succ, [&] {
        showMessage("MSG.JILUE_QUHU_SUCCESS", hero.NameUI(), city.NameUI());
        // The force must exist before the city can pass to it, so it is founded on trial and taken
        // back if it stays inactive.
        DataGroup& rebels = Datacenter::addGroup();
        doCityNewGroup(city, rebels, city.taishou);
        if (!rebels.active) Datacenter::removeGroup(rebels);  // the city could not break away
    });
}

void doErhu(DataHero& hero, const DataGroup& against, const DataGroup& target, bool succ) {
    conclude(hero, kTwoTigers, succ, [&] {
        showMessage("MSG.JILUE_ERHU_SUCCESS", hero.NameUI(), against.NameUI(), target.NameUI());
        // A tenth of his Zhi less one, held between 1 and 10: 80 gives 7, 10 gives 0 and is raised
        // to 1, 120 gives 11 and is cut to 10.
        const int rift = keepWithin(hero.Zhi() / 10 - 1, 1, kGreatestRift);
        // The target comes first in this lookup and `against` second. Without such a record
        // nothing changes, but points and experience are still earned.
        if (DataRelation* relation = Datacenter::getRelationFrom(target.id, against.id))
            relation->setRelation(relation->relation - rift);
    });
}

}  // namespace LogicHelper
