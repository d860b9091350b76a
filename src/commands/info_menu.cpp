/*
 * Offers read-only lists of the game's records and the minimap through a two-level menu. Three
 * constant tables tie an id to a title and to a function that fetches the rows; the menu is built
 * from these tables, and the chosen id leads back to its row in them. The id travels as the menu's
 * subject, from asyncCmdInfo through the entry's callback to cmd_info. There the view is started
 * as a task of its own.
 */
#include "commands/info_menu.h"

#include <algorithm>

#include "base/log.h"
#include "base/numeric.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "commands/menu_flow.h"
#include "ports/command_dialogs.h"
#include "ports/hud.h"
#include "rules/formulas/totals.h"
#include "state/records/building.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

using namespace Datacenter;
using ports::ListRows;

namespace BigMapCmd {
namespace {

using enum CMD_INFO;

// curGroup is read at each call and not when the constant is made, so the test follows a change of
// the current force.
constexpr auto isMine = [](const auto& record) { return record.groupid == curGroup->id; };

ListRows allLegions() {
    std::vector<DataSubGroup*> legions;
    for (const DataGroup* force : getGroups()) {
        for (DataSubGroup* legion : force->subgroups.list()) legions.push_back(legion);
    }
    return legions;
}

ListRows knownEvents() {
    return getEventInfos([](const EventInfo& event) {
        // An event with ID_INVALID as its force concerns everyone; one tied to a force is listed
        // for that force alone. Either way it must be enabled and public.
        const bool concernsMe = event.groupid == CONST::GROUP::ID_INVALID || isMine(event);
        return event.enable && event.type == CONST::EVENT_TYPE::PUBLIC && concernsMe;
    });
}

struct Listing {
    CMD_INFO id;
    const char* key;
    // A function and not a finished list, so that the rows are fetched each time the list is
    // opened. As a plain function pointer it takes no lambda with captures.
    ListRows (*rows)();
};

// Officers who have not appeared yet are filtered out. The other rows are not filtered, which is
// why getInfoMenu locks this whole group under the fog setting.
constexpr Listing kWorldLists[] = {
    {ALL_GROUP, "COMMON.CMDINFO_GROUP", [] { return ListRows(getGroups()); }},
    {ALL_SB, "COMMON.CMDINFO_SB", allLegions},
    {ALL_CITY, "COMMON.CMDINFO_CITY", [] { return ListRows(getCitys()); }},
    {ALL_STATION, "COMMON.CMDINFO_STATION", [] { return ListRows(getStations()); }},
    {ALL_HARBOR, "COMMON.CMDINFO_HARBOR", [] { return ListRows(getHarbours()); }},
    {ALL_HERO, "COMMON.CMDINFO_HERO", [] { return ListRows(getHeros(&DataHero::isAppear)); }},
    {ALL_ARMY, "COMMON.CMDINFO_ARMY", [] { return ListRows(getArmys()); }},
    {ALL_TASK, "COMMON.CMDINFO_TASK", [] { return ListRows(getTasks()); }},
};

constexpr Listing kOwnLists[] = {
    {MY_GROUP, "COMMON.CMDINFO_MY_GROUP", [] { return ListRows(std::vector{curGroup}); }},
    {MY_SB, "COMMON.CMDINFO_MY_SB", [] { return ListRows(curGroup->subgroups.list()); }},
    {MY_CITY, "COMMON.CMDINFO_MY_CITY", [] { return ListRows(curGroup->citys); }},
    {MY_STATION, "COMMON.CMDINFO_MY_STATION", [] { return ListRows(getStations(isMine)); }},
    {MY_HARBOR, "COMMON.CMDINFO_MY_HARBOR", [] { return ListRows(getHarbours(isMine)); }},
    {MY_HERO, "COMMON.CMDINFO_MY_HERO", [] { return ListRows(curGroup->heros); }},
    {MY_ARMY, "COMMON.CMDINFO_MY_ARMY", [] { return ListRows(curGroup->armys); }},
    {MY_TASK, "COMMON.CMDINFO_MY_TASK", [] { return ListRows(getTasks(isMine)); }},
};

constexpr Listing kOtherLists[] = {
    {OTHER_JUEWEI, "COMMON.CMDINFO_JUEWEI", [] { return ListRows(getJueweiList()); }},
    {OTHER_SKILL, "COMMON.CMDINFO_SKILL", [] { return ListRows(getSkillids()); }},
    {OTHER_ITEM, "COMMON.CMDINFO_ITEM", [] { return ListRows(getItems(&DataItem::isAppear)); }},
    {OTHER_ALLYGROUP, "COMMON.CMDINFO_ALLYGROUP", [] { return ListRows(getAllyGroups()); }},
    {OTHER_EVENT, "COMMON.CMDINFO_EVENT", knownEvents},
};

using Listings = std::span<const Listing>;

// The result points into one of the constant tables, so it stays valid for as long as the program
// runs. Null means that no table has the id, as with MINIMAP.
const Listing* findListing(CMD_INFO id) {
    for (const Listings group : std::array<Listings, 3>{kWorldLists, kOwnLists, kOtherLists}) {
        const auto found = std::ranges::find(group, id, &Listing::id);
        if (found != group.end()) return &*found;
    }
    return nullptr;
}

void show(const Listing& listing) {
    // Must come before listing.rows(), so that the rows are shown with renewed totals.
    DataHelper::updateMetadata();
    ports::questions().pickFromList({.title = Translate::Str(listing.key),
                                     .rows = listing.rows(),
                                     .sortable = listing.id != OTHER_JUEWEI});
}

ui_dynmenu_cell entry(CMD_INFO id, const char* key) {
    // The callback captures nothing and takes the id from its subject. Whoever runs the entry must
    // therefore pass the entry's own id as an int, as asyncCmdInfo does.
    const auto open = [](const MenuSubject& subject) { return cmd_info(std::get<int>(subject)); };
    return {.id = toInt(id), .name = Translate::Str(key), .cb = open};
}

// With possible set to false the group still gets its entries but can't be used. An entry added to
// a table turns up in its submenu without a change here.
ui_dynmenu_cell submenu(const char* key, Listings listings, bool possible = true) {
    ui_dynmenu_cell cell{.name = Translate::Str(key), .interactable = possible};
    for (const Listing& listing : listings) cell.l2.push_back(entry(listing.id, listing.key));
    return cell;
}

}  // namespace

Menu getInfoMenu() {
    return {
        submenu("COMMON.CMDINFO_ALL", kWorldLists, !curGame->setting.datafog),
        submenu("COMMON.CMDINFO_MY", kOwnLists),
        submenu("COMMON.CMDINFO_OTHER", kOtherLists),
        entry(MINIMAP, "COMMON.CMDINFO_MINIMAP"),
    };
}

void asyncCmdInfo() {
    ports::hud().showRunButton(false);
    // Kept in a variable because the chosen cell is still used, for its name, callback and id,
    // after the popup has closed.
    const Menu menu = getInfoMenu();
    if (const ui_dynmenu_cell* chosen = MenuFlow::pickFromPopup(menu))
        Log::info("cmd:{0} comp:{1}", chosen->name, MenuFlow::run(*chosen, chosen->id));
}

bool cmd_info(int id) {
    // The minimap has no rows and so no Listing, which is why it is handled apart. The task
    // captures the pointer by value, which is sound because the tables are static. An unknown id
    // starts nothing.
    if (CMD_INFO{id} == MINIMAP) tasks::start([] { ports::systemDialogs().minimap(*curGroup); });
    else if (const Listing* listing = findListing(CMD_INFO{id})) tasks::start([listing] { show(*listing); });
    // Waits a single frame and not for the view to be closed, so true says nothing about what the
    // player does there.
    tasks::nextFrame();
    return true;
}

}  // namespace BigMapCmd
