/*
 * Evens out officers between the buildings of a legion, moving at most one per call. Each building
 * has a figure for the fighters and administrators it wants, and its share of the legion's wants
 * is set against its share of the strength present. The building with the largest surplus gives to
 * the one with the largest shortfall. War is looked at first, and government only when no transfer
 * is found for war.
 */
#include "ai/planning/officer_balance.h"

#include <limits>
#include <optional>

#include "ai/decisions/appointments.h"
#include "ai/trace.h"
#include "base/lists.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "turn/tasks/journeys.h"

namespace AI {
namespace {

using State = AI_BUILDING_STATE;

constexpr float kLeastShortfall = 0.1f;  // of the legion's whole strength

bool isAtFront(const AIBuilding& ab) { return ab.state == State::FIRST_LINE || ab.state == State::DEFEND; }

// The figures act as weights, since findImbalance turns them into shares: doubling them all would
// change nothing.
int fightersWanted(const AIBuilding& ab) {
    const bool isCity = ab.building->asCity() != nullptr;
    if (isAtFront(ab)) return isCity ? 9 : 8;
    return isCity && ab.state == State::SECOND_LINE ? 1 : 0;
}

int administratorsWanted(const AIBuilding& ab) {
    const DataCity* city = ab.building->asCity();
    if (!city) return 0;
    // Six facilities on ten plots leave 4, so a city in the second line asks for 4 + 3 = 7.
    const int emptyPlots = countOf(city->devlist) - countOf(city->neizhengSheshilist);
    return emptyPlots + (ab.state == State::SECOND_LINE ? 3 : 1);
}

float talentForWar(const DataHero& hero) { return static_cast<float>(hero.ai_war_value); }

// Measures the share and not the skill: values of 20 for government and 0 for war score 1.0, ahead
// of 80 and 20, which score 0.8.
float leaningToGovernment(const DataHero& hero) {
    const int total = hero.ai_neizheng_value + hero.ai_war_value;
    return total == 0 ? 0.0f : 1.0f * hero.ai_neizheng_value / total;
}

// Ties the wanted and present fields of AIBuilding to a way of rating officers, so that one search
// and one move serve both callings.
struct Calling {
    const char* name;
    int AIBuilding::* wanted;
    int AIBuilding::* present;
    float (*fitness)(const DataHero&);
};

constexpr Calling kWar{"war", &AIBuilding::need_war_cost, &AIBuilding::war_value, talentForWar};
constexpr Calling kGovernment{"nz", &AIBuilding::need_nz_cost, &AIBuilding::neizheng_value,
                              leaningToGovernment};

// A building not yet analysed keeps the asks of its last state.
void refreshAsks(const AIBuildingList& buildings) {
    for (AIBuilding* ab : buildings) {
        if (ab->state == State::COMMON) continue;
        ab->need_war_cost = fightersWanted(*ab);
        ab->need_nz_cost = administratorsWanted(*ab);
    }
}

float shareOf(int part, int whole) {
    return whole == 0 ? std::numeric_limits<float>::quiet_NaN() : 1.0f * part / whole;
}

struct Transfer {
    AIBuilding* from;
    AIBuilding* to;
};

// Takes the list by value, so sorting it leaves the caller's order alone. The list must not be
// empty.
std::optional<Transfer> findImbalance(AIBuildingList buildings, const Calling& calling) {
    int wanted = 0;
    int present = 0;
    for (const AIBuilding* ab : buildings) {
        wanted += ab->*calling.wanted;
        present += ab->*calling.present;
    }
    // Nothing rated or nothing asked for leaves every share undefined, and then no test below holds.
    const auto surplus = [&](const AIBuilding* ab) {
        // Wants of 9 and 1 against equal strength give 0.5 - 0.9 = -0.4 and 0.5 - 0.1 = 0.4, so
        // the second building gives to the first.
        return shareOf(ab->*calling.present, present) - shareOf(ab->*calling.wanted, wanted);
    };
    sortDescending(buildings, surplus);
    const float top = surplus(buildings.front());
    const float bottom = surplus(buildings.back());
    if (-bottom < kLeastShortfall || top < 0 || bottom > 0) return std::nullopt;
    return Transfer{buildings.front(), buildings.back()};
}

// A move from the third line, or between two buildings at the front, is not rearward and so sends
// the fittest officer.
bool leadsRearwards(const Transfer& transfer) {
    const State to = transfer.to->state;
    if (transfer.from->state == State::SECOND_LINE) return to == State::THIRD_LINE;
    return isAtFront(*transfer.from) && (to == State::SECOND_LINE || to == State::THIRD_LINE);
}

// The rear gets whoever can best be spared. False when nobody is free to go.
bool moveOne(const Transfer& transfer, const Calling& calling) {
    DataBuilding& home = *transfer.from->building;
    HeroList officers = home.getFreeHero();
    if (officers.empty()) return false;
    sortDescending(officers, [&](const DataHero* hero) { return calling.fitness(*hero); });
    // The list runs from fittest to least fit, and the empty test above makes both ends valid.
    DataHero* hero = leadsRearwards(transfer) ? officers.back() : officers.front();
    trace(Dbg::AINeizhenglog, "move [{0}] {1} from {2} to {3}", calling.name, *hero, home, *transfer.to);
    TaskHelper::startMoveTask(home, *transfer.to->building, {hero}, home.groupid);
    return true;
}

}  // namespace

void doHeroEqualize(DataSubGroup& legion, const AIBuildingList& buildings) {
    if (buildings.size() < 2 || Datacenter::curGame->monthGone() <= kMonthsPerYear) return;
    if (buildings.front()->state == State::COMMON) return;

    refreshAsks(buildings);
    if (const auto fighter = findImbalance(buildings, kWar)) {
        // The move comes first, so a leader is chosen only once a fighter has been sent and the
        // legion has none.
        if (moveOne(*fighter, kWar) && !legion.leader) legion.setLeader(AIHelper::selectLeader(legion));
    } else if (const auto administrator = findImbalance(buildings, kGovernment)) {
        moveOne(*administrator, kGovernment);
    }
}

}  // namespace AI
