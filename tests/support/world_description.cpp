// How a World's description becomes a scenario.
#include <climits>

#include "base/codec.h"
#include "base/format.h"
#include "base/lists.h"
#include "state/map/hex.h"
#include "state/store/library.h"
#include "support/world.h"

using namespace CONST;

namespace {

constexpr int kUndamaged = INT_MAX;  // linking lowers it to the facility's maximum

// Works for any record with an id and names, and hands the same record back. The name is kind and
// id joined, as in "City1".
template <class Fix>
Fix& nameIt(Fix& fix, const char* kind, int id) {
    fix.id = id;
    fix.names[kNameLanguage] = kind + std::to_string(id);
    return fix;
}

// All heroes start out alike: five abilities of 70, born in 170, ayear 190, dyear 240. Blood is
// set to the id, so no two heroes share it unless a test changes that.
std::shared_ptr<HeroInfo> ordinaryHero(int id) {
    auto info = std::make_shared<HeroInfo>();
    nameIt(*info, "Hero", id);
    info->fnames[kNameLanguage] = "Hero";
    info->lnames[kNameLanguage] = std::to_string(id);
    info->faceid = "def:1";
    info->male = true;
    info->tong = info->wu = info->zhi = info->zheng = info->mei = 70;
    info->byear = World::kStartYear - 30;
    info->ayear = World::kStartYear - 10;
    info->dyear = World::kStartYear + 40;
    info->born = 1;
    info->blood = id;
    info->yexin = 3;
    info->talk = HEROTALK::DAOLI;
    info->yili = HEROYILI::PUTONG;
    info->qiyong = HEROQIYONG::RENYI;
    info->xingge = HEROXINGGE::LENGJING;
    info->zhanlue = ZHANLUE::ZHONGHUATONGYI;
    info->diyuan = DIYUAN::SUIJIYINGBIAN;
    return info;
}

// Finds the legion or creates it with 100 mp. addForce uses it for the first legion, and
// appointLeaders for any other legion that a hero names.
DataSubGroup& legionOf(DataGroup& group, int id) {
    if (DataSubGroup* known = group.getSubGroup(id)) return *known;
    DataSubGroup& legion = group.subgroups.add();
    legion.id = id;
    legion.groupid = group.id;
    legion.mp = 100;
    legion.fangzheng1 = SB_FANGZHEN::ZHONGHUATONGYI;
    return legion;
}

// Fills the posts that the description left open. The first working hero found in a force's legion
// ID_1 becomes its master, and the first found in each legion its leader; ids set beforehand are
// kept.
void appointLeaders(DataStory& story) {
    for (DataHero* hero : story.heros) {
        DataGroup* group = story.groups.find(hero->groupid);
        if (!group || !hero->isWork()) continue;
        if (group->masterid == 0 && hero->subgroupid == SUBGROUP::ID_1) group->masterid = hero->id;
        // Tested apart from the line above, so that a master chosen in the description gets the
        // state too.
        if (group->masterid == hero->id) hero->state = HEROSTATE::MASTER;

        DataSubGroup& legion = legionOf(*group, hero->subgroupid);
        if (legion.leaderid == 0) legion.leaderid = hero->id;
    }
    // Checked after all heroes have been seen, since any of them might have filled the post.
    // Inactive forces may go without a master.
    for (const DataGroup* group : story.groups) {
        if (group->active && group->masterid == 0)
            throw std::logic_error(strFormat("force {0} needs a hero", group->id));
    }
}

void drawBorders(DataStory& story) {
    const std::vector<int> ids = story.cityfix.keys();
    // Cities are chained in key order only when no border at all was described. Cities 1, 2 and 3
    // give 2 the neighbour 1 and 3 the neighbour 2; the loop below adds the other directions, so 2
    // ends with 1 and 3. A single described border turns the chain off.
    if (std::ranges::all_of(story.cityfix, [](const auto& entry) { return entry.second.nbs.empty(); })) {
        for (size_t i = 1; i < ids.size(); ++i) story.cityfix.at(ids[i]).nbs = {ids[i - 1]};
    }
    for (const int id : ids) {
        for (const int neighbour : story.cityfix.at(id).nbs) {
            std::vector<int>& theirs = story.cityfix.at(neighbour).nbs;
            if (!contains(theirs, id)) theirs.push_back(id);
        }
    }
}

// A city's position is that of the facility with the same id. On equal distances the first city in
// the container wins, and without cities the area is 0.
int nearestCity(const DataStory& story, GridXY xy) {
    const auto nearest = std::ranges::min_element(story.citys, {}, [&](const DataCity* city) {
        return story.sheshis.find(city->id)->xy.distanceFrom(xy);
    });
    return nearest == story.citys.end() ? 0 : (*nearest)->id;
}

}  // namespace

void World::addTwoRealms() {
    addForce(1).player();
    addForce(2);
    addCity(1, {5, 8}, 1);
    addCity(2, {24, 8}, 2);
    // Heroes come after the cities, because addHero reads the home to find the hero's force and
    // legion.
    addHero(1, 1);
    addHero(2, 1);
    addHero(3, 2);
    addHero(4, 2);
}

ForceSketch World::addForce(int id) {
    // Runs before the new force joins the groups, so it gets no relation to itself.
    for (const DataGroup* other : m_story->groups) setRelation(id, other->id, DataRelation::kNeutral);
    m_story->groupfix[id] = std::make_shared<GroupFix>();
    GroupFix& fix = *m_story->groupfix[id];
    fix.id = id;
    // The unsigned product wraps and its low byte is cleared: force 1 gets 0x9E377900 and force 2
    // gets 0x3C6EF300.
    fix.color = 0x9E3779B1u * id & 0xFFFFFF00u;  // any colour, as long as forces differ
    fix.selectable = true;

    DataGroup& group = m_story->groups.add(id);
    group.id = id;
    group.active = true;
    group.fangzheng = ZHANLUE::ZHONGHUATONGYI;
    legionOf(group, SUBGROUP::ID_1);
    return editForce(id);
}

// Shared end of adding a city, gate or harbour. The facility takes the building's id, which lets
// later lookups go from one to the other. The returned sketch already carries default stocks, and
// the caller's chained calls replace them.
BuildingSketch World::place(DataBuilding& building, int id, GridXY xy, int groupid) {
    building.id = id;
    m_story->sheshis.add(id, DataSheshi(id, id, building.sheshiType(), groupid, true, xy)).hp = kUndamaged;
    BuildingSketch sketch(*m_story, building);
    return sketch.owner(groupid, groupid == 0 ? 0 : SUBGROUP::ID_1)
        .soldiers(10000)
        .gold(5000)
        .food(50000)
        .morale(80);
}

BuildingSketch World::addCity(int id, GridXY xy, int groupid) {
    const auto onMap = [&](GridXY at) {
        return at.x >= 0 && at.x < m_story->mapinfo.width && at.y >= 0 && at.y < m_story->mapinfo.height;
    };
    paint(TERRAIN::DUSHI, xy);
    for (const GridXY wall : MapData::getHexNeighborFixed6(xy)) {
        // Walls and plots beyond the edge are skipped, because groundAt would throw there. The
        // city's own tile is not skipped. A city at (5, 8) gets plots on columns 4 to 6 of rows 11
        // and 12.
        if (onMap(wall)) paint(TERRAIN::DUSHI, wall);
    }
    for (int x = xy.x - 1; x <= xy.x + 1; ++x) {
        for (int y = xy.y + 3; y <= xy.y + 4; ++y) {
            if (onMap({x, y})) addPlot({x, y});
        }
    }

    nameIt(m_story->cityfix[id], "City", id);
    DataCity& city = m_story->citys.add(id);
    city.shijia = 5;
    city.bingyi = 20000;
    return place(city, id, xy, groupid).order(80).province(1).income(1000, 5000);
}

BuildingSketch World::addGate(int id, GridXY xy, int groupid) {
    paint(TERRAIN::GUANSUO, xy);
    nameIt(m_story->stationfix[id], "Gate", id);
    return place(m_story->stations.add(id), id, xy, groupid);
}

BuildingSketch World::addHarbour(int id, GridXY xy, int groupid) {
    paint(TERRAIN::GANG, xy);
    nameIt(m_story->harborfix[id], "Harbour", id);
    return place(m_story->harbors.add(id), id, xy, groupid);
}

HeroSketch World::addHero(int id, int homeid) {
    DataHero& hero = m_story->heros.add(id);
    hero.id = id;
    hero.sheshiid = hero.curid = homeid;
    hero.heroinfo = m_story->herofix[id] = ordinaryHero(id);

    // The home must have been added already. If nobody owns it the hero is unattached; otherwise
    // he serves its force, in the building's own legion, or in ID_1 if the home is no building.
    const DataSheshi& home = *m_story->sheshis.entries().at(homeid);
    if (home.groupid == 0) return editHero(id).unattached();
    int legion = SUBGROUP::ID_1;
    if (home.standsForBuilding())
        editBuilding(homeid).with([&](DataBuilding& building) { legion = building.subgroupid; });
    return editHero(id).serves(home.groupid, legion).loyalty(100);
}

ArmySketch World::addArmy(int id, GridXY xy, std::vector<int> heroids) {
    // The first hero decides the army's force, legion and home, so the list must not be empty. He
    // is read before the list is moved away.
    const DataHero& first = *m_story->heros.entries().at(heroids.at(0));
    DataArmy& army = m_story->armys.add(id);
    army.id = id;
    army.cxy = xy;
    army.groupid = first.groupid;
    army.subgroupid = first.subgroupid;
    army.sheshiid = first.sheshiid;
    army.heroidlist = std::move(heroids);
    return ArmySketch(*m_story, army).soldiers(5000).morale(100).food(10000);
}

FacilitySketch World::addFacility(int type, GridXY xy, int groupid) {
    if (m_rules->sheshi.at(type).classs == SHESHICLASS::DEV) addPlot(xy);
    // Numbers rise from 1000, so building ids must stay clear of that range.
    const int id = m_nextFacilityId++;
    return FacilitySketch(*m_story, m_story->sheshis.add(id, DataSheshi(id, 0, type, groupid, true, xy)))
        .durability(kUndamaged);
}

ItemSketch World::addItem(int id) {
    // The item's definition goes into the scenario's own fix data, not into m_rules.
    ItemInfo& info = m_story->fix.items[id];
    info.id = id;
    info.name = "Item" + std::to_string(id);
    info.type = ITEMTYPE::SWORD;
    info.cost = 10;

    DataItem& item = m_story->items.add(id);
    item.id = id;
    return {*m_story, item};
}

void World::setRelation(int a, int b, int value, RELATIONSTATE state) {
    const RelationKey key = DataRelation::RelationIdx(a, b);
    // An existing relation is reused and overwritten, so a test can call this after addForce has
    // set the neutral one. Only STOPWAR gets a time, one year counted in xuns; other states set it
    // back to 0.
    DataRelation& relation =
        m_story->relations.contains(key) ? *m_story->relations.find(key) : m_story->relations.add(key);
    relation.relation = value;
    relation.state = state;
    relation.stopwar_time = state == RELATIONSTATE::STOPWAR ? kXunsPerMonth * kMonthsPerYear : 0;
}

ForceSketch World::editForce(int id) { return {*m_story, *m_story->groups.entries().at(id)}; }

HeroSketch World::editHero(int id) { return {*m_story, *m_story->heros.entries().at(id)}; }

BuildingSketch World::editBuilding(int id) {
    if (DataCity* city = m_story->citys.find(id)) return {*m_story, *city};
    if (DataStation* gate = m_story->stations.find(id)) return {*m_story, *gate};
    return {*m_story, *m_story->harbors.entries().at(id)};
}

World::Ground& World::groundAt(GridXY xy) {
    // Row errors need their own check, because the flat index would hide them: at height 20, (3,
    // 20) gives 80, which is tile (4, 0). A wrong column always falls outside the vector, where
    // at() throws.
    if (xy.y < 0 || xy.y >= m_story->mapinfo.height)
        throw std::out_of_range(xy.ToString() + " is off the map");
    return m_ground.at(xy.x * m_story->mapinfo.height + xy.y);
}

// Both corners are included. If they are swapped, nothing is painted.
void World::paint(TERRAIN terrain, GridXY northWest, GridXY southEast) {
    for (int x = northWest.x; x <= southEast.x; ++x) {
        for (int y = northWest.y; y <= southEast.y; ++y) groundAt({x, y}).terrain = terrain;
    }
}

void World::setArea(int cityid, GridXY northWest, GridXY southEast) {
    for (int x = northWest.x; x <= southEast.x; ++x) {
        for (int y = northWest.y; y <= southEast.y; ++y) groundAt({x, y}).area = cityid;
    }
}

void World::drawMap() {
    constexpr char kPlotFlag = 2;
    MapInfo& map = m_story->mapinfo;
    std::string tiles;
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) {
            const Ground& ground = groundAt({x, y});
            // Each tile takes three bytes, flags, terrain and area, column after column as in
            // m_ground; a map of 30 by 20 makes 1800 bytes before encoding.
            tiles += ground.plot ? kPlotFlag : '\0';
            tiles += static_cast<char>(ground.terrain);
            // Tests whether an area was set, not its value, so an explicit area of 0 is kept and
            // not replaced by the nearest city.
            tiles += static_cast<char>(ground.area ? *ground.area : nearestCity(*m_story, {x, y}));
        }
    }
    map.data = Misc::Base64Encode(tiles);
}

void World::publish() {
    // Leaders come first, so a force without a hero throws before the scenario is stored. The map
    // waits until now because nearestCity needs all the cities in place.
    appointLeaders(*m_story);
    drawBorders(*m_story);
    drawMap();
    Datacenter::rawStorys[m_story->sid] = m_story;
}
