/*
 * Manages the resource packs: one dialog lists the installed packs, and a second, opened from it,
 * downloads others page by page. Button clicks set flags, and the run loop of each dialog acts on
 * them between frames, where it can wait for other dialogs or the network. Both keep the selection
 * as an index into their list, with -1 for none, and clear it when the rows come to hold other
 * packs. The order of Datacenter::res_pack_list is the player's order; it is stored after a move
 * and again on OK.
 */
#include "frontend/scenes/res_manager.h"

#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "engine/widgets/widgets.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/story_service.h"
#include "setup/startup.h"
#include "state/storage/encoding.h"
#include "state/storage/side_files.h"
#include "state/store/library.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;
using Datacenter::res_pack_list;

namespace {

// Sizes are shown in decimal kilobytes.
constexpr int kBytesPerKB = 1000;

/// Throws when the text is not the pack of that id.
void checkPack(int rid, const std::string& coded) {
    DataResPack pack;
    readJson(Json::parse(GameDB::decode(coded)), pack);
    // Checked before the pack is stored, or a reply for another pack would be filed under the
    // wanted id.
    if (pack.rid != rid)
        throw NotAskedForError(strFormat("pack {0} was asked for, and {1} came", rid, pack.rid));
}

std::vector<int> packOrder() {
    std::vector<int> ids;
    ids.reserve(res_pack_list.size());
    for (const auto& pack : res_pack_list) ids.push_back(pack->rid);
    return ids;
}

}  // namespace

ui_res_cell::ui_res_cell(std::string name) : Button(std::move(name)) {
    look("button_paper").height(ui_res_downloader::kRowHeight).padding({12, 2}).row(10).pack(Align::Left);
    m_id = &add<Label>("id").width(60).fontSize(18);
    m_title = &add<Label>("title").width(330).fontSize(18);
    m_author = &add<Label>("author").width(160).fontSize(18);
    m_size = &add<Label>("size").width(100).fontSize(18);
}

void ui_res_cell::setCell(const MetaDataResPack& pack) {
    m_id->text(std::to_string(pack.rid));
    m_title->text(pack.ToTitleStringWithVersion());
    m_author->text(Strings::oneLine(pack.author));
    // Whole kilobytes, rounded down, with at least two digits: 9500 bytes give "09 KB" and 12345
    // give "12 KB".
    m_size->text(strFormat("{0} KB", pack.size / kBytesPerKB < 10
                                         ? "0" + std::to_string(pack.size / kBytesPerKB)
                                         : std::to_string(pack.size / kBytesPerKB)));
}

// Used for installed packs. It leaves the size label untouched.
void ui_res_cell::setCell(const DataResPack& pack) {
    m_id->text(std::to_string(pack.rid));
    m_title->text(Strings::oneLine(pack.title) + "v" + std::to_string(pack.ver));
    m_author->text(Strings::oneLine(pack.author));
}

ui_res_downloader::ui_res_downloader()
    : Dialog("resdownloader", tr("RES.DOWNLOADER_TITLE"), {.width = 1100}) {
    Widget& row = body().addRow("columns", 16);
    m_rows = &row.addColumn("rows", 2).width(720).height(kListHeight);
    m_txt_respack_desc =
        &row.add<Label>("description").wrap().grow().align(Align::TopLeft).height(kListHeight);
    m_sysmsg = &add<SystemMessage>("sysmsg");
    okButton().text(tr("SM.DOWNLOAD"));
}

bool ui_res_downloader::Open() {
    m_sysmsg->close();
    SelectedIdx = -1;
    OnDownload = OnBack = m_pager.left = m_pager.right = false;
    // As many packs as there are full rows in the list's height, so a page needs no scrolling.
    m_page_size = kListHeight / kRowHeight;
    m_cur_page = 1;
    m_pager.showCount(0, 0);
    m_txt_respack_desc->text("");
    m_mrespack_list.clear();
    // Shows the emptied list before the dialog appears, so that rows from an earlier opening are
    // not seen while the first page is fetched.
    updateResPackList();
    updateButtonState();
    presentWhile([this] { runLoop(); });
    Log::info("story manager closed");
    return true;
}

void ui_res_downloader::runLoop() {
    fetchResPack(1);
    updateResPackList();
    updateButtonState();
    for (;; tasks::nextFrame()) {
        if (OnBack) return decline();
        // The exchange takes the flag down as it reads it, so one click is handled once. The
        // dialog closes after a download, whether or not the pack was stored.
        if (std::exchange(OnDownload, false)) {
            if (SelectedIdx >= 0 && SelectedIdx < std::ssize(m_mrespack_list))
                downloadResPack(m_mrespack_list[SelectedIdx].rid);
            return accept();
        }
        const std::optional<int> page = m_pager.turn(m_cur_page, m_pages);
        if (!page) continue;
        // Must precede the two updates below, which read the selection for the button and the row
        // marks.
        SelectedIdx = -1;  // the page holds other packs
        fetchResPack(*page);
        updateButtonState();
        updateResPackList();
    }
}

void ui_res_downloader::fetchResPack(int page) {
    m_txt_respack_desc->text("");
    // Cleared before the request, so a failed fetch leaves an empty list and not the packs of the
    // former page. The page number then stays as it was.
    m_mrespack_list.clear();
    std::optional<ServicePage<MetaDataResPack>> received = fetchPage<MetaDataResPack>(
        *m_sysmsg, pageRequest("getrespacklist", page, m_page_size, 0), m_page_size, kPackList);
    if (!received) return;
    // The server's page number counts, even if it differs from the one requested.
    m_cur_page = received->cur_page;
    m_pages = received->pages;
    m_mrespack_list = std::move(received->list);
    m_pager.showCount(m_cur_page, m_pages);
}

void ui_res_downloader::downloadResPack(int rid) {
    // The listed size is only handed to the progress display; it stays 0 for an id that is not on
    // this page.
    int size = 0;
    for (const MetaDataResPack& entry : m_mrespack_list)
        if (entry.rid == rid) size = entry.size;
    RuvaCmd cmd;
    cmd.AddParam("app", kServiceApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getbyrid");
    cmd.AddParam("exver", ReleaseVersion::Instance().ex_version_code);
    cmd.AddParam("rid", rid);
    const Download download = fetchWithProgress(cmd, size);
    // A download that was given up ends here without a message from this function.
    if (download.givenUp) return;
    const std::optional<std::string>& text = download.text;
    const std::optional<std::string> payload = downloadedPayload(*m_sysmsg, text);
    if (!payload) return;
    // checkPack throws on a wrong pack, so storeResPack is then not reached. The payload is stored
    // as received, still coded.
    m_sysmsg->showFor(outcomeOfStoring([&] {
        checkPack(rid, *payload);
        GameDB::storeResPack(rid, *payload);
    }));
}

void ui_res_downloader::updateResPackList() {
    showRows(
        m_pool, *m_rows, "row", static_cast<int>(m_mrespack_list.size()), [this](int idx) { OnClicked(idx); },
        [this](ui_res_cell& row, int idx) {
            row.setCell(m_mrespack_list[idx]);
            markRow(row, idx, idx == SelectedIdx);
        });
}

// The selection must be set before updateButtonState, which enables the download button by it.
void ui_res_downloader::OnClicked(int idx) {
    markRows(m_pool, idx);
    SelectedIdx = idx;
    if (idx < std::ssize(m_mrespack_list)) m_txt_respack_desc->text(m_mrespack_list[idx].descpt);
    updateButtonState();
}

void ui_res_downloader::updateButtonState() {
    m_pager.enable(m_cur_page, m_pages);
    okButton().enabled(SelectedIdx >= 0 && SelectedIdx < std::ssize(m_mrespack_list));
}

ui_res_manager::ui_res_manager() : Dialog("resmanager", tr("RES.TITLE"), {.width = 860}) {
    m_grid = &body().addColumn("packs", 2).height(400);
    m_btn_add = &footer().add<Button>("add", tr("RES.ADD")).look("button_paper");
    m_btn_del = &footer().add<Button>("delete", tr("RES.DELETE")).look("button_paper");
    m_btn_up = &footer().add<Button>("up", tr("RES.UP")).look("button_paper");
    m_btn_down = &footer().add<Button>("down", tr("RES.DOWN")).look("button_paper");
    // The handlers only raise flags, as the work behind them may open further dialogs and wait.
    // handleOneFlag picks them up in the run loop.
    m_btn_add->onClick([this] { OnAddClicked = true; });
    m_btn_del->onClick([this] { OnDelClicked = true; });
    m_btn_up->onClick([this] { OnUpClicked = true; });
    m_btn_down->onClick([this] { OnDownClicked = true; });
    // With no back button, OK is the way out, and it stores the order of the packs.
    backButton().hide();
}

void ui_res_manager::open() {
    m_selected_idx = -1;
    OnOkClicked = OnAddClicked = OnDelClicked = OnUpClicked = OnDownClicked = false;
    refreshList();
    updateInfo();
    presentWhile([this] { runLoop(); });
}

void ui_res_manager::close() {
    // The downloader may be open over this dialog, so it is closed first.
    panel<ui_res_downloader>().Close();
    Close();
}

void ui_res_manager::runLoop() {
    for (;; tasks::nextFrame()) {
        if (std::exchange(OnOkClicked, false)) {
            // Adding and deleting do not store the order themselves, so this also records the
            // packs that came or went.
            Preference::setResList(packOrder());
            panel<ui_res_downloader>().Close();
            return accept();
        }
        // False means that nothing changed, and the selection stays. Otherwise the positions may
        // have shifted and the selection is dropped, so a pack must be selected again before each
        // further move.
        if (!handleOneFlag()) continue;
        m_selected_idx = -1;
        refreshList();
        updateInfo();
    }
}

/// Handles the first flag that is set; true when the list must be shown anew.
bool ui_res_manager::handleOneFlag() {
    if (std::exchange(OnAddClicked, false)) {
        panel<ui_res_downloader>().Open();
        Datacenter::loadResPacks();  // a new pack comes after those of the stored order
        return true;
    }
    if (std::exchange(OnDelClicked, false)) {
        // The flag is already down here, so a click without a valid selection is simply forgotten.
        if (m_selected_idx < 0 || m_selected_idx >= std::ssize(res_pack_list)) return false;
        // A reference into the list, so it must not be used once loadResPacks has run below.
        const DataResPack& pack = *res_pack_list[m_selected_idx];
        if (!panel<ui_confirm>().Show(Translate::StrFormat("SYS.SURE_TO_DEL_RESPACK", pack.ToTitleString())))
            return false;
        std::string failure;  // a read-only folder; told after the catch, which must not wait
        try {
            GameDB::removeResPack(pack.rid);
        } catch (const FileError& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            Log::warning("the pack {0} was not deleted: {1}", pack.rid, failure);
            panel<ui_msgbox>().Open(Translate::StrFormat("MSG.NOT_DELETED", failure));
        }
        // Reloaded after a failed deletion too, so the list again shows what is in storage.
        Datacenter::loadResPacks();
        return true;
    }
    if (std::exchange(OnUpClicked, false)) {
        if (m_selected_idx < 0) return false;
        moveResPos(m_selected_idx, -1);
        return true;
    }
    if (std::exchange(OnDownClicked, false)) {
        if (m_selected_idx < 0) return false;
        moveResPos(m_selected_idx, 1);
        return true;
    }
    return false;
}

// Swaps a pack with its neighbour: from ids {7, 4, 9}, index 1 and direction -1 give {4, 7, 9}.
// The direction must be -1 or 1, as the checks at both ends cover just these steps.
void ui_res_manager::moveResPos(int idx, int movedir) {
    const int count = static_cast<int>(res_pack_list.size());
    if (idx < 0 || idx >= count || (idx == 0 && movedir == -1) || (idx == count - 1 && movedir == 1)) {
        Log::warning("invalid input idx={0},movedir={1}", idx, movedir);
        return;
    }
    std::swap(res_pack_list[idx], res_pack_list[idx + movedir]);
    save();
}

void ui_res_manager::save() {
    Preference::setResList(packOrder());
    Datacenter::clearFaceCache();  // so that faces are looked up again in the new order
}

// Fills the rows but does not mark the selected one, so callers run updateInfo afterwards.
void ui_res_manager::refreshList() {
    showRows(
        m_rows, *m_grid, "pack", static_cast<int>(res_pack_list.size()),
        [this](int idx) {
            m_selected_idx = idx;
            updateInfo();
        },
        [](ui_res_cell& row, int idx) { row.setCell(*res_pack_list[idx]); });
}

void ui_res_manager::updateInfo() {
    const int count = static_cast<int>(res_pack_list.size());
    // A selection past the end, as after the list has shrunk, becomes none before the buttons are
    // set.
    if (m_selected_idx >= count) m_selected_idx = -1;
    m_btn_del->enabled(m_selected_idx >= 0);
    // With three packs, index 0 can only move down, index 2 only up, and index 1 both ways.
    m_btn_down->enabled(m_selected_idx >= 0 && m_selected_idx < count - 1);
    m_btn_up->enabled(m_selected_idx >= 1 && m_selected_idx < count);
    markRows(m_rows, m_selected_idx);
}
