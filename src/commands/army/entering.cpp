/*
 * Settles an army into the building it has reached, once the player agrees. The owner decides
 * first: a building of another groupid is occupied. In one of its own force, a transport unloads
 * and its escort may be sent home, while other armies simply join.
 */
#include "commands/army/entering.h"

#include "base/translate.h"
#include "ports/map.h"
#include "ports/questions.h"
#include "rules/effects/garrison.h"
#include "rules/effects/occupation.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/sheshi.h"
#include "turn/tasks/journeys.h"

namespace ArmyCmd {
namespace {

constexpr float kCameraSpeed = 100;

// The values are the positions of the options offered in askWhetherEscortStays, so the two orders
// must match.
enum TransportChoice { Stay, GoBack, Details };

bool askWhetherEscortStays(DataArmy& transport, const DataBuilding& destination, const DataBuilding& home) {
    // The view is noted before the camera moves to the transport, so that it can be put back after
    // the answer.
    const ports::CameraSpot view = ports::map().cameraSpot();
    ports::map().CamMoveTo(transport.cxy, true, kCameraSpeed);

    const std::string options[] = {Translate::StrFormat("COMMON.TRANS_STAY", destination.NameUI()),
                                   Translate::StrFormat("COMMON.TRANS_BACK", home.NameUI()),
                                   Translate::StrFormat("COMMON.TRANS_DETAIL", transport.NameUI())};
    int choice = Details;
    // Details is no answer: it shows the transport and asks again, so the loop ends only with one
    // of the other choices.
    while ((choice = ports::questions().choose(options)) == Details) {
        ports::questions().pickFromList(
            {.title = Translate::Str("TITLE.SELECT_ARMY_DETAIL"), .rows = std::vector{&transport}});
    }
    ports::map().CamReturnTo(view, true, kCameraSpeed);
    return choice == Stay;
}

void unload(DataArmy& transport, DataBuilding& destination) {
    // Taken before the army joins the building, because the journey home is started afterwards and
    // needs these heroes.
    const HeroList escort = transport.herolist;
    DataBuilding* home = transport.sheshi->building;
    // If the home is gone or now belongs to another force, there is nowhere to return to, and the
    // escort stays without a question.
    const bool hasHome = home && home->groupid == transport.groupid;
    const bool stays = !hasHome || askWhetherEscortStays(transport, destination, *home);

    LogicHelper::armyJoinBuilding(destination, transport, stays);
    if (!stays) TaskHelper::startMoveTask(destination, *home, escort, transport.groupid);
}

}  // namespace

bool enterBuilding(DataArmy& army, DataBuilding& building) {
    if (!ports::questions().confirm(Translate::StrFormat("MSG.SURE_TO_ENTER_0", building.sheshi->NameUI())))
        return false;

    if (building.groupid != army.groupid) LogicHelper::armyOccupyBuilding(building, army);
    else if (army.type == CONST::ARMYTYPE::TRANS) unload(army, building);
    else LogicHelper::armyJoinBuilding(building, army, true);
    return true;
}

}  // namespace ArmyCmd
