/*
 * Lets the player choose the forces to command and flags them with isplayer on "ok". The list and
 * the map share m_selected_groups: the list replaces the whole choice with one force, while a
 * click on a city adds or drops its owner. Both end in refreshSelection(), which rewrites the
 * footer, shows or hides "ok" and marks the cities held. Custom forces reload the story, so the
 * map and the list are then filled again; ids outlast this reload, pointers to forces do not.
 */
#include "frontend/scenes/force_scene.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "frontend/editors/custom_forces.h"
#include "rules/formulas/totals.h"
#include "setup/custom_forces.h"
#include "setup/new_game.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/pieces.h"
#include "ui/panels/dialogs/hero_widgets.h"
#include "ui/panels/hud/minimap.h"

using namespace engine;

namespace {

constexpr int kSwatchSide = 24;
constexpr float kMapWidth = 524;
constexpr float kMapLayoutSide = 660;  // laid out larger and scaled down, so that the names have room

struct Figure {
    const char* name;
    const char* captionKey;
    // A plain function pointer is enough, as the lambdas below capture nothing, and it keeps the
    // table constexpr.
    std::string (*of)(const DataGroup&);
};

constexpr std::size_t kNamedFigures = 2;  // the first, which take a line each, as long names need
// The order counts: addInformation() makes the labels in it and showGroup() fills them by the same
// index. The first kNamedFigures entries must stay the ones with long names.
constexpr Figure kFigures[] = {
    {"rank", "FORCE.RANK", [](const DataGroup& force) { return nameOr(force.juewei, "-"); }},
    {"adviser", "FORCE.ADVISER", [](const DataGroup& force) { return nameOr(force.junshi, "-"); }},
    {"cities", "FORCE.CITIES", [](const DataGroup& force) { return std::to_string(force.citys.size()); }},
    {"heroes", "FORCE.HEROES", [](const DataGroup& force) { return std::to_string(force.heros.size()); }},
    {"gold", "COMMON.GOLD", [](const DataGroup& force) { return std::to_string(force.s_gold); }},
    {"food", "COMMON.FOOD", [](const DataGroup& force) { return std::to_string(force.s_food); }},
    {"soldiers", "COMMON.SOLDIER", [](const DataGroup& force) { return std::to_string(force.s_soldier); }},
    {"difficulty", "OPTION.DIFF",
     [](const DataGroup& force) { return std::to_string(force.groupfix->diff); }},
};

SpriteRef swatchOf(const DataGroup& force) {
    const RgbBytes color = force.Color32();
    Image image(kSwatchSide, kSwatchSide);
    image.fill({color.r, color.g, color.b, color.a});
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

SceneSelectGroup::SceneSelectGroup() : BoardScene(SCENE_NAME::SELECTGROUP, tr("FORCE.TITLE")) {
    DataHelper::updateMetadata(true);
    Datacenter::clearCustomGroup();

    Widget& row = body().addRow("columns", 20).grow();
    addMap(row);
    Widget& column = row.addColumn("force", style::kGap).grow();
    m_dp_groups = &column.add<DropDown>("forces").onChange([this](int index) {
        playSound(EFFECT::BTN);
        chooseOnly(index);
    });
    addInformation(column);
    m_txt_selection = &footer().add<Label>("selection").grow().fontSize(20).color(style::kSoftInk);
    addCustomForceButton();
    // Comes last, because it ends in chooseOnly(), which writes to the map, the information labels
    // and the footer made above.
    InitOptions();
}

void SceneSelectGroup::addCustomForceButton() {
    const DataStory& story = *Datacenter::curGame->story;
    // A story that is not custom always allows it. A custom one needs cugroupin and a cuheronum of
    // at least 1, or -1; with 0 the button is disabled.
    const bool allowed = !story.isCuStory() ||
                         (story.cfg.cugroupin && (story.cfg.cuheronum >= 1 || story.cfg.cuheronum == -1));
    // Besides permission, at least one city must have the groupid 0.
    const bool cityFree = !Datacenter::getCitys([](DataCity& city) { return city.groupid == 0; }).empty();
    addPaperButton(footer(), "customgroups", tr("FORCE.CUSTOM_FORCES"), [this] {
        editCustomForces();
    }).enabled(allowed && cityFree);
}

void SceneSelectGroup::editCustomForces() {
    // Without a result the game and the choice stay as they are.
    if (const auto forces = panel<ui_customgroup_list>().Open()) takeCustomGroups(*forces);
}

void SceneSelectGroup::takeCustomGroups(const std::vector<DataCustomGroup>& forces) {
    m_customgroups.clear();
    // Ids, not pointers, since the reload below replaces the forces; InitOptions() looks them up
    // again.
    for (const DataCustomGroup& force : forces) m_customgroups.push_back(force.id);
    Datacenter::loadStory(Datacenter::curGame->storyid, /*withCustomGroup=*/true);
    DataHelper::updateMetadata(true);
    loadMinimap();  // it knew the cities of the game just replaced
    // Also renews m_selected_groups, which until here still points into the game replaced.
    InitOptions();
}

void SceneSelectGroup::addMap(Widget& row) {
    m_minimap = &row.add("map").width(kMapWidth).add<minimap>();
    m_minimap->size(kMapLayoutSide, kMapLayoutSide).fitParent();
    loadMinimap();
    // The owner is looked up at the click and not stored, so the handler stays right after a
    // reload.
    m_minimap->OnClick = [this](int cityid) { onGroupClicked(Datacenter::getCity(cityid)->groupid); };
}

void SceneSelectGroup::addInformation(Widget& column) {
    Widget& section = addSection(column, "information").grow();
    Widget& top = section.addRow("top", 20);
    m_img_head = &top.add<Portrait>("head", 168);
    Widget& facts = top.addColumn("facts", 8).grow();
    m_txt_mastername = &facts.add<Label>("master").fontSize(38).bold().color(style::kLacquer).height(52);
    Widget& names = facts.addColumn("names", 4);
    Widget& figures = facts.addGrid("figures", 2, 4);
    for (const Figure& figure : kFigures) {
        // The size before the push is the index of the figure being added: 0 and 1 go to the
        // lines, 2 and up to the grid.
        const bool named = m_figures.size() < kNamedFigures;
        Label& value =
            addField(named ? names : figures, figure.name, tr(figure.captionKey), 100).fontSize(21);
        value.parent()->get<Label>("caption").fontSize(19);
        // Counted within the grid, every second figure gets the margin: "cities" is 0 and gets
        // none, "heroes" is 1 and does, as do "food" at 3 and "difficulty" at 5.
        if (!named && (m_figures.size() - kNamedFigures) % 2 == 1) value.parent()->margin({16, 0, 0, 0});
        m_figures.push_back(&value);
    }
    section.add<Picture>("divider", "divider").margin({0, 8});
    m_txt_detail = &addScrollingText(section, "detail").fontSize(22).align(Align::TopLeft);
}

void SceneSelectGroup::loadMinimap() {
    using namespace MINIMAP_OPTION;
    m_minimap->load(Datacenter::curGame->story->mapinfo, Datacenter::getCitys(), Datacenter::getStations(),
                    Datacenter::getHarbours());
    m_minimap->setMode(nullptr, MINIMAP_BASE_MODE::MAP_NORMAL, CITYNAME);
}

void SceneSelectGroup::InitOptions() {
    m_grouplist = Datacenter::getGroups([](DataGroup& force) { return force.groupfix->selectable; });
    std::ranges::sort(m_grouplist, {}, &DataGroup::id);
    for (const int id : m_customgroups) {
        // Erased before it is inserted, so that a custom force that is also selectable is not
        // listed twice. Each goes to the very front, so the last comes first: ids 7 and 9 before
        // forces 1 and 2 give 9, 7, 1, 2. An id that the game does not know is passed over.
        std::erase_if(m_grouplist, [id](const DataGroup* force) { return force->id == id; });
        if (DataGroup* force = Datacenter::getGroup(id)) m_grouplist.insert(m_grouplist.begin(), force);
    }

    std::vector<DropDown::Option> options;
    options.reserve(m_grouplist.size());
    // Options follow the order of m_grouplist, so that an index in the one is an index in the
    // other.
    for (const DataGroup* force : m_grouplist) options.emplace_back(force->Name(), swatchOf(*force));
    m_dp_groups->options(std::move(options)).enabled(!m_grouplist.empty());

    // Starts from a force already flagged as the player's, or else from the first. Of several
    // flagged, the first in the list is taken and the others are not chosen again. An empty list
    // gives 0, which chooseOnly() handles.
    const auto flagged = std::ranges::find_if(m_grouplist, &DataGroup::isplayer);
    const int index = flagged == m_grouplist.end() ? 0 : static_cast<int>(flagged - m_grouplist.begin());
    // Silent, as the event would play the click sound; the choice is made directly below.
    m_dp_groups->setValueSilently(index);
    chooseOnly(index);
}

void SceneSelectGroup::chooseOnly(int index) {
    // The index must lie within the list, except when that is empty: then nothing is chosen and
    // the panel is cleared.
    DataGroup* force = m_grouplist.empty() ? nullptr : m_grouplist[index];
    m_selected_groups.clear();
    if (force) m_selected_groups.push_back(force);
    showGroup(force);
    refreshSelection();
}

// The map takes the owner of any city, also a force that the list does not offer.
void SceneSelectGroup::onGroupClicked(int groupid) {
    DataGroup* owner = groupid == CONST::GROUP::ID_INVALID ? nullptr : Datacenter::getGroup(groupid);
    // A click on a city of a chosen force drops that force. The information goes blank then, even
    // if others remain chosen.
    if (owner && std::erase(m_selected_groups, owner) > 0) {
        showGroup(nullptr);
    } else if (owner && std::ssize(m_selected_groups) < Cfg::Player::MAX_PLAYER) {
        // With MAX_PLAYER forces chosen, a click on a further owner changes nothing.
        m_selected_groups.push_back(owner);
        showGroup(owner);
    }
    // The list names the one force chosen, not one that the map has dropped, when it offers that force.
    if (m_selected_groups.size() == 1) {
        // With A and B chosen, a click on A leaves B, and the list moves to B. With none or
        // several left, it keeps the name it had.
        const auto named = std::ranges::find(m_grouplist, m_selected_groups.front());
        if (named != m_grouplist.end())
            m_dp_groups->setValueSilently(static_cast<int>(named - m_grouplist.begin()));
    }
    refreshSelection();
}

// Null clears the portrait, the name, the figures and the detail.
void SceneSelectGroup::showGroup(const DataGroup* group) {
    m_img_head->setHero(group ? group->master : nullptr);
    m_txt_mastername->text(group ? nameOr(group->master) : "");
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        m_figures[i]->text(group ? kFigures[i].of(*group) : "");
    m_txt_detail->text(group ? group->groupfix->Detail() : "");
}

void SceneSelectGroup::refreshSelection() {
    std::vector<std::string> names;
    names.reserve(m_selected_groups.size());
    for (const DataGroup* force : m_selected_groups) names.push_back(force->Name());
    const std::string hint = Translate::StrFormat("FORCE.HINT", Cfg::Player::MAX_PLAYER);
    m_txt_selection->text(names.empty() ? hint
                                        : Translate::StrFormat("FORCE.CHOSEN", Strings::join(names, ", ")) +
                                              "\n" + hint);
    // With no force chosen the footer shows just the hint, and "ok" is hidden.
    okButton().visible(!names.empty());

    std::vector<int> held;
    // The map is told positions, not ids. They count through getCitys() as loadMinimap() passed
    // it, so both must use the same unfiltered list. For cities at positions 0 to 3 of which the
    // chosen force holds 1 and 3, held is {1, 3}.
    for (int index = 0; const DataCity* city : Datacenter::getCitys()) {
        if (std::ranges::count(m_selected_groups, city->group) > 0) held.push_back(index);
        ++index;
    }
    m_minimap->indicateCitys(held);
}

void SceneSelectGroup::onOk() {
    // Cleared for all first, since flags from an earlier choice may still be set.
    for (DataGroup* force : Datacenter::curGame->groups) force->isplayer = false;
    for (DataGroup* force : m_selected_groups) force->isplayer = true;
    goTo(SCENE_NAME::STORYSETTING, EFFECT::BTN);
}

void SceneSelectGroup::onBack() { goTo(SCENE_NAME::SELECTSTORY, EFFECT::CANCEL); }
