/*
 * Applies the player's decisions about legions, offices, bonds between officers, exile and
 * prisoners to the force that owns the building. The dialogs return a choice without applying it;
 * the effect follows, and then in most commands a message or a spoken line. Officers who lead a
 * legion or rule the force are kept out of the candidates for adviser and exile by holdsNoCommand.
 * The same test tells execute whether a death leaves a legion without its head.
 */
#include "commands/building/ruler.h"

#include "base/lists.h"
#include "base/tasks.h"
#include "commands/menu_flow.h"
#include "ports/command_dialogs.h"
#include "ports/sound.h"
#include "rules/effects/captives.h"
#include "rules/effects/ending.h"
#include "rules/effects/family.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/legions.h"
#include "rules/effects/notices.h"
#include "rules/effects/offices.h"
#include "rules/effects/personnel.h"
#include "rules/effects/succession.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"

using LogicHelper::say;
using LogicHelper::showMessage;

namespace BuildingCmd {
namespace {

constexpr float kPauseAfterExecution = 1;

void reorganise(DataGroup& force, const DataSubGroup& legion, const LegionChoice& choice) {
    // The choice is written to a copy, so the real legion stays as it was until doApplySubGroup
    // takes the draft over.
    DataSubGroup draft = legion.makeCopy();
    draft.citys = choice.citys;
    draft.fangzheng1 = choice.fangzheng1;
    draft.targetid1 = choice.targetid1;
    LogicHelper::doApplySubGroup(force, draft);

    // A legion left without cities counts as dismissed. Returning here also avoids the lookup
    // below, which needs the legion to exist.
    if (draft.citys.empty()) return showMessage("MSG.SUBGROUP_DISMISS", force.NameUI(), draft.id);
    // The leader is read from the force's own legion and not from the draft, as a new legion is
    // found there only after the draft has been applied. With no leader, nobody speaks.
    if (const DataHero* leader = force.getSubGroup(draft.id)->leader)
        say(*leader, "TALK.JUNTUAN_SET_LEAD", draft.id);
}

bool holdsNoCommand(const DataHero& hero) { return !hero.isLeader() && !hero.isMaster(); }

// He sets out from the city of the area, wherever in it he was held.
void release(DataHero& prisoner, const DataBuilding& prison) {
    say(prisoner, "TALK.ZHANFU_RELEASE");
    ports::sound().PlaySC(STRATEGY_COMMON::HORSE_STEP);
    LogicHelper::releaseFulu(prisoner, LogicHelper::areaOf(*prison.sheshi));
}

void execute(DataHero& prisoner) {
    // Legion and ruler are noted while the prisoner is still alive, as his ties may no longer be
    // there after doHeroDead. The legion stays null for a man without a command, and the ruler for
    // a man without a force.
    DataSubGroup* bereaved = holdsNoCommand(prisoner) ? nullptr : prisoner.subgroup;
    const DataHero* ruler = prisoner.group ? prisoner.group->master : nullptr;

    say(prisoner, "TALK.ZHANFU_KILL");
    LogicHelper::doHeroDead(prisoner);
    ports::sound().PlaySC(STRATEGY_COMMON::KILL);
    tasks::delay(kPauseAfterExecution);
    // Comes last, so that the consequences for legion and force wait until the sound and the pause
    // are over.
    LogicHelper::onDead(bereaved, ruler);
}

}  // namespace

bool cmdJuntuan(DataBuilding& building) {
    DataGroup& force = *building.group;
    std::array<DataSubGroup, CONST::SUBGROUP::MAX_SB> vacancies;
    std::vector<DataSubGroup*> slots;
    for (DataSubGroup& vacancy : vacancies) {
        // slots grows by one in each round, so the ids run from 1 to MAX_SB. If the force has only
        // legion 2, the rows are vacancy 1, legion 2, vacancy 3 and so on.
        vacancy.id = countOf(slots) + 1;
        vacancy.setGroup(&force);
        DataSubGroup* legion = force.getSubGroup(vacancy.id);
        slots.push_back(legion ? legion : &vacancy);
    }

    DataSubGroup* legion = MenuFlow::pickOne(Translate::Str("TITLE.SELECT_SB"), slots);
    if (!legion) return false;
    const auto choice = ports::commandDialogs().juntuan(*legion);
    if (choice) reorganise(force, *legion, *choice);
    return choice.has_value();
}

bool cmdSetAdvisor(DataBuilding& building) {
    DataGroup& force = *building.group;
    // The adviser in office is left out, and a Zhi equal to the minimum is enough. Without
    // candidates the player gets a message and no dialog opens.
    const HeroList candidates = filtered(force.heros, [](const DataHero* hero) {
        return holdsNoCommand(*hero) && !hero->isAdvser() && hero->Zhi() >= Cfg::HERO::JUNSHI_MIN_ZHI;
    });
    if (candidates.empty()) {
        showMessage("MSG.NO_ONE_COULD_BE_ADVISER");
        return false;
    }

    DataHero* adviser = ports::commandDialogs().setAdviser(building, candidates);
    if (!adviser) return false;
    LogicHelper::doSetJunshi(force, adviser);
    showMessage("MSG.GROUP_SET_JUNSHI", force.NameUI(), adviser->NameUI());
    return true;
}

bool cmdGuanzhi(DataBuilding& building) {
    const auto offices = ports::commandDialogs().guanzhi(*building.group);
    if (offices) LogicHelper::doApplyGuanzhi(*building.group, *offices);
    // A confirmed choice counts as carried out even if it leaves the offices as they were.
    return offices.has_value();
}

bool cmdJieyi(DataBuilding& building) {
    const auto brothers = ports::commandDialogs().jieyi(*building.group);
    if (!brothers) return false;
    LogicHelper::doJieyi(*building.group, *brothers);

    std::string younger;
    // The first of the list is named on his own, so the joining starts at the second: A, B and C
    // give "A" and "B C ". The list must not be empty, as both subspan(1) and front() rely on a
    // first element.
    for (const DataHero* brother : std::span(*brothers).subspan(1)) younger += brother->NameUI() + " ";
    showMessage("MSG.JIEYI_0_WITH_1", brothers->front()->NameUI(), younger);
    return true;
}

bool cmdJieyin(DataBuilding& building) {
    const auto couple = ports::commandDialogs().jieyin(*building.group);
    if (!couple) return false;
    const auto [husband, wife] = *couple;
    LogicHelper::doJieyin(*building.group, *husband, *wife);

    showMessage("MSG.JIEYIN_0_WITH_1", husband->NameUI(), wife->NameUI());
    // The skill of either spouse is enough for the second message, and it is shown once even if
    // both have it.
    if (husband->hasSkill(CONST::SKILLID::NEIZHU) || wife->hasSkill(CONST::SKILLID::NEIZHU))
        showMessage("MSG.JIEYIN_0_1_5W_UP", husband->NameUI(), wife->NameUI());
    return true;
}

bool cmdLiufang(DataBuilding& building) {
    DataGroup& force = *building.group;
    const HeroList candidates =
        filtered(force.heros, [](const DataHero* hero) { return holdsNoCommand(*hero) && hero->isFree(); });
    if (candidates.empty()) {
        showMessage("MSG.NO_ONE_COULD_BE_FIRED");
        return false;
    }

    const auto exiles = ports::commandDialogs().liufang(building, candidates);
    // An empty selection is treated like backing out, so doLiufang is never called without exiles.
    if (!exiles || exiles->empty()) return false;
    LogicHelper::doLiufang(force, *exiles);
    return true;
}

bool cmdChuliFulu(DataBuilding& building) {
    // Walks over a copy, because releases and executions take prisoners out of building.fululist
    // during the loop.
    for (DataHero* prisoner : HeroList(building.fululist)) {
        // An execution can also end the game, and then no further questions are asked.
        if (LogicHelper::GameEnd) break;
        if (!contains(building.fululist, prisoner)) continue;  // an execution can bring his force down

        const ZHANFU_RS fate = ports::questions().captiveFate(
            {.destHero = prisoner, .releaseEnable = true, .killEnable = true, .fuluEnable = true});
        // Any other answer leaves the man in prison, and the loop goes on to the next.
        if (fate == ZHANFU_RS::RELEASE) release(*prisoner, building);
        else if (fate == ZHANFU_RS::KILL) execute(*prisoner);
    }
    return true;
}

bool cmdShowhero(DataBuilding& building) {
    ports::questions().pickFromList(
        {.title = Translate::Str("COMMON.HEROINFO"), .rows = building.getHeroInSheshi()});
    return false;
}

}  // namespace BuildingCmd
