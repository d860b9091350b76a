/*
 * Lists buildings, heroes or armies as rows that lead to a tile on the map. Opening the panel or
 * changing the page runs showPage, which has the page's function from kPages build m_entries anew
 * and then writes them onto the buttons in m_cells. Row n of the one belongs to row n of the
 * other, though there may be more buttons than entries. A click reads the entry that its row holds
 * at that moment and passes the tile to visit, which moves the pointer, the terrain card and the
 * camera.
 */
#include "ui/panels/hud/navigator.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_view.h"
#include "ports/map.h"
#include "rules/field/fog.h"
#include "state/map/map_data.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/labels.h"
#include "ui/framework/style.h"
#include "ui/panels/hud/main_board.h"
#include "ui/panels/registry.h"

using namespace engine;
using namespace hud_style;

namespace {

using Datacenter::curGroup;
using Entries = std::vector<ui_navigator::Entry>;

constexpr Color kDelegated = Color::rgb(0x6cc8ff);
constexpr float kCameraSpeed = 100;

bool isPlayers(const DataGroup* force) { return force && force->isplayer; }

/// The player's own first, then the others force by force, and the unowned last; each by its id, so that a
/// force's cities come before its passes and harbours.
template <class Record>
std::vector<Record*> playersFirst(std::vector<Record*> records) {
    const auto owner = [](const DataGroup* force) {
        return force ? force->id : std::numeric_limits<int>::max();
    };
    std::ranges::stable_sort(records, {}, [&](const Record* each) {
        // False sorts before true, so players' records lead. If record 30 is a player's, record 5
        // belongs to another force with id 2 and record 1 to nobody, the keys are (false, 0, 30),
        // (true, 2, 5) and (true, the largest int, 1), in that order. Players' forces share the 0,
        // so their records are ordered by id alone.
        return std::tuple(!isPlayers(each->group), isPlayers(each->group) ? 0 : owner(each->group), each->id);
    });
    return records;
}

template <class Record>
std::string labelOf(const Record& record, bool withLegion) {
    return (withLegion ? ui_helper::sb2str(record.subgroupid) : "") + record.Name();
}

template <class Record>
Color readinessOf(const Record& record, Color ready) {
    // Only the current force's records show whether they can still act. Grey wins over the colour
    // passed in, so a delegated army that has acted is grey, not blue.
    if (record.group != curGroup) return kWhite;
    return record.acted ? kGrey : ready;
}

Entries buildings() {
    Entries entries;
    // The loop below follows sheshi->building without a check, so places without one must be
    // dropped here.
    const auto standsForBuilding = [](const DataSheshi& sheshi) { return sheshi.building != nullptr; };
    for (const DataSheshi* sheshi : playersFirst(Datacenter::getSheshis(standsForBuilding))) {
        const DataGroup* owner = sheshi->building->group;
        // The test for an owner matters when there is no current force: two nulls would compare
        // equal and turn unowned buildings green.
        const Color color = owner && owner == curGroup ? kGreen : kWhite;
        entries.push_back({labelOf(*sheshi->building, owner != nullptr), color, sheshi->xy});
    }
    return entries;
}

// An army comes first, since a hero in the field is where it stands; then the place he is at, and
// last the one he belongs to. With none of these the tile is invalid, and visit goes no further if
// the map has no tile there.
GridXY tileOf(const DataHero& hero) {
    if (hero.curarmy) return hero.curarmy->cxy;
    const DataSheshi* place = hero.cursheshi ? hero.cursheshi : hero.sheshi;
    return place ? place->xy : GridXY::Invalid;
}

Entries heroes() {
    Entries entries;
    // Without a current force the page is simply empty. The heroes keep the order of the force's
    // own list.
    for (const DataHero* hero : curGroup ? curGroup->heros : HeroList{})
        entries.push_back(
            {labelOf(*hero, isPlayers(hero->group)), readinessOf(*hero, kGreen), tileOf(*hero)});
    return entries;
}

// The fog hides an army from this list as it does on the map.
Entries armies() {
    Entries entries;
    const auto inSight = [](const DataArmy& army) { return !LogicHelper::isInFog(army.cxy); };
    for (const DataArmy* army : playersFirst(Datacenter::getArmys(inSight))) {
        const Color ready = army->delegateType == CONST::ARMYDELEGATE::MANUAL ? kGreen : kDelegated;
        entries.push_back({labelOf(*army, isPlayers(army->group)), readinessOf(*army, ready), army->cxy});
    }
    return entries;
}

struct Page {
    const char* key;
    Entries (*entries)();
};

// The order is that of the drop-down: the constructor adds one option for each page, and showPage
// uses the chosen index to look up the function here.
constexpr Page kPages[] = {{"HUD.BUILDINGS", buildings}, {"HUD.HEROES", heroes}, {"HUD.ARMIES", armies}};

// The cards open on the map stay as they are, moved aside by the list.
void visit(GridXY xy) {
    playSound(EFFECT::BTN);
    const TileData* tile = MapData::getTile(xy);
    // The pointer and the camera stay put when there is no such tile, and setTerrain below needs a
    // real one.
    if (!tile) return;
    ports::map().setPointer(xy);
    panel<ui_mainboard>().setTerrain(xy, *tile);
    ports::map().CamMoveTo(xy, /*animate=*/false, kCameraSpeed);
}

}  // namespace

ui_navigator::ui_navigator() : HudPanel("navigator_panel") {
    m_board = &sheet().addColumn("board", 6).dock(Align::Left, kWidth).background("board_dark").padding(14);
    Widget& board = *m_board;
    board.margin({kMargin, kTopBarHeight + kMargin, 0, kBottomBarHeight});
    m_dp_page = &board.add<DropDown>("page");
    for (const Page& page : kPages) m_dp_page->addOption(tr(page.key));
    m_cellroot = &board.add<ScrollView>("rows").grow();
    // The width is the board's 236 less its padding of 14 on both sides. Only a change of page
    // returns the list to the top; open() leaves the scroll position and the page as they were.
    m_dp_page->size(kWidth - 28, 44).onChange([this](int) {
        playSound(EFFECT::BTN);
        showPage();
        m_cellroot->scrollTo(0);
    });
}

engine::Widget* ui_navigator::backControl() { return panel<ui_mainboard>().find("shortcuts/navigator"); }

void ui_navigator::closeForBackKey() { panel<ui_mainboard>().flipSwitch("navigator"); }

void ui_navigator::open() {
    showPage();
    reveal();
}

void ui_navigator::showPage() {
    m_entries = kPages[m_dp_page->value()].entries();
    while (m_cells.size() < m_entries.size()) addCell();
    // Buttons are never removed, only hidden: after a page of 12 entries, one of 5 reuses rows 0
    // to 4 and hides rows 5 to 11.
    for (std::size_t row = 0; row < m_cells.size(); ++row) {
        m_cells[row]->visible(row < m_entries.size());
        if (row < m_entries.size())
            m_cells[row]->label().text(m_entries[row].label).color(m_entries[row].color);
    }
}

void ui_navigator::addCell() {
    const std::size_t row = m_cells.size();
    Button& cell = m_cellroot->content().add<Button>("row" + std::to_string(row), " ").look("button_dark");
    cell.fontSize(style::kSmallText).padding({12, 0}).height(38);
    // The handler keeps the row number, not the entry, because showPage replaces m_entries while
    // the button lives on.
    m_cells.push_back(&cell.onClick([this, row] { visit(m_entries.at(row).target); }));
}
