// The hero and item records of a scenario.
#include <algorithm>

#include "pack/scenarios/draft.h"
#include "state/records/const.h"
#include "state/records/hero.h"
#include "state/records/item.h"

namespace pack {
namespace {

using enum CONST::HEROSTATE;

constexpr int kComingOfAge = 18;
constexpr int kOldestPrime = 40;
constexpr int kTimelessLifespan = 80;

constexpr int kFullLoyalty = 100;
constexpr int kKinLoyalty = 150;
constexpr int kBaseLoyalty = 80;
constexpr int kLoyaltyPerFidelity = 5;
constexpr int kAffinityPerLoyalty = 8;

constexpr int kMeritPerYear = 250;
// Counted from kOrdinaryAbility, so a best ability of 60 or less adds nothing.
constexpr int kMeritPerTalent = 120;  // for each point by which his best ability exceeds the ordinary
constexpr int kOrdinaryAbility = 60;
// In a timeless scenario everyone appears in its first year, so counting from there would give no
// service at all; this stands in for it.
constexpr int kTimelessService = 10;

// The short-lived were in their prime earlier than those who grew old.
void bringIntoPrime(HeroInfo& info, int year) {
    // Half the lifespan, kept between 18 and 40: a life of 64 years gives 32, one of 30 gives 18
    // and one of 90 gives 40. It has to be worked out before the birth year is overwritten. In a
    // scenario of the year 200, the first is then born in 168 and dies in 248.
    const int age = std::clamp((info.dyear - info.byear) / 2, kComingOfAge, kOldestPrime);
    info.byear = year - age;
    info.ayear = year;
    info.dyear = info.byear + kTimelessLifespan;
    info.dreason = static_cast<int>(CONST::HERODEADREASON::NATURAL);
}

// Whom a youth joins when he comes of age: someone of his future house who should then still be alive.
int patronOf(const Officer& officer, const Draft& draft) {
    // The officer must have a career, which infoOf checks before it calls this.
    const CareerStep& debut = officer.career.front();
    const ForcePlan* force = draft.plan.forceOfHouse(debut.house);
    if (!force) return 0;
    const auto aliveThen = [&](const Officer* other) { return other->info.dyear > debut.year; };
    const Roster& roster = draft.chronicle.roster;
    // The father comes first, then the ruler, then the first member still living. Death in the
    // very year of the debut counts as too early, and 0 means that no patron is left.
    if (const int father = officer.info.faid; father != 0 && aliveThen(&roster.at(father))) return father;
    if (aliveThen(force->ruler)) return force->ruler->id();
    const auto members = membersOf(force->id, draft.muster, roster);
    const auto survivor = std::ranges::find_if(members, aliveThen);
    return survivor == members.end() ? 0 : (*survivor)->id();
}

// Works on a copy, so the chronicle keeps the true dates. An officer without a career stays out
// even of a timeless scenario, because that case is tested first.
HeroInfo infoOf(const Officer& officer, const Standing& standing, const Draft& draft) {
    HeroInfo info = officer.info;
    if (officer.career.empty()) {
        info.ayear = info.dyear;  // so he never appears
    } else if (draft.plan.timeless || isBanditHouse(standing.force)) {
        bringIntoPrime(info, draft.plan.year);
    } else {
        info.ayear = officer.career.front().year;
        // Someone already about cannot appear later than the scenario starts; this also keeps his
        // years of service in meritOf from going negative.
        if (standing.isAbout()) info.ayear = std::min(info.ayear, draft.plan.year);
        if (standing.state == WEIDENGCHANG) info.followid = patronOf(officer, draft);
    }
    return info;
}

// Compares the ruler by address, so the officer must come from the roster itself and not be a
// copy.
int loyaltyOf(const Officer& officer, const ForcePlan* force) {
    if (!force || force->ruler == &officer) return kFullLoyalty;
    const Officer& ruler = *force->ruler;
    if (officer.info.blood == ruler.info.blood || officer.swornElder == ruler.id() ||
        officer.spouse == ruler.id())
        return kKinLoyalty;
    // Whole steps only: a gap of 7 costs nothing and one of 40 costs 5, so with a yili of 3 the
    // loyalty is 80 + 15 - 5 = 90.
    const int estrangement = std::abs(officer.info.like - ruler.info.like) / kAffinityPerLoyalty;
    return kBaseLoyalty + static_cast<int>(officer.info.yili) * kLoyaltyPerFidelity - estrangement;
}

// Ten years of service and a best ability of 95 give 2500 + 4200 = 6700. Charm, mei, is not among
// the abilities weighed.
int meritOf(const HeroInfo& info, const Plan& plan) {
    const int years = plan.timeless ? kTimelessService : plan.year - info.ayear;
    const int talent =
        std::max({info.tong, info.wu, info.zhi, info.zheng, kOrdinaryAbility}) - kOrdinaryAbility;
    return years * kMeritPerYear + talent * kMeritPerTalent;
}

void addHero(Draft& draft, const Officer& officer) {
    const Standing& standing = draft.muster.at(officer.id());
    const auto info = std::make_shared<HeroInfo>(infoOf(officer, standing, draft));
    draft.story.herofix.set(officer.id(), info);

    DataHero& hero = draft.story.heros.add(officer.id());
    hero.id = officer.id();
    hero.state = standing.state;
    hero.sheshiid = hero.curid = standing.city;
    hero.wpcap = officer.aptitudes;
    // Those without a house get no group, loyalty or merit.
    if (standing.force == 0) return;
    hero.groupid = standing.force;
    hero.subgroupid = CONST::SUBGROUP::ID_1;
    hero.zhong = loyaltyOf(officer, draft.plan.forceOfHouse(standing.force));
    // Takes the adjusted record and not officer.info, since infoOf may have moved the year of
    // appearance.
    hero.exp = meritOf(*info, draft.plan);
}

// A marriage or an oath holds once the two serve under one banner.
void tieBonds(Draft& draft, const Officer& officer) {
    DataHero& hero = *draft.story.heros.find(officer.id());
    // Finds the other only if he has a record here and serves the same house; two officers without
    // a house do not count as comrades.
    const auto comrade = [&](int id) {
        DataHero* other = draft.story.heros.find(id);
        return other && hero.groupid != 0 && other->groupid == hero.groupid ? other : nullptr;
    };
    if (DataHero* spouse = comrade(officer.spouse)) {
        // The bond is written to both sides at once, so a couple must be named from one side only:
        // a second mention fails here.
        if (spouse->wiid != 0) officer.where.fail("that spouse is married already");
        hero.wiid = spouse->id;
        spouse->wiid = hero.id;
    }
    if (DataHero* elder = comrade(officer.swornElder)) {
        hero.brid = elder->brid = elder->id;
        // The elder carries his own id as brid, so he is taken off the count.
        const auto brothers = std::ranges::count(draft.story.heros, elder->id, &DataHero::brid) - 1;
        if (brothers > DataHero::kMaxYoungerBrothers)
            officer.where.fail("his elder has too many sworn brothers");
    }
}

void addItem(Draft& draft, const Treasure& treasure) {
    const Plan& plan = draft.plan;
    // A treasure that has yet to appear is left out, except in a timeless scenario, which has them
    // all.
    if (!plan.timeless && treasure.rule.ayear > plan.year) return;
    const int holder =
        plan.timeless ? treasure.longestHolder(draft.chronicle.roster) : treasure.holderIn(plan.careersYear);

    DataItem& item = draft.story.items.add(treasure.rule.id);
    item.id = treasure.rule.id;
    // A holder who is not about cannot carry it, so the item then lies in its city.
    if (holder != 0 && draft.muster.at(holder).isAbout()) {
        item.ownerid = holder;
        item.state = CONST::ITEMSTATE::APPEAR;
    } else {
        item.sheshiid = treasure.city;
    }
}

}  // namespace

// Bonds need a second pass, because either partner may come later in the roster.
void addHeroes(Draft& draft) {
    for (const Officer& officer : draft.chronicle.roster) addHero(draft, officer);
    for (const Officer& officer : draft.chronicle.roster) tieBonds(draft, officer);
    for (const Treasure& treasure : draft.chronicle.treasures) addItem(draft, treasure);
}

}  // namespace pack
