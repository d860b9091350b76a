/*
 * Measures how much the game's containers hold, so that growth over a run can be seen.
 * containerSizes hands one Counts to a series of functions that walk the save's records, the map,
 * the computer's map and the script runtime; each adds sizes under dotted names, and equal names
 * are summed over all records. The counting functions share nothing but that Counts, so the totals
 * do not depend on their order. sizesThatDiffer then takes two such results and keeps the names
 * whose numbers are not the same.
 */
#include "sim/sizes.h"

#include <string>

#include "ai/graph/ai_map.h"
#include "script/host/context.h"
#include "script/host/proxies/story.h"
#include "script/host/script_helper.h"
#include "script/runtime/machine.h"
#include "script/runtime/timers.h"
#include "script/runtime/values/heap.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/event.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"

namespace sim {
namespace {

// A name exists from its first add, even if that adds 0. In the result, 0 therefore means that a
// container was looked at and found empty, while a missing name means that there was nothing to
// look at.
class Counts {
public:
    void add(const std::string& name, std::size_t count) {
        // Indexing creates a null entry for a new name, and the null test starts the sum there.
        // Adding 3 and then 4 under one name gives 7.
        m_counts[name] =
            Json(m_counts[name].isNull() ? static_cast<std::int64_t>(count)
                                         : m_counts[name].asInt64() + static_cast<std::int64_t>(count));
    }
    // Moves the sums out, so it is the last call on a Counts.
    Json take() { return Json(std::move(m_counts)); }

private:
    Json::Object m_counts;
};

// Adds up the sizes of the texts in all languages, not the number of languages: texts of 4 and 6
// bytes give 10.
std::size_t textBytes(const LanguageTexts& texts) {
    std::size_t bytes = 0;
    for (const auto& [language, text] : texts) bytes += text.size();
    return bytes;
}

// The prefix keeps the scenario and its patch apart, as both are DataStory records with the same
// fields.
void countScenario(const DataStory& story, const std::string& prefix, Counts& c) {
    c.add(prefix + ".herofix", story.herofix.size());
    c.add(prefix + ".groupfix", story.groupfix.size());
    c.add(prefix + ".cityfix", story.cityfix.size());
    c.add(prefix + ".stationfix", story.stationfix.size());
    c.add(prefix + ".harborfix", story.harborfix.size());
    c.add(prefix + ".items_custom", story.items_custom.size());
    c.add(prefix + ".mapobjs", story.mapobjs.size());
    c.add(prefix + ".events", story.events.size());
}

void countTables(const DataSave& game, Counts& c) {
    c.add("table.groups", game.groups.size());
    c.add("table.sheshis", game.sheshis.size());
    c.add("table.citys", game.citys.size());
    c.add("table.stations", game.stations.size());
    c.add("table.harbors", game.harbors.size());
    c.add("table.heros", game.heros.size());
    c.add("table.tasks", game.tasks.size());
    c.add("table.armys", game.armys.size());
    c.add("table.relations", game.relations.size());
    c.add("table.allygroups", game.allygroups.size());
    c.add("table.items", game.items.size());
    c.add("table.events", game.events.size());
    c.add("table.map.status", game.map.status.size());
    c.add("table.tasks_deleting", game.m_task_deletinglist.size());
    // Sums the lists over all ids: two ids with 2 and 3 waiting give 5. With no ids at all, the
    // name does not appear.
    for (const auto& [id, waiting] : game.m_kin_awaited) c.add("table.kin_awaited", waiting.size());
    // Either pointer may be null, and then no name with its prefix appears.
    if (game.story) countScenario(*game.story, "story", c);
    if (game.storypacth) countScenario(*game.storypacth, "patch", c);
}

void countHeroes(const DataSave& game, Counts& c) {
    for (const DataHero* hero : game.heros) {
        // The state is part of the name, so there is one entry for each state that occurs, and
        // together they add up to the number of heroes.
        c.add("hero.state." + std::to_string(static_cast<int>(hero->state)), 1);
        c.add("hero.items", hero->items.size());
        c.add("hero.childrenlist", hero->childrenlist.size());
        c.add("hero.brlist", hero->brlist.size());
        c.add("hero.dy_fail_deny", hero->dy_fail_deny.size());
        // Pointers count as 1 or 0. Adding the 0 as well keeps the name in the result when no hero
        // has the link.
        c.add("hero.placed_in_army", hero->curarmy ? 1 : 0);
        c.add("hero.placed_in_facility", hero->cursheshi ? 1 : 0);
        c.add("hero.on_task", hero->task ? 1 : 0);
        c.add("hero.in_force", hero->group ? 1 : 0);
        // Up to 5 for one hero: with only fa and wi set, he adds 2.
        c.add("hero.family_links", (hero->fa ? 1 : 0) + (hero->mo ? 1 : 0) + (hero->wi ? 1 : 0) +
                                       (hero->br ? 1 : 0) + (hero->follow ? 1 : 0));
        // This test has to stay ahead of the dereference below. A hero without info is still
        // counted, but adds nothing to the heroinfo names.
        if (!hero->heroinfo) {
            c.add("hero.without_info", 1);
            continue;
        }
        const HeroInfo& info = *hero->heroinfo;
        c.add("heroinfo.likehero", info.likehero.size());
        c.add("heroinfo.hatehero", info.hatehero.size());
        c.add("heroinfo.name_bytes", textBytes(info.names) + textBytes(info.fnames) + textBytes(info.lnames) +
                                         textBytes(info.names_prefix) + textBytes(info.names_ext));
        c.add("heroinfo.legend_bytes", textBytes(info.legends));
    }
}

void countBuildings(const DataSave& game, Counts& c) {
    // Takes the common base, so cities, stations and harbours add to the same names, and each
    // building total covers all three kinds.
    const auto building = [&c](const DataBuilding& b) {
        c.add("building.herolist", b.herolist.size());
        c.add("building.weifaxianlist", b.weifaxianlist.size());
        c.add("building.zaiyeherolist", b.zaiyeherolist.size());
        c.add("building.fululist", b.fululist.size());
        c.add("building.yuanjunlist", b.yuanjunlist.size());
        c.add("building.weapons", b.weapons.size());
    };
    for (const DataCity* city : game.citys) {
        building(*city);
        c.add("city.nbslist", city->nbslist.size());
        c.add("city.devlist", city->devlist.size());
        c.add("city.neizhengSheshilist", city->neizhengSheshilist.size());
    }
    for (const DataStation* station : game.stations) building(*station);
    for (const DataHarbour* harbour : game.harbors) building(*harbour);
}

void countForces(const DataSave& game, Counts& c) {
    // Forces and their legions are both Holdings, and the prefix keeps their totals apart, so that
    // what a legion holds is not added to the group names.
    const auto holdings = [&c](const Holdings& h, const std::string& prefix) {
        c.add(prefix + ".heros", h.heros.size());
        c.add(prefix + ".citys", h.citys.size());
        c.add(prefix + ".armys", h.armys.size());
    };
    for (const DataGroup* group : game.groups) {
        holdings(*group, "group");
        c.add("group.techs", group->techs.size());
        c.add("group.subgroups", group->subgroups.size());
        c.add("group.enemy_army_report", group->enemy_army_report.size());
        c.add("group.s_sheshicount", group->s_sheshicount.size());
        c.add("group.m_guanzhimap", group->m_guanzhimap.size());
        for (const DataSubGroup* legion : group->subgroups) holdings(*legion, "subgroup");
    }
    for (const DataAllyGroup* coalition : game.allygroups)
        c.add("allygroup.membergroupids", coalition->membergroupids.size());
}

void countArmiesAndWorks(const DataSave& game, Counts& c) {
    for (const DataArmy* army : game.armys) {
        // The lists of ids and of heroes get names of their own, here and for tasks, so that their
        // totals can be compared.
        c.add("army.heroidlist", army->heroidlist.size());
        c.add("army.herolist", army->herolist.size());
        c.add("army.fululist", army->fululist.size());
        c.add("army.dele_path", army->dele_path.size());
        c.add("army.buflist", army->buflist.size());
    }
    for (const DataTask* task : game.tasks) {
        c.add("task.heroidlist", task->heroidlist.size());
        c.add("task.herolist", task->herolist.size());
    }
    for (const DataSheshi* facility : game.sheshis) {
        c.add("sheshi.state", facility->state.size());
        c.add("sheshi.range1", facility->range1.size());
        c.add("sheshi.range2", facility->range2.size());
        c.add("sheshi.range2_plus_1", facility->range2_plus_1.size());
        c.add("sheshi.reflect_range", facility->reflect_range.size());
        // Counts the facilities that have a task, not the tasks themselves.
        c.add("sheshi.with_task", facility->assoTask ? 1 : 0);
    }
}

void countTiles(Counts& c) {
    const MapGrid& grid = MapData::grid;
    c.add("tile.count", grid.tiles.size());
    for (const TileData& tile : grid.tiles) {
        c.add("tile.bufs", tile.bufs.size());
        // These three are signed numbers held by the tile, not containers. Raising negatives to 0
        // keeps one tile from spoiling the sum: 3 and -1 give 3.
        c.add("tile.buf_gucang", static_cast<std::size_t>(std::max(0, tile.buf_gucang)));
        c.add("tile.buf_zaobichang", static_cast<std::size_t>(std::max(0, tile.buf_zaobichang)));
        c.add("tile.buf_reflection", static_cast<std::size_t>(std::max(0, tile.buf_reflection)));
        // An id of 0 means that the tile has no army; the same holds for the facility below.
        c.add("tile.with_army", tile.armyid != 0 ? 1 : 0);
        c.add("tile.with_sheshi", tile.sheshiid != 0 ? 1 : 0);
        c.add("tile.burning", tile.burning() ? 1 : 0);
    }
    // Occupants are counted apart from the ids in the tiles, so that index.armies can be set
    // against tile.with_army, and index.sheshis against tile.with_sheshi.
    for (const Occupants& occupants : grid.occupants) {
        c.add("index.armies", occupants.army ? 1 : 0);
        c.add("index.sheshis", occupants.sheshi ? 1 : 0);
    }
    // The list holds pointers, because an initializer list of the maps themselves would copy them.
    // All three add to one name, so a tile that is listed in each of them counts 3 times.
    for (const auto* lists : {&grid.neizhenglist, &grid.arealist, &grid.area_movable_list}) {
        for (const auto& [area, tiles] : *lists) c.add("map.area_tiles", tiles.size());
    }
}

void countComputer(Counts& c) {
    for (const AIBuilding* ab : AIMap::getAIBuildings()) {
        // Adding 1 for each gives the number of buildings. If the computer's map has none, no ai
        // name appears at all.
        c.add("ai.buildings", 1);
        c.add("ai.links", ab->nbalink.size());
        // Three ranges go into one number, so a tile that is in two of them counts twice.
        c.add("ai.defend_range",
              ab->defend_range.size() + ab->defend_side_a.size() + ab->defend_side_b.size());
        c.add("ai.enemy_attack_armylist", ab->enemy_attack_armylist.size());
        c.add("ai.enemy_sheshilist", ab->enemy_sheshilist.size());
        c.add("ai.my_defend_armylist", ab->my_defend_armylist.size());
        c.add("ai.my_attack_armylist", ab->my_attack_armylist.size());
        c.add("ai.sb_attacktargetlist", ab->sb_attacktargetlist.size());
    }
}

void countScript(Counts& c) {
    // Heap and timers are read before the context is looked up, so they are reported even when no
    // script is open.
    c.add("script.heap_bytes", script::heap::used());
    c.add("script.containers", script::heap::containers());
    // Without a timer host the count is 0, and the name is still there.
    c.add("script.timers", script::KeloTimerHost::Inst ? script::KeloTimerHost::Inst->size() : 0);
    SSContext* context = ScriptHelper::current();
    // From here on the names need a context. Without one they are left out, not set to 0.
    if (!context) return;
    c.add("script.waiting_chains", static_cast<std::size_t>(context->Srm().waitingChainCount()));
    // The cast goes through a pointer, so a story of another type gives null and ends the count
    // here, where a cast to a reference would throw.
    auto* story = dynamic_cast<KELO_STUB::ProxyStory*>(&context->PStory());
    if (!story) return;
    c.add("proxy.groups", story->groups().size());
    c.add("proxy.relations", story->relations().size());
    c.add("proxy.allygroups", story->allyGroups().size());
    c.add("proxy.heros", story->heros().size());
    c.add("proxy.buildings", story->buildings().size());
    c.add("proxy.facilitys", story->facilitys().size());
    c.add("proxy.armys", story->armys().size());
    c.add("proxy.items", story->items().size());
}

}  // namespace

Json containerSizes() {
    Counts c;
    // Without a game the records are skipped, but the map, the computer and the script are still
    // counted, as they are reached without the save.
    if (const DataSave* game = Datacenter::curGame.get()) {
        countTables(*game, c);
        countHeroes(*game, c);
        countBuildings(*game, c);
        countForces(*game, c);
        countArmiesAndWorks(*game, c);
    }
    countTiles(c);
    countComputer(c);
    countScript(c);
    return c.take();
}

// Each name that differs gets a pair of the count before and the count after, so growth from 5 to
// 7 shows as [5, 7]. Equal counts are left out, and two equal results give an empty object.
Json sizesThatDiffer(const Json& before, const Json& after) {
    Json::Object differ;
    for (const auto& [name, count] : before.members()) {
        const Json* there = after.find(name);
        // Null stands for a name that one side lacks, which is not the same as 0: a count of 0
        // that is gone afterwards shows as [0, null].
        if (!there || *there != count) differ[name] = Json(Json::Array{count, there ? *there : Json()});
    }
    // The first loop has dealt with every name in `before`, so this one only adds names that are
    // new in `after`, with null in first place.
    for (const auto& [name, count] : after.members()) {
        if (!before.find(name)) differ[name] = Json(Json::Array{Json(), count});
    }
    return Json(std::move(differ));
}

}  // namespace sim
