/*
 * Runs two dialogs: a list of the custom forces and an editor for one of them. The editor works on
 * its own copy and hands it back only when confirmed, while the list does all the writing to
 * Datacenter. After each write the list reloads, which renews its rows, its buttons and the check
 * on the total number of heroes. What one force holds is not offered to another, and too many
 * heroes in all keep the list's Back button disabled.
 */
#include "frontend/editors/custom_forces.h"

#include <algorithm>

#include "base/misc.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "engine/widgets/input_field.h"
#include "frontend/editors/picked_table.h"
#include "services/textures/colors.h"
#include "setup/custom_forces.h"
#include "setup/custom_heroes.h"
#include "setup/startup.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/text/word_filter.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/lists/list_panel.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/pieces.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr int kGuohaoLength = 2;
constexpr float kTableWidth = 820;
constexpr int kRowsInView = 7;

// Compares with the stored forces, leaving out the one with the same id, so a force being edited
// is still offered what it already holds.
bool heldByAnother(const DataCustomGroup& group, const auto& holds) {
    return std::ranges::any_of(Datacenter::getCustomGroups(), [&](const DataCustomGroup& other) {
        return other.id != group.id && holds(other);
    });
}

bool isBlank(const std::string& text) { return Strings::trim(text).empty(); }

int heroNumOf(const std::vector<DataCustomGroup>& groups) {
    int sum = 0;
    for (const DataCustomGroup& group : groups) sum += group.GetHeroNum();
    return sum;
}

}  // namespace

// The editor of one force.

ui_customgroup_editor::ui_customgroup_editor()
    : Dialog("customgroup", tr("CUSTOMGROUP.EDIT_TITLE"), {.width = 640}) {
    // The widget tree owns the controls; the members only point to them so that
    // RefreshCustomGroupUI can rewrite them.
    m_btn_customgroup_master =
        &addPicker(body(), "master", tr("CUSTOMGROUP.MASTER"), [this] { pickMaster(); });
    m_btn_customgroup_city = &addPicker(body(), "city", tr("CUSTOMGROUP.CITY"), [this] { pickCity(); });
    m_btn_customgroup_heros = &addPicker(body(), "heros", tr("CUSTOMGROUP.HEROS"), [this] { pickHeros(); });
    Widget& name = addLabelledRow(body(), "guohao_row", tr("CUSTOMGROUP.GUOHAO"));
    m_ip_customgroup_guohao =
        &name.add<InputField>("guohao").selectsAllOnFocus().maxLength(kGuohaoLength).grow();
    m_ip_customgroup_guohao->onEndEdit([this](const std::string& text) { onGuohao(text); });
    Widget& color = addLabelledRow(body(), "color_row", tr("CUSTOMGROUP.COLOR"));
    addPaperButton(color, "color", tr("CUSTOMGROUP.NEW_COLOR"), [this] {
        // Changes the working copy only; the refresh then brings the swatch into line.
        m_cgroup.color_uint = Misc::RandomColorUINT();
        RefreshCustomGroupUI();
    }).grow();
    m_swatch = &color.add("swatch").size(46, 46);
}

std::optional<DataCustomGroup> ui_customgroup_editor::Open(const DataCustomGroup& group) {
    // All edits go to this copy, so giving up leaves the caller's group as it was.
    m_cgroup = Datacenter::CloneCustomGroup(group);
    // Done before the dialog appears, so that nothing from an earlier Open is left in the
    // controls.
    RefreshCustomGroupUI();
    if (!present()) return std::nullopt;
    return m_cgroup;
}

// If hero 7 is in force 1, he is listed while force 1 is edited but not while force 2 is.
HeroList ui_customgroup_editor::GetUnusedCustomHeros(const DataCustomGroup& group) {
    return Datacenter::getCustomHeros([&](const DataHero& hero) {
        return !heldByAnother(group, [&](const DataCustomGroup& other) { return other.isHeroIn(hero.id); });
    });
}

std::vector<DataCity*> ui_customgroup_editor::GetUnusedCity(const DataCustomGroup& group) {
    return Datacenter::getCitys([&](const DataCity& city) {
        // Both tests are needed: the first rules out cities that already belong to a group, the
        // second those that another custom force has chosen, which is recorded only in that
        // force's cityid.
        return city.groupid == CONST::GROUP::ID_INVALID &&
               !heldByAnother(group, [&](const DataCustomGroup& other) { return other.cityid == city.id; });
    });
}

void ui_customgroup_editor::pickMaster() {
    const HeroList heroes = GetUnusedCustomHeros(m_cgroup);
    // Null while no master is set; the picker then opens with nothing selected.
    DataHero* master = Datacenter::getCustomHero(m_cgroup.masterid);
    const auto chosen = pickOneFrom(heroes, {.title = tr("CUSTOMGROUP.SET_MASTER"),
                                             .celllist = ui_listv3_helper::FromCustomHerolist(heroes),
                                             .default_selected = ui_listv3_helper::makeDefaultSelected(
                                                 heroes, master ? HeroList{master} : HeroList{})});
    if (!chosen) return;
    m_cgroup.masterid = (*chosen)->id;
    RefreshCustomGroupUI();
}

void ui_customgroup_editor::pickCity() {
    const std::vector<DataCity*> cities = GetUnusedCity(m_cgroup);
    std::vector<int> current;
    for (int row = 0; row < std::ssize(cities); ++row) {
        // The picker takes row numbers, not ids: with cities 4, 9 and 12 on offer and cityid 9,
        // the selection is row 1. A city no longer on offer leaves the selection empty.
        if (cities[row]->id == m_cgroup.cityid) current.push_back(row);
    }
    const auto chosen = pickOneFrom(cities, {.title = tr("CUSTOMGROUP.SET_CITY"),
                                             .celllist = ui_listv3_helper::FromSimpleCitylist(cities),
                                             .default_selected = current});
    if (!chosen) return;
    m_cgroup.cityid = (*chosen)->id;
    RefreshCustomGroupUI();
}

void ui_customgroup_editor::pickHeros() {
    const HeroList heroes = GetUnusedCustomHeros(m_cgroup);
    const HeroList current = Datacenter::getCustomHeros(
        [&](const DataHero& hero) { return std::ranges::count(m_cgroup.heroidlist, hero.id) > 0; });
    // Every hero on offer may be taken at once. The limit on heroes applies to all forces together
    // and is checked by the list, in checkGroupHeroNum.
    const auto chosen =
        pickFrom(heroes, {.title = tr("CUSTOMGROUP.SET_HEROS"),
                          .celllist = ui_listv3_helper::FromCustomHerolist(heroes),
                          .min_select = 1,
                          .max_select = static_cast<int>(heroes.size()),
                          .default_selected = ui_listv3_helper::makeDefaultSelected(heroes, current)});
    if (!chosen) return;
    // The choice replaces the old members rather than adding to them, so heroes deselected in the
    // picker drop out.
    m_cgroup.heroidlist.clear();
    for (const DataHero* hero : *chosen) m_cgroup.heroidlist.push_back(hero->id);
    RefreshCustomGroupUI();
}

void ui_customgroup_editor::onGuohao(const std::string& text) {
    // Text of nothing but blanks is stored as an empty name.
    if (isBlank(text)) {
        m_cgroup.guohao.clear();
    } else if (Datacenter::InvalidWordCheck(text)) {
        // One asterisk per code point, not per byte: two Chinese characters take six bytes in
        // UTF-8 but become "**". The field is rewritten as well, so that it shows what is stored.
        m_cgroup.guohao = std::string(Unicode::toUtf32(text).size(), '*');
        m_ip_customgroup_guohao->setTextSilently(m_cgroup.guohao);
    } else {
        m_cgroup.guohao = text;
    }
}

void ui_customgroup_editor::RefreshCustomGroupUI() {
    // Either lookup may find nothing, as in a new force without a master or city; the button then
    // has no text.
    const DataHero* master = Datacenter::getCustomHero(m_cgroup.masterid);
    m_btn_customgroup_master->text(master ? master->Name() : "");
    const DataCity* city = Datacenter::getCity(m_cgroup.cityid);
    m_btn_customgroup_city->text(city ? city->Name() : "");
    m_ip_customgroup_guohao->setTextSilently(m_cgroup.guohao);
    m_btn_customgroup_heros->text(Translate::StrFormat("CUSTOMGROUP.HERO_COUNT", m_cgroup.heroidlist.size()));
    m_swatch->background(Misc::IntColor24ToColor(m_cgroup.color_uint));
    // A master and a city are required before OK can be used. The name and the list of heroes may
    // stay empty.
    resRef::setButtonState(okButton(), m_cgroup.masterid != CONST::HERO::ID_INVALID &&
                                           m_cgroup.cityid != CONST::CITY::ID_INVALID);
}

// The list of forces.

ui_customgroup_list::ui_customgroup_list() : Dialog("customgroups", tr("CUSTOMGROUP.TITLE"), {.width = 900}) {
    Datacenter::clearFaceCache();
    m_ui_grouplist = &body().add<PickedTable>("groups", kTableWidth, kRowsInView);
    // Editing and deleting need a picked row, so their buttons follow every change of the pick.
    m_ui_grouplist->onPickChanged = [this] { refreshButtons(); };
    m_text_notice = &body().add<Label>("notice").wrap().color(style::kLacquer);

    m_btn_newgroup = &addPaperButton(footer(), "new", tr("CUSTOMHERO.NEW"), [this] { NewGroup(); });
    m_btn_editgroup = &addPaperButton(footer(), "edit", tr("CUSTOMHERO.EDIT"), [this] { EditGroup(); });
    m_btn_deletegroup =
        &addPaperButton(footer(), "delete", tr("CUSTOMHERO.DELETE"), [this] { DeleteGroup(); });
    // New, edit and delete take effect at once, which leaves nothing to confirm.
    okButton().hide();
}

std::optional<std::vector<DataCustomGroup>> ui_customgroup_list::Open() {
    LoadCustomGroups();
    // The result is not used, because onBack declines and so even a normal end is no acceptance.
    // NoClicked tells the two ways of closing apart.
    present();
    if (!NoClicked) return std::nullopt;  // closed by something else than Back
    return Datacenter::getCustomGroups();
}

void ui_customgroup_list::onBack() {
    playSound(EFFECT::CANCEL);
    decline();
}

void ui_customgroup_list::LoadCustomGroups() {
    // The rows below point into this member and are loaded in its order. selectedGroup depends on
    // that, since it uses the picked row as an index here.
    m_customgrouplist = Datacenter::getCustomGroups();
    std::vector<DataCustomGroup*> rows;
    rows.reserve(m_customgrouplist.size());
    for (DataCustomGroup& group : m_customgrouplist) rows.push_back(&group);
    m_ui_grouplist->load(ui_listv3_helper::FromCustomGrouplist(rows));
    // Reloading may have changed the pick, so the buttons are set again explicitly.
    refreshButtons();
    checkGroupHeroNum();
}

void ui_customgroup_list::refreshButtons() {
    const bool picked = m_ui_grouplist->picked().has_value();
    resRef::setButtonState(*m_btn_editgroup, picked);
    resRef::setButtonState(*m_btn_deletegroup, picked);
}

// Needs a current game with a story, as both pointers are followed unchecked.
void ui_customgroup_list::checkGroupHeroNum() {
    const int cap = Datacenter::curGame->story->cfg.cuheronum;
    const int sum = heroNumOf(m_customgrouplist);
    // A cap of 0 or less means no limit, and an empty list always passes. With a cap of 10, forces
    // of 6 and 5 heroes make 11, so Back is disabled and the notice shows both numbers until a
    // force is reduced or deleted.
    const bool allowed = cap <= 0 || m_customgrouplist.empty() || sum <= cap;
    resRef::setButtonState(backButton(), allowed);
    m_text_notice->visible(!allowed);
    m_text_notice->text(allowed ? "" : Translate::StrFormat("CUSTOMGROUP.TOO_MANY_HEROES", cap, sum));
}

std::optional<DataCustomGroup> ui_customgroup_list::selectedGroup() const {
    const std::optional<int> row = m_ui_grouplist->picked();
    // Returns a copy, which stays valid when LoadCustomGroups replaces the list. A row beyond the
    // list would make at() throw.
    return row ? std::optional(m_customgrouplist.at(*row)) : std::nullopt;
}

void ui_customgroup_list::NewGroup() {
    // The new force is stored only once the editor is confirmed; after a cancel the list stays as
    // it was.
    const std::optional<DataCustomGroup> made =
        panel<ui_customgroup_editor>().Open(Datacenter::newCustomGroup());
    if (!made) return;
    Datacenter::addCustomGroup(*made);
    LoadCustomGroups();
}

void ui_customgroup_list::EditGroup() {
    const std::optional<DataCustomGroup> group = selectedGroup();
    if (!group) return;
    const std::optional<DataCustomGroup> edited = panel<ui_customgroup_editor>().Open(*group);
    if (!edited) return;
    // The old entry goes first. The editor does not change the id, so with the opposite order both
    // entries would share it, and deleting by id could hit the new one.
    Datacenter::delCustomGroup(group->id);
    Datacenter::addCustomGroup(*edited);
    LoadCustomGroups();
}

void ui_customgroup_list::DeleteGroup() {
    const std::optional<DataCustomGroup> group = selectedGroup();
    if (!group) return;
    // Nothing is touched unless the question, which names the force by its id, is answered with
    // yes.
    if (!panel<ui_confirm>().Show(Translate::StrFormat("CUSTOMGROUP.SURE_TO_DELETE", group->id))) return;
    Datacenter::delCustomGroup(group->id);
    // Also counts the heroes again, so deleting a force can enable Back.
    LoadCustomGroups();
}
