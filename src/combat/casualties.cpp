/*
 * Carries out what a tactic can do to single officers: wounds, deaths and forced duels. The
 * strikes share one path: drawVictim picks one officer of the target and rolls his chance, then
 * wound or kill applies the result, and a wound that proves fatal passes on to kill. Deaths end in
 * fall, which tells whether the commander was lost. The strikes speak through report, while
 * doBattleDead makes its own announcement.
 */
#include "combat/casualties.h"

#include <array>
#include <functional>

#include "base/dbg.h"
#include "base/lists.h"
#include "base/msg_list_manager.h"
#include "base/random.h"
#include "combat/duel/duel.h"
#include "ports/hud.h"
#include "ports/map.h"
#include "rules/effects/duel_result.h"
#include "rules/effects/notices.h"
#include "rules/effects/succession.h"
#include "rules/formulas/army_attributes.h"
#include "rules/formulas/chance.h"
#include "rules/formulas/duels.h"
#include "rules/formulas/injuries.h"
#include "state/records/army.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"

namespace BattleHelper {
namespace {

using CONST::ZHANFAID;
using DataHelper::isSucc;

constexpr float kCameraSpeed = 100;
constexpr std::array kShoves{ZHANFAID::TUCI, ZHANFAID::ERDUANTUCI, ZHANFAID::XIONGSHOU,
                             ZHANFAID::TUJI, ZHANFAID::TUJIN,      ZHANFAID::S_MENGZHUANG};

// Draws an officer, and then whether he is struck.
DataHero* drawVictim(const DataArmy& source, const DataArmy& dest, auto chanceFor) {
    // An army already removed neither strikes nor is struck. Past this check one officer is drawn
    // for each strike, so the others in the army run no risk from it.
    if (source.removed() || dest.removed()) return nullptr;
    DataHero* officer = DataHelper::randomOneInList(dest.herolist);
    return isSucc(chanceFor(*officer)) ? officer : nullptr;
}

void report(const DataArmy& source, const DataArmy& dest, const std::string& text) {
    // Nothing is shown or logged unless at least one of the two armies passes isPlayerLegion1.
    if (!LogicHelper::isPlayerLegion1(source.subgroup) && !LogicHelper::isPlayerLegion1(dest.subgroup))
        return;
    // The spot must be saved before the camera moves, since CamReturnTo needs it to take the
    // player back after the message.
    const ports::CameraSpot before = ports::map().cameraSpot();
    ports::map().CamMoveTo(dest.cxy, true, kCameraSpeed);
    ports::messages().msgbox(text);
    MsgListManager::Inst().AddItem(text);
    ports::map().CamReturnTo(before, true, kCameraSpeed);
}

std::string obituary(const DataHero& hero) {
    return Translate::StrFormat("MSG.HERO_BATTLE_DEAD", hero.NameUI());
}

// True when he commanded the army. `tell` speaks of his death before his force finds a new ruler, if it must.
bool fall(const DataArmy& army, DataHero& hero, const std::function<void()>& tell) {
    // These three are read before doHeroDead, so that they describe the army, legion and ruler as
    // they stood before the death. The commander is the front of herolist, which must not be
    // empty.
    const bool commander = army.herolist.front() == &hero;
    DataSubGroup* legion = hero.subgroup;
    const DataHero* ruler = hero.group->master;

    LogicHelper::doHeroDead(hero);
    tell();
    LogicHelper::onDead(legion, ruler);
    return commander;
}

bool kill(const DataArmy& source, DataArmy& dest, DataHero& officer) {
    // The text is made before doHeroDead runs, but shown by fall after it.
    const std::string text = obituary(officer);
    return fall(dest, officer, [&] { report(source, dest, text); });
}

// True only when the wound kills the commander. A wound that is survived gives false, and so does
// the death of another officer.
bool wound(const DataArmy& source, DataArmy& dest, DataHero& officer, std::string_view message) {
    DataHelper::updateHeroHurt(officer);
    if (officer.isDead()) return kill(source, dest, officer);
    // The survivor stays in the army with his injury, so its attributes are worked out again. The
    // fatal branch has already returned.
    DataHelper::calcArmyAttr(dest);
    report(source, dest, Translate::StrFormat(message, officer.NameUI()));
    return false;
}

}  // namespace

bool doNuHurt(DataArmy& source, DataArmy& dest) {
    DataHero* officer =
        drawVictim(source, dest, [](const DataHero&) { return DataHelper::calcNuHurtRate(); });
    return officer && wound(source, dest, *officer, "MSG.ARCH_HURT");
}

bool doMengzheKill(DataArmy& source, DataArmy& dest, ZHANFAID tactic) {
    // The tactic must be one of kShoves and the source army must have the skill; otherwise no
    // officer is drawn.
    if (!contains(kShoves, tactic) || !source.hasSkill(CONST::SKILLID::MENGZHE)) return false;
    DataHero* officer = drawVictim(
        source, dest, [&](const DataHero& hero) { return DataHelper::calcMengzheHurtRate(dest, hero); });
    return officer && wound(source, dest, *officer, "MSG.HERO_HURT");
}

bool doQiKill(DataArmy& source, DataArmy& dest, ZHANFAID tactic, bool critical) {
    // The setting for battle deaths rules out this strike altogether, before any draw.
    if (Datacenter::curGame->setting.bdead == CONST::BATTLE_DEAD::NONE) return false;
    if (tactic != ZHANFAID::TUJI && tactic != ZHANFAID::TUJIN) return false;
    DataHero* officer = drawVictim(source, dest, [&](const DataHero& hero) {
        return DataHelper::calcQiBattleDeadRate(source, dest, hero, tactic, critical);
    });
    // A charge has no wounded stage: an officer who is struck dies at once.
    return officer && kill(source, dest, *officer);
}

bool doQiForcePk(DataArmy& source, DataArmy& dest) {
    if (source.removed() || dest.removed()) return false;
    // At least one side must be a player's force, so two computer forces never come to a duel
    // here.
    if (!source.group->isplayer && !dest.group->isplayer) return false;

    DataHero* challenger = DataHelper::calcQiDantiaoHero(source);
    if (!challenger) return false;
    Dbg::ArmyLog("force pk request={0}", challenger->DebugName());
    DataHero* challenged = DataHelper::calcQiDantiaoHero(dest);
    if (!challenged) return false;
    // The chance is reckoned last because it needs the challenger, and it matters only once both
    // armies have a hero to send.
    const float chance = DataHelper::calcQiDantiaoRate(source, *challenger, dest);
    Dbg::ArmyLog("force pk accept={0} with r={1}", challenged->DebugName(), chance);
    if (!isSucc(chance)) return false;

    LogicHelper::say(*challenger, "PK.REQUEST");
    LogicHelper::say(*challenged, "PK.ACCEPT");
    const PkParam duel{&source, &dest, challenger, challenged};
    PKManager::StartPK(duel);
    LogicHelper::procPkRs(duel);
    return true;
}

bool doBattleDead(DataArmy& army, DataHero& hero) {
    const std::string text = obituary(hero);
    ports::hud().addMsgItem(text);
    ports::messages().msgbox(text);
    // The news is already out, whoever owns the army, so fall gets an empty tell.
    return fall(army, hero, [] {});
}

}  // namespace BattleHelper
