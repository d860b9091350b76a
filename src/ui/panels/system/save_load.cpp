/*
 * Shows the save slots in pages of eight and lets the player pick one to save into or to load
 * from. The same eight cells serve every page: RefreshCells() fills them from rawSaves, and a
 * click turns the cell's place and the current page into a slot. After confirmSlot() has its
 * answers, the slot is kept in ClickedIdx and the dialog is accepted, which lets open() return it.
 * The saving or loading itself is left to the caller.
 */
#include "ui/panels/system/save_load.h"

#include <ctime>

#include "base/local_time.h"
#include "base/preference.h"
#include "base/strings.h"
#include "engine/app/app.h"
#include "engine/widgets/widgets.h"
#include "ports/scenes.h"
#include "services/resources/pictures.h"
#include "state/records/names.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/library.h"
#include "state/text/labels.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"
#include "ui/panels/system/damaged_files.h"

using namespace engine;
using Datacenter::rawSaves;

namespace {

constexpr int kAutosaveSlot = 0;
constexpr int kCellsPerPage = 8;
/// The paper of a slot to save into is as it is; that of a slot to load from is tinged with jade.
constexpr Color kSaveTint = kWhite;
constexpr Color kLoadTint = Color::rgb(0xdcefe4);

// Rounds up: 16 slots give 2 pages, 17 give 3, and none give 0.
int pageCount() { return (static_cast<int>(rawSaves.size()) + kCellsPerPage - 1) / kCellsPerPage; }

// Only a strictly later time replaces the newest so far, so of two equal times the lower slot
// wins. A save whose time is 0 or less is never the newest, and without a candidate the result is
// kNoSlot.
int newestSlot() {
    int newest = ui_saveload::kNoSlot;
    std::int64_t latest = 0;
    for (int slot = 0; slot < std::ssize(rawSaves); ++slot) {
        if (!rawSaves[slot] || rawSaves[slot]->lasttime <= latest) continue;
        latest = rawSaves[slot]->lasttime;
        newest = slot;
    }
    return newest;
}

std::string timeOf(const DataSave& save) {
    const std::tm calendar = LocalTime{save.lasttime}.calendar();
    char text[32];
    // strftime returns the number of characters written, which becomes the length of the string.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &calendar)};
}

// The autosave slot has the same text for saving and loading; it depends only on whether autosave
// is switched on.
const char* emptySlotKey(int slot, bool saving) {
    if (slot == kAutosaveSlot)
        return Preference::AutoSaveOption() != 0 ? "SYS.SAVE_IS_EMPTY" : "SYS.AUTO_SAVE_TIPS";
    return saving ? "SYS.CLICK_TO_SAVE" : "SYS.SAVE_IS_EMPTY";
}

bool onBigMap() { return App::exists() && App::current().sceneName() == SCENE_NAME::BIGMAP; }

bool confirm(std::string question) { return panel<ui_confirm>().Show(std::move(question)); }

}  // namespace

// One slot's cell, used again for other slots as pages turn, so SetCell() must set whatever may
// differ between two slots.
class ui_saveload_cell : public Button {
public:
    explicit ui_saveload_cell(std::string name) : Button(std::move(name)) {
        look("button_paper").height(132).padding({16, 10}).row(14);
        m_txt_id = &add<Label>("id").width(30).fontSize(style::kLargeText).align(Align::Center);
        m_img_face = &add<Picture>("face").size(80, 100).cover();
        m_facts = &addColumn("facts", 2).pack(Align::Left).grow();
        m_txt_mastername = &m_facts->add<Label>("master").fontSize(28).bold().color(style::kLacquer);
        m_txt_storyname = &m_facts->add<Label>("story").fontSize(style::kSmallText);
        m_txt_curdate = &m_facts->add<Label>("date").fontSize(20).color(style::kSoftInk);
        // A line of its own: in the corner, a long name would run into it.
        m_txt_lastdate = &m_facts->add<Label>("saved").fontSize(18).color(style::kSoftInk);
        m_txt_cell_state = &add<Label>("state").grow().wrap().color(style::kSoftInk);

        Widget& corner = addRow("corner", 8).at(Align::TopRight, 14, 12);
        m_img_warning =
            &corner.add<Picture>("warning", "icon_info").size(26, 26).contain().color(style::kLacquer);
        m_badge = &corner.add<Label>("badge").fontSize(18).background(style::kLacquer).padding({8, 2});
        m_badge->color(style::kPaper);
    }

    // The save is null for an empty slot. The cell then shows its state text in place of the face
    // and the facts.
    void SetCell(int slot, const DataSave* save, bool saving, bool newest) {
        color(saving ? kSaveTint : kLoadTint);
        m_txt_id->text(std::to_string(slot));
        m_badge->text(tr(slot == kAutosaveSlot ? "SAVE.AUTO" : "SAVE.NEWEST"));
        // The autosave slot wears its badge in both modes, and keeps that text even when it is
        // also the newest. The newest badge appears only when loading.
        m_badge->visible(slot == kAutosaveSlot || (newest && !saving));
        m_txt_cell_state->text(tr(emptySlotKey(slot, saving))).visible(!save);
        // These are hidden for an empty slot because showSave() does not run then, and they would
        // still hold the previous save's picture and texts.
        for (Widget* part : std::initializer_list<Widget*>{m_img_face, m_facts, m_txt_lastdate})
            part->visible(save != nullptr);
        // An error warns in both modes, but a checksum mismatch only when loading, since saving
        // replaces the file's content anyway.
        m_img_warning->visible(save && (!save->error.empty() || (save->md5mismatch && !saving)));
        if (save) showSave(*save);
        // When saving, every slot but the autosave can be clicked, even one with a broken save.
        // When loading, the slot needs a save without an error; a mismatch does not disable it,
        // because confirmSlot() asks about that.
        enabled(saving ? slot != kAutosaveSlot : save && save->error.empty());
    }

private:
    void showSave(const DataSave& save) {
        // A save with an error or without a story gets the default face, no master's name, its
        // error text in place of the title, and a player count of 1. The story must not be
        // dereferenced in that case.
        const bool sound = save.error.empty() && save.story;
        const DataStorySetting& setting = save.setting;
        m_img_face->sprite(sound ? Datacenter::getFaceFromSave(save) : Datacenter::defaultFace());
        m_txt_mastername->text(sound ? Strings::oneLine(save.getCurMasterNameForSaveSlot()) : "");
        m_txt_storyname->text(sound ? shownOnOneLine(save.story->info.title) : save.error);
        m_txt_curdate->text(Translate::StrFormat(
            "SAVE.SUMMARY", ui_helper::gamedate2str(setting.year, setting.month, setting.xun),
            ui_helper::diff2str(setting.diff), sound ? save.getPlayerNumber() : 1));
        m_txt_lastdate->text(timeOf(save));
    }

    Label* m_txt_id;
    Picture* m_img_face;
    Widget* m_facts;
    Label* m_txt_mastername;
    Label* m_txt_storyname;
    Label* m_txt_curdate;
    Label* m_txt_cell_state;
    Picture* m_img_warning;
    Label* m_txt_lastdate;
    Label* m_badge;
};

ui_saveload::ui_saveload() : Dialog("saveload", {}, {.width = 1200, .clearTop = style::kTopBarRoom}) {
    Widget& grid = body().addGrid("slots", 2, 10);
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        m_saves_cell.push_back(&grid.add<ui_saveload_cell>("slot" + std::to_string(cell)));
        // The page is read at the time of the click, not when the cell is made: cell 3 on page 2
        // means slot 3 + 2 * 8 = 19.
        m_saves_cell.back()->onClick([this, cell] { onCellClicked(cell + m_page * kCellsPerPage); });
    }
    m_btn_prev = &footer().add<Button>("prev").look("button_paper").icon("arrow_left", 20);
    m_btn_next = &footer().add<Button>("next").look("button_paper").icon("arrow_right", 20);
    m_btn_prev->onClick([this] { turnPage(-1); });
    m_btn_next->onClick([this] { turnPage(1); });
    // A click on a cell is itself the answer, so there is nothing left to confirm with the button.
    okButton().hide();
}

int ui_saveload::open(bool isSave) {
    m_isSave = isSave;
    m_page = 0;
    setTitle(tr(isSave ? "COMMON.SAVEGAME" : "COMMON.LOADGAME"));
    tellOfDamagedFiles();  // before the slots, one of which may now show as empty
    RefreshCells();
    // ClickedIdx may still hold the choice of an earlier opening, so it is read only when the
    // dialog was accepted.
    return present() ? ClickedIdx : kNoSlot;
}

void ui_saveload::turnPage(int by) {
    playSound(EFFECT::CANCEL);
    // The page is not checked against the range here. RefreshCells() keeps it valid by disabling
    // the button that would lead beyond the first or last page.
    m_page += by;
    RefreshCells();
}

void ui_saveload::RefreshCells() {
    const int newest = newestSlot();
    // The slot advances with the cell, also past the end of rawSaves. With 20 slots, page 2 covers
    // 16 to 23, and the last four cells are hidden without reading a save.
    for (int slot = m_page * kCellsPerPage; ui_saveload_cell * cell : m_saves_cell) {
        cell->visible(slot < std::ssize(rawSaves));
        if (cell->visible()) cell->SetCell(slot, rawSaves[slot].get(), m_isSave, slot == newest);
        ++slot;
    }
    m_btn_prev->enabled(m_page > 0).visible(pageCount() > 1);
    m_btn_next->enabled(m_page < pageCount() - 1).visible(pageCount() > 1);
}

void ui_saveload::onCellClicked(int slot) {
    playSound(EFFECT::BTN);
    // A refusal leaves the dialog open, so the player can choose another slot.
    if (!confirmSlot(slot)) return;
    ClickedIdx = slot;
    accept();
}

// Asks what must be asked before the slot is used, and returns false as soon as the player
// refuses. The shared pointer keeps the save alive across the questions, since md5mismatch is read
// after the first of them.
bool ui_saveload::confirmSlot(int slot) const {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held while the player decides
    const std::shared_ptr<DataSave> save = rawSaves[slot];
    // An empty slot is taken without a question, as nothing would be overwritten.
    if (m_isSave) return !save || confirm(Translate::StrFormat("CFM.OVERWRITE_SAVE", slot));
    if (onBigMap() && !confirm(tr("CFM.DROP_CURRENT_GAME"))) return false;
    // Relies on there being a save: when loading, SetCell() enables only cells that have one.
    return !save->md5mismatch || confirm(tr("CFM.SURE_TO_IGNORE_MD5MISMATCH"));
}
