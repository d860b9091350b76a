// The forces of a scenario, how they stand with one another, and the posts that they have granted.
#include <algorithm>

#include "pack/scenarios/draft.h"
#include "state/records/cfg.h"
#include "state/records/const.h"
#include "state/records/diplomacy.h"
#include "state/records/group.h"
#include "state/records/hero.h"

namespace pack {
namespace {

constexpr int kCommandPoints = 120;
constexpr int kTechniquePoints = 500;
constexpr int kLeastAdviserIntelligence = 70;
constexpr int kLeagueRelation = 65;
constexpr int kLongestLeague = 120;
constexpr int kOfficersPerPost = 2;  // the rest wait for one, which keeps the payroll light

// Gives a house its group with a single legion, ID_1, led by the ruler. addForce and enlist later
// reach that legion as subgroups[0] to change its orders.
DataGroup& addGroup(DataStory& story, int id, int ruler) {
    DataGroup& group = story.groups.add(id);
    group.id = id;
    group.masterid = ruler;
    group.fangzheng = CONST::ZHANLUE::ZHONGHUATONGYI;
    DataSubGroup& legion = group.subgroups.add();
    legion.id = CONST::SUBGROUP::ID_1;
    legion.groupid = id;
    legion.leaderid = ruler;
    legion.fangzheng1 = CONST::SB_FANGZHEN::ZHONGHUATONGYI;
    legion.mp = kCommandPoints;
    return group;
}

// Picks the wisest member other than the ruler, the first of equals. An intelligence of 70 is just
// enough; at 69, or when the ruler stands alone, the result is 0 and the post stays empty.
int adviserOf(const ForcePlan& force, const Draft& draft) {
    auto members = membersOf(force.id, draft.muster, draft.chronicle.roster);
    std::erase(members, force.ruler);
    const auto wisest =
        std::ranges::max_element(members, {}, [](const Officer* officer) { return officer->info.zhi; });
    return wisest != members.end() && (*wisest)->info.zhi >= kLeastAdviserIntelligence ? (*wisest)->id() : 0;
}

void addForce(Draft& draft, const ForcePlan& force) {
    DataGroup& group = addGroup(draft.story, force.id, force.ruler->id());
    group.active = true;
    group.junshiid = adviserOf(force, draft);
    group.jueweiid = force.rank;
    group.guohao = force.stateName;
    group.techs = force.technologies;
    group.sp = kTechniquePoints;
    // An arsenal, where the force has one, replaces the orders that addGroup gave the legion;
    // enlist may replace them once more.
    if (force.arsenal != 0) {
        group.subgroups[0]->fangzheng1 = CONST::SB_FANGZHEN::CHONGSHIJUNBEI;
        group.subgroups[0]->targetid1 = force.arsenal;
    }

    // The house's record must be in place by now, which is why addForces runs addHouse over the
    // houses first.
    GroupFix& fix = *draft.story.groupfix.at(force.id);
    fix.selectable = true;
    fix.diff = force.difficulty;
    fix.level = force.level;
    fix.detail = force.about;
}

// Every house has its record, on the map or not, so that a random game can deal it out.
void addHouse(Draft& draft, const House& house) {
    const auto fix = std::make_shared<GroupFix>();
    fix->id = house.id;
    fix->color = house.color;
    fix->robber = isBanditHouse(house.id);
    draft.story.groupfix.set(house.id, fix);
}

// A bandit house gets a group only if its MASTER is in the muster. It takes nothing else from
// addForce, so it has no adviser, rank or techniques here.
void addBandits(Draft& draft) {
    for (const auto& [id, standing] : draft.muster)
        if (isBanditHouse(standing.force) && standing.state == CONST::HEROSTATE::MASTER)
            addGroup(draft.story, standing.force, id);
}

// The result is dereferenced at once, so the pair must have been entered by addNeutralRelations
// before this is called.
DataRelation& relationOf(DataStory& story, int a, int b) {
    return *story.relations.find(DataRelation::RelationIdx(a, b));
}

void addNeutralRelations(DataStory& story) {
    for (const DataGroup* a : story.groups)
        for (const DataGroup* b : story.groups) {
            // Enters each pair once, lower id first, and no house with itself: groups 1, 2 and 3
            // give (1, 2), (1, 3) and (2, 3).
            if (a->id >= b->id) continue;
            const bool outlaw = isBanditHouse(a->id) || isBanditHouse(b->id);
            story.relations.add(DataRelation::RelationIdx(a->id, b->id)).relation =
                outlaw ? 0 : DataRelation::kNeutral;
        }
}

// [house, house or "*" for every other, relation] and, for an alliance, "allied".
void setRelation(Draft& draft, const Json& source) {
    const Json::Array& words = source.items();
    const bool allied = words.size() == 4 && words[3] == Json("allied");
    // A fourth word is accepted only if it is "allied", and a relation must lie between 0 and
    // MAX_RELATION, both included.
    if ((words.size() != 3 && !allied) || words[0] == words[1] || words[2].asInt() < 0 ||
        words[2].asInt() > Cfg::RELATION::MAX_RELATION)
        draft.file.fail("\"relations\"", "a bad relation: " + source.dump());

    const int a = forceId(words[0], draft);
    for (const ForcePlan& other : draft.plan.forces) {
        // With "*" the loop changes the relation to every other force of the plan; with a name, to
        // that one alone. Relations are applied in the order written, so a later entry can refine
        // an earlier "*".
        if (other.id == a || (words[1] != Json("*") && other.id != forceId(words[1], draft))) continue;
        DataRelation& relation = relationOf(draft.story, a, other.id);
        relation.relation = words[2].asInt();
        relation.state = allied ? CONST::RELATIONSTATE::ALLIED : CONST::RELATIONSTATE::NORMAL;
    }
}

// True if a neighbour of one of the force's cities belongs to the other house according to the
// plan. Places without an owner count for nothing.
bool borders(const ForcePlan& force, int other, const Draft& draft) {
    for (const int city : force.cities)
        for (const int neighbour : draft.chronicle.places.find(city)->neighbours)
            if (const ForcePlan* owner = draft.plan.ownerOf(neighbour); owner && owner->id == other)
                return true;
    return false;
}

// The members that can reach the common enemy march on him.
void enlist(Draft& draft, DataAllyGroup& league, int member) {
    // The newcomer is tied only to those who joined before him, so a league of three sets its
    // three pairs one by one as the members come in.
    for (const int comrade : league.membergroupids)
        if (comrade != member) relationOf(draft.story, member, comrade).relation = kLeagueRelation;
    league.membergroupids.push_back(member);
    // A member without a common border stays in the league but keeps the orders that addForce gave
    // its legion.
    if (!borders(*draft.plan.forceOfHouse(member), league.targetid, draft)) return;
    DataSubGroup& legion = *draft.story.groups.find(member)->subgroups[0];
    legion.fangzheng1 = CONST::SB_FANGZHEN::SHILIGONGLUE;
    legion.targetid1 = league.targetid;
}

// There is at most one league, with the id 1. It is dated from the start of the scenario and lasts
// from 1 to 120 months.
void addLeague(Draft& draft, const Json& source) {
    draft.file.allowOnly(source, {"leader", "against", "months", "members"});
    DataAllyGroup& league = draft.story.allygroups.add(1);
    league.id = 1;
    league.leadergroupid = forceId(source["leader"], draft);
    league.targetid = forceId(source["against"], draft);
    league.fangzhen = CONST::ALLYGROUP_FANGZHEN::SHILIGONGLUE;
    league.cyear = draft.plan.year;
    league.cmonth = draft.plan.month;
    league.time = draft.file.integer(source, "months", 1, kLongestLeague);
    // The leader is enlisted first and so heads the list of members.
    enlist(draft, league, league.leadergroupid);
    for (const Json& key : itemsOf(source["members"])) enlist(draft, league, forceId(key, draft));
}

// An officer counts as martial only if tong and wu together exceed zheng and mei: 80 + 70 against
// 60 + 65 makes him fit for a martial post, while a tie makes him fit for a civil one.
bool suits(const GuanzhiInfo& post, const HeroInfo& info) {
    const bool martialPost = post.att <= CONST::GUANZHI_ATTR::WU;
    return martialPost == (info.tong + info.wu > info.zheng + info.mei);
}

// Goes through the posts in the order of the rules and gives each to the most deserving officer
// who qualifies. It reads merit from the hero records and abilities from herofix, so the heroes
// must have been added before.
void grantPostsOf(const ForcePlan& force, Draft& draft, const DataFix& rules) {
    std::vector<DataHero*> waiting;
    for (DataHero* hero : draft.story.heros)
        if (hero->groupid == force.id && hero->state == CONST::HEROSTATE::YIBAN) waiting.push_back(hero);
    // Most merit first; the stable sort leaves officers of equal merit in the order of the hero
    // records.
    std::ranges::stable_sort(waiting, std::greater{}, &DataHero::exp);

    const int rank = static_cast<int>(force.rank);
    // Half the officers, rounded up: five get three posts, one gets one. With no officers this is
    // 0, but then no holder is found and the count is never lowered below it.
    std::size_t postsLeft = (waiting.size() + 1) / kOfficersPerPost;
    for (const auto& [id, post] : rules.guanzhi) {
        const int rankNeeded = static_cast<int>(post.jw);
        // A smaller number is the higher rank. A force of rank 3 may grant posts that need 3 or
        // more but not 2; one of rank 0 may grant only those that need no rank.
        if (id == CONST::GUANZHI::NONE || (rankNeeded != 0 && (rank == 0 || rankNeeded < rank))) continue;
        const auto holder = std::ranges::find_if(waiting, [&](const DataHero* hero) {
            return hero->exp >= post.gj && suits(post, *draft.story.herofix.at(hero->id));
        });
        if (holder == waiting.end()) continue;
        (*holder)->guanzhiid = id;
        // Whoever has a post leaves the queue, so no one gets two, and the rest keep their order.
        waiting.erase(holder);
        if (--postsLeft == 0) return;
    }
}

}  // namespace

// Turns a key into the id of a house that has a group in this story, and fails for any other. It
// is therefore of use only once the groups have been added.
int forceId(const Json& key, const Draft& draft) {
    const int id = draft.file.house(key);
    if (!draft.story.groups.contains(id))
        draft.file.fail(key.dump(), key.dump() + " is not a force of this scenario");
    return id;
}

// The order matters: houses before forces, all groups before the relations between them, and
// neutral relations before the league and the scenario's own entries overwrite them. The entries
// come last, so they also prevail over the league's 65.
void addForces(Draft& draft) {
    for (const House& house : draft.chronicle.houses.all) addHouse(draft, house);
    for (const ForcePlan& force : draft.plan.forces) addForce(draft, force);
    addBandits(draft);
    addNeutralRelations(draft.story);
    if (const Json* league = draft.file.root().find("league")) addLeague(draft, *league);
    for (const Json& relation : itemsOf(draft.file.root()["relations"])) setRelation(draft, relation);
}

// Only the forces of the plan grant posts; bandits added from the muster do not.
void grantPosts(Draft& draft, const DataFix& rules) {
    for (const ForcePlan& force : draft.plan.forces) grantPostsOf(force, draft, rules);
}

}  // namespace pack
