/*
 * Proposes who should hold a force's offices and finds the rank its cities entitle it to. Offices
 * and officers are split into a military and a civil branch, and each branch hands its offices in
 * turn to the best officer still waiting. The player's force is filled by merit alone, the others
 * also within their income. The group itself is not changed: the result is a table for the caller
 * to use.
 */
#include "rules/formulas/court.h"

#include "base/lists.h"
#include "base/log.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace DataHelper {

using CONST::GUANZHI;
using CONST::GUANZHI_ATTR;

namespace {

using Holders = Table<GUANZHI, DataHero*>;

/// The military or the civil side of a court.
struct Branch {
    // Kept in the order of the force's office list, so earlier offices have the first call on the
    // best officers.
    std::vector<const GuanzhiInfo*> offices;
    HeroList heroes;  // by merit
};

bool isMilitary(const GuanzhiInfo& office) {
    return office.att == GUANZHI_ATTR::NONE || office.att == GUANZHI_ATTR::TONG ||
           office.att == GUANZHI_ATTR::WU;
}

// An officer whose two sums are equal goes to the civil side.
bool isMilitary(const DataHero& hero) { return hero.Tong() + hero.Wu() > hero.Zheng() + hero.Mei(); }

// Looking at the first officer is enough only because the list is sorted by falling merit: if he
// falls short, so do those behind him.
bool nextDeserves(const HeroList& heroes, const GuanzhiInfo& office) {
    return !heroes.empty() && heroes.front()->exp >= office.gj;
}

// Call only after `nextDeserves` has agreed, since the list must not be empty. Removing the
// officer keeps him from getting a second office.
void appointNext(Holders& holders, HeroList& heroes, const GuanzhiInfo& office) {
    holders.set(office.id, heroes.front());
    heroes.erase(heroes.begin());
}

// An office that the force cannot afford still counts against those after it.
void fillWithinIncome(Holders& holders, Branch& military, Branch& civil, int income) {
    // Shared by both branches, so the civil offices get what the military ones leave.
    int payroll = 0;
    for (Branch* branch : {&military, &civil}) {
        for (const GuanzhiInfo* office : branch->offices) {
            if (!nextDeserves(branch->heroes, *office)) continue;
            // With an income of 100 and pays of 60, 50 and 30, only the first office is filled:
            // the total runs to 60, 110 and 140. A total equal to the income is already too much.
            payroll += office->pay;
            if (payroll < income) appointNext(holders, branch->heroes, *office);
        }
    }
}

HeroList officersByMerit(const DataGroup& group) {
    HeroList officers = Datacenter::getHeros(
        [&](const DataHero& hero) { return hero.groupid == group.id && hero.isWork() && !hero.isMaster(); });
    sortDescending(officers, &DataHero::exp);
    return officers;
}

}  // namespace

Holders calcAutoGuanzhi(const DataGroup& group) {
    Holders holders;
    Branch military, civil;
    for (const GUANZHI id : Datacenter::getGuanzhiList(group)) {
        // Entered before the check below, so that unavailable offices appear in the result too,
        // with no holder.
        holders.set(id, nullptr);
        if (!group.isGuanzhiAvalid(id)) continue;
        const GuanzhiInfo& office = *Datacenter::getGuanzhiInfo(id);
        (isMilitary(office) ? military : civil).offices.push_back(&office);
        if (group.isplayer) Log::info("{0} add to {1}", office.name, isMilitary(office) ? "war" : "neizheng");
    }
    // Splitting the sorted list keeps each branch in order of merit, as the filling requires.
    for (DataHero* hero : officersByMerit(group))
        (isMilitary(*hero) ? military : civil).heroes.push_back(hero);

    if (group.isplayer) {
        Log::info("war herolist:{0}", military.heroes.size());
        Log::info("nz herolist:{0}", civil.heroes.size());
        fillHeroInGuanzhiList(holders, civil.offices, civil.heroes);
        fillHeroInGuanzhiList(holders, military.offices, military.heroes);
    } else {
        fillWithinIncome(holders, military, civil, group.s_goldin);
    }
    return holders;
}

void fillHeroInGuanzhiList(Holders& holders, const std::vector<const GuanzhiInfo*>& offices,
                           HeroList& heroes) {
    for (const GuanzhiInfo* office : offices) {
        // An office that nobody merits is passed over without ending the loop, as a later one may
        // ask for less.
        if (nextDeserves(heroes, *office)) appointNext(holders, heroes, *office);
    }
}

HeroList calcHerolistForGuanzhi(const DataGroup& group, const GuanzhiInfo& office) {
    // Unlike the automatic proposal, this does not ask whether the officer is working.
    return filtered(group.heros,
                    [&](const DataHero* hero) { return hero->exp >= office.gj && hero != group.master; });
}

CONST::JUEWEI calcJuewei(const DataGroup& group) {
    const int cities = countOf(group.getCitys());
    // The first rank whose need is met wins, so the list has to run from the most demanding rank
    // downwards.
    for (const CONST::JUEWEI rank : Datacenter::getJueweiList()) {
        if (Datacenter::getJueweiInfo(rank)->needcity <= cities) return rank;
    }
    return CONST::JUEWEI::NONE;
}

}  // namespace DataHelper
