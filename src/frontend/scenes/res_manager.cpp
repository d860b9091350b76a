#include "frontend/scenes/res_manager.h"

#include "base/json_fields.h"
#include "base/log.h"
#include "base/misc.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/scoped.h"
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

constexpr char kApp[] = "meridox2";
constexpr float kSysMsgSeconds = 3;
constexpr float kSysMsgWidth = 388;
constexpr float kSysMsgLeastHeight = 64;
constexpr float kOddRowOpacity = 0.8f;
constexpr int kBytesPerKB = 1000;

struct RspFetchResJson {
    int cur_page = 0;
    int pages = 0;
    std::vector<MetaDataResPack> list;

    void fields(JsonFields& field) {
        field("cur_page", cur_page);
        field("pages", pages);
        field("list", list);
    }
};

std::string networkError(const std::string& info = {}) { return tr("SYS.NETWORK_ERR") + info; }

/// Throws when the text is not the pack of that id.
void checkPack(int rid, const std::string& coded) {
    DataResPack pack;
    readJson(Json::parse(GameDB::decode(coded)), pack);
    if (pack.rid != rid)
        throw std::runtime_error(strFormat("pack {0} was asked for, and {1} came", rid, pack.rid));
}

std::vector<int> packOrder() {
    std::vector<int> ids;
    for (const auto& pack : res_pack_list) ids.push_back(pack->rid);
    return ids;
}

Widget& addSystemMessage(Widget& panel, Label*& text) {
    Widget& mask = panel.add<Widget>("sysmsg").fill().background(style::kVeil);
    Widget& board = mask.add("board").at(Align::Center).background("board").padding({16, 16});
    board.width(kSysMsgWidth);
    text = &board.add<Label>("text").wrap().align(Align::Center).fill();
    mask.hide();
    return mask;
}

void showSysMsgOn(Widget& mask, Label& text, const std::string& message) {
    text.text(message);
    text.parent()->height(std::max(kSysMsgLeastHeight, text.preferredHeight(kSysMsgWidth - 32) + 32));
    mask.show().toFront();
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
    m_author->text(pack.author);
    m_size->text(strFormat("{0} KB", pack.size / kBytesPerKB < 10
                                         ? "0" + std::to_string(pack.size / kBytesPerKB)
                                         : std::to_string(pack.size / kBytesPerKB)));
}

void ui_res_cell::setCell(const DataResPack& pack) {
    m_id->text(std::to_string(pack.rid));
    m_title->text(pack.title + "v" + std::to_string(pack.ver));
    m_author->text(pack.author);
}

void ui_res_cell::setSelected(int idx, bool selected) {
    look(selected ? "button" : "button_paper");
    opacity(!selected && idx % 2 == 1 ? kOddRowOpacity : 1);
}

ui_res_downloader::ui_res_downloader()
    : Dialog("resdownloader", tr("RES.DOWNLOADER_TITLE"), {.width = 1100}) {
    Widget& row = body().addRow("columns", 16);
    m_rows = &row.addColumn("rows", 2).width(720).height(kListHeight);
    m_txt_respack_desc =
        &row.add<Label>("description").wrap().grow().align(Align::TopLeft).height(kListHeight);
    m_btn_left = &footer().add<Button>("prev").look("button_round").icon("arrow_left", 20).bare();
    m_txt_page = &footer().add<Label>("page", "0/0");
    m_btn_right = &footer().add<Button>("next").look("button_round").icon("arrow_right", 20).bare();
    m_btn_left->onClick([this] { OnLeft = true; });
    m_btn_right->onClick([this] { OnRight = true; });
    m_sysmsg = &addSystemMessage(*this, m_sysmsg_text);
    okButton().text(tr("SM.DOWNLOAD"));
}

bool ui_res_downloader::Open() {
    closeSysMsg();
    SelectedIdx = -1;
    OnDownload = OnBack = OnLeft = OnRight = false;
    m_page_size = kListHeight / kRowHeight;
    m_cur_page = 1;
    m_txt_page->text("0/0");
    m_txt_respack_desc->text("");
    m_mrespack_list.clear();
    updateResPackList();
    updateButtonState();
    const tasks::Task loop = tasks::start([this] { runLoop(); });
    const Finally stop([&loop] { loop.cancel(); });
    present();
    Log::info("story manager closed");
    return true;
}

void ui_res_downloader::runLoop() {
    fetchResPack(1);
    updateResPackList();
    updateButtonState();
    for (;; tasks::nextFrame()) {
        if (OnBack) return decline();
        if (std::exchange(OnDownload, false)) {
            if (SelectedIdx >= 0 && SelectedIdx < std::ssize(m_mrespack_list))
                downloadResPack(m_mrespack_list[SelectedIdx].rid);
            return accept();
        }
        const bool left = std::exchange(OnLeft, false) && m_cur_page > 1;
        const bool right = !left && std::exchange(OnRight, false) && m_cur_page < m_pages;
        if (!left && !right) continue;
        SelectedIdx = -1;  // the page holds other packs
        fetchResPack(m_cur_page + (left ? -1 : 1));
        updateButtonState();
        updateResPackList();
    }
}

void ui_res_downloader::fetchResPack(int page) {
    m_txt_respack_desc->text("");
    m_mrespack_list.clear();
    showSysMsg(tr("SYS.COMMUNICATING"));
    tasks::until(ClientAgent::Ready);  // the servers may still be under test, so soon after the start
    RuvaCmd cmd;
    cmd.AddParam("app", kApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getrespacklist");
    cmd.AddParam("page", page);
    cmd.AddParam("pagesize", m_page_size);
    cmd.AddParam("topmode", 0);
    cmd.AddParam("exver", ReleaseVersion::Instance().ex_version_code);
    const std::optional<std::string> text = ClientAgent::Fetch(cmd);
    Log::info("{0}", text.value_or("no reply"));
    const std::optional<RspCommonJson> reply = text ? readEnvelope(*text) : std::nullopt;
    if (!reply) return showSysMsgAsync(networkError());
    if (!reply->ok()) return showSysMsgAsync(networkError(reply->info));
    bool read = false;
    try {
        RspFetchResJson received;
        readJson(Json::parse(reply->payload), received);
        m_cur_page = received.cur_page;
        m_pages = received.pages;
        m_mrespack_list = std::move(received.list);
        read = true;
    } catch (const JsonError& error) {
        Log::info("{0}", error.what());
    }
    if (!read) return showSysMsgAsync(networkError());  // outside the catch, which must not wait
    m_txt_page->text(strFormat("{0}/{1}", m_cur_page, m_pages));
    closeSysMsg();
}

void ui_res_downloader::downloadResPack(int rid) {
    int size = 0;
    for (const MetaDataResPack& entry : m_mrespack_list)
        if (entry.rid == rid) size = entry.size;
    RuvaCmd cmd;
    cmd.AddParam("app", kApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getbyrid");
    cmd.AddParam("exver", ReleaseVersion::Instance().ex_version_code);
    cmd.AddParam("rid", rid);
    std::optional<RspCommonJson> reply;
    {
        ui_msgbox_progress& box = panel<ui_msgbox_progress>();
        box.SetText(tr("SYS.DOWNLOADING"));
        box.SetProgress(0, "0");
        box.Open();
        const Finally close([&box] { box.Close(); });
        const std::optional<std::string> text = ClientAgent::Fetch(cmd, [&box, size](int bytes) {
            box.SetProgress(size > 0 ? std::min(1.0f, static_cast<float>(bytes) / size) : 0,
                            Misc::GracefulSize(static_cast<float>(bytes)));
        });
        if (text) reply = readEnvelope(*text);
    }
    if (!reply) return showSysMsgAsync(networkError());
    if (!reply->ok()) return showSysMsgAsync(networkError(reply->info));
    bool stored = false;
    try {
        checkPack(rid, reply->payload);
        GameDB::storeResPack(rid, reply->payload);
        stored = true;
    } catch (const std::exception& error) {
        Log::warning("{0}", error.what());
    }
    showSysMsgAsync(stored ? tr("SYS.STORE_CUSTORY_OK") : networkError());
}

void ui_res_downloader::updateResPackList() {
    while (m_pool.size() < m_mrespack_list.size()) {
        const int idx = static_cast<int>(m_pool.size());
        m_pool.push_back(&m_rows->add<ui_res_cell>("row" + std::to_string(idx)));
        m_pool.back()->onClick([this, idx] { OnClicked(idx); });
    }
    for (int idx = 0; idx < std::ssize(m_pool); ++idx) {
        const bool shown = idx < std::ssize(m_mrespack_list);
        m_pool[idx]->visible(shown);
        if (!shown) continue;
        m_pool[idx]->setCell(m_mrespack_list[idx]);
        m_pool[idx]->setSelected(idx, idx == SelectedIdx);
    }
}

void ui_res_downloader::OnClicked(int idx) {
    for (int row = 0; row < std::ssize(m_pool); ++row) m_pool[row]->setSelected(row, row == idx);
    SelectedIdx = idx;
    if (idx < std::ssize(m_mrespack_list)) m_txt_respack_desc->text(m_mrespack_list[idx].descpt);
    updateButtonState();
}

void ui_res_downloader::updateButtonState() {
    m_btn_right->enabled(m_cur_page < m_pages);
    m_btn_left->enabled(m_cur_page >= 2 && m_pages != 0);
    okButton().enabled(SelectedIdx >= 0 && SelectedIdx < std::ssize(m_mrespack_list));
}

void ui_res_downloader::showSysMsg(const std::string& text) { showSysMsgOn(*m_sysmsg, *m_sysmsg_text, text); }

void ui_res_downloader::showSysMsgAsync(const std::string& text) {
    showSysMsg(text);
    tasks::delay(kSysMsgSeconds);
    closeSysMsg();
}

void ui_res_downloader::closeSysMsg() { m_sysmsg->hide(); }

ui_res_manager::ui_res_manager() : Dialog("resmanager", tr("RES.TITLE"), {.width = 860}) {
    m_grid = &body().addColumn("packs", 2).height(400);
    m_btn_add = &footer().add<Button>("add", tr("RES.ADD")).look("button_paper");
    m_btn_del = &footer().add<Button>("delete", tr("RES.DELETE")).look("button_paper");
    m_btn_up = &footer().add<Button>("up", tr("RES.UP")).look("button_paper");
    m_btn_down = &footer().add<Button>("down", tr("RES.DOWN")).look("button_paper");
    m_btn_add->onClick([this] { OnAddClicked = true; });
    m_btn_del->onClick([this] { OnDelClicked = true; });
    m_btn_up->onClick([this] { OnUpClicked = true; });
    m_btn_down->onClick([this] { OnDownClicked = true; });
    backButton().hide();
}

void ui_res_manager::open() {
    m_selected_idx = -1;
    OnOkClicked = OnAddClicked = OnDelClicked = OnUpClicked = OnDownClicked = false;
    refreshList();
    updateInfo();
    const tasks::Task loop = tasks::start([this] { runLoop(); });
    const Finally stop([&loop] { loop.cancel(); });
    present();
}

void ui_res_manager::close() {
    panel<ui_res_downloader>().Close();
    Close();
}

void ui_res_manager::runLoop() {
    for (;; tasks::nextFrame()) {
        if (std::exchange(OnOkClicked, false)) {
            Preference::setResList(packOrder());
            panel<ui_res_downloader>().Close();
            return accept();
        }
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
        if (m_selected_idx < 0 || m_selected_idx >= std::ssize(res_pack_list)) return false;
        const DataResPack& pack = *res_pack_list[m_selected_idx];
        if (!panel<ui_confirm>().Show(Translate::StrFormat("SYS.SURE_TO_DEL_RESPACK", pack.ToTitleString())))
            return false;
        GameDB::removeResPack(pack.rid);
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

void ui_res_manager::refreshList() {
    while (m_rows.size() < res_pack_list.size()) {
        const int idx = static_cast<int>(m_rows.size());
        m_rows.push_back(&m_grid->add<ui_res_cell>("pack" + std::to_string(idx)));
        m_rows.back()->onClick([this, idx] {
            m_selected_idx = idx;
            updateInfo();
        });
    }
    for (int idx = 0; idx < std::ssize(m_rows); ++idx) {
        const bool shown = idx < std::ssize(res_pack_list);
        m_rows[idx]->visible(shown);
        if (shown) m_rows[idx]->setCell(*res_pack_list[idx]);
    }
}

void ui_res_manager::updateInfo() {
    const int count = static_cast<int>(res_pack_list.size());
    if (m_selected_idx >= count) m_selected_idx = -1;
    m_btn_del->enabled(m_selected_idx >= 0);
    m_btn_down->enabled(m_selected_idx >= 0 && m_selected_idx < count - 1);
    m_btn_up->enabled(m_selected_idx >= 1 && m_selected_idx < count);
    for (int idx = 0; idx < std::ssize(m_rows); ++idx) m_rows[idx]->setSelected(idx, idx == m_selected_idx);
}
