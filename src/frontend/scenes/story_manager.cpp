#include "frontend/scenes/story_manager.h"

#include <charconv>
#include <ctime>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/misc.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/app/screen.h"
#include "engine/widgets/widgets.h"
#include "frontend/scenes/report_dialog.h"
#include "services/release/release_version.h"
#include "services/store/quvo_sdk.h"
#include "services/web/envelope.h"
#include "services/web/story_service.h"
#include "services/web/www.h"
#include "setup/stories.h"
#include "state/records/story_index.h"
#include "state/storage/data_folder.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;
using TOPMODE = ui_storymanager::TOPMODE;

namespace {

constexpr char kApp[] = "meridox2";
constexpr char kLikePath[] = "/meridox2/client.php?cmd=storylike&sid={0}&channel={1}";
constexpr char kReportPath[] = "/services/ruvareport.php";
constexpr char kCommentPath[] = "/comments/storys.html?action=storycomment&app=meridox2&sid={0}";
constexpr float kLikeMessageSeconds = 1;
constexpr float kSysMsgWidth = 388;
constexpr float kSysMsgLeastHeight = 64;
constexpr float kOddRowOpacity = 0.8f;

/// The payload of a list reply.
struct RspFetchStoryJson {
    int cur_page = 0;
    int pages = 0;
    std::vector<MetaDataStory> list;

    void fields(JsonFields& field) {
        field("cur_page", cur_page);
        field("pages", pages);
        field("list", list);
    }
};

/// Throws JsonError when the payload is not such a page.
RspFetchStoryJson readPage(const std::string& payload) {
    RspFetchStoryJson page;
    readJson(Json::parse(payload), page);
    return page;
}

std::string networkError(const std::string& info = {}) { return tr("SYS.NETWORK_ERR") + info; }

int toNumber(const std::string& text, int otherwise = 0) {
    int number = otherwise;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : otherwise;
}

void setButtonState(Button& button, bool enabled) { button.enabled(enabled); }

}  // namespace

void TodayLikes::fields(JsonFields& field) { field("data", data); }

int dateTime2Int() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return today.tm_mday + 31 * (today.tm_mon + 1) + 372 * (today.tm_year + 1900);
}

ui_story_cell::ui_story_cell(std::string name) : Button(std::move(name)) {
    look("button_paper").height(ui_storymanager::kRowHeight).padding({12, 2}).row(10).pack(Align::Left);
    const auto column = [this](const char* part, float width) -> Label& {
        return add<Label>(part).width(width).fontSize(18).pack(Align::Left);
    };
    m_id = &column("id", 60);
    m_title = &column("title", 300);
    m_author = &column("author", 130);
    m_downloads = &column("downloads", 70);
    m_likes = &column("likes", 60);
    m_size = &column("size", 80);
    m_alert = &column("alert", 160);
    m_alert->color(style::kLacquer);
}

void ui_story_cell::setCell(const MetaDataStory& entry) {
    m_id->text(std::to_string(entry.sid));
    m_title->text(entry.ToTitleStringWithVersion());
    m_author->text(entry.author);
    m_downloads->text(Misc::GracefulNumber(entry.dls));
    m_likes->text(Misc::GracefulNumber(entry.like_counts));
    m_size->text(Misc::GracefulSize(static_cast<float>(entry.size)));
    m_alert->text(entry.alert);
}

void ui_story_cell::setSelected(int idx, bool selected) {
    look(selected ? "button" : "button_paper");
    opacity(!selected && idx % 2 == 1 ? kOddRowOpacity : 1);
}

ui_storymanager::ui_storymanager() : Dialog("storymanager", tr("SM.TITLE"), {.width = 1200}) {
    addFilters();
    Widget& row = body().addRow("columns", 16);
    addList(row);
    m_txt_story_desc = &row.add<Label>("description").wrap().grow().align(Align::TopLeft);
    m_txt_story_desc->fontSize(19).height(kListHeight);
    addFooter();
    addSystemMessage();
    okButton().text(tr("SM.DOWNLOAD"));

    m_options = {{TOPMODE::TOTAL, "SM.TOP_TOTAL"},
                 {TOPMODE::LASTUPDATE, "SM.TOP_LASTUPDATE"},
                 {TOPMODE::SPEC, "SM.TOP_SPEC"},
                 {TOPMODE::STAR, "SM.TOP_STAR"}};
    if (ReleaseVersion::Instance().DevEnable) m_options.push_back({TOPMODE::MYDEV, "SM.TOP_MYDEV"});
    if (!isStoreChannel()) m_options.push_back({TOPMODE::PRE, "SM.TOP_PRE"});
    std::vector<DropDown::Option> labels;
    for (const TOPOptions& option : m_options) labels.emplace_back(tr(option.title));
    m_dp_topmod->options(std::move(labels)).onChange([this](int option) { selectMode(option); });

    if (const auto stored = Preference::SMTodayLikes()) {
        if (const auto json = Json::tryParse(*stored); json && json->isObject()) {
            try {
                readJson(*json, m_likes);
            } catch (const JsonError&) {
                m_likes = {};
            }
        }
    }
}

void ui_storymanager::addFilters() {
    Widget& filters = body().addRow("filters", style::kGap);
    m_dp_topmod = &filters.add<DropDown>("order");
    m_dp_topmod->width(220);
    m_if_sid = &filters.add<InputField>("sid", tr("SM.SID"));
    m_if_sid->digitsOnly().maxLength(9).width(160);
    m_if_downloadcode = &filters.add<InputField>("code", tr("SM.CODE"));
    m_if_downloadcode->maxLength(64).width(220);
    m_btn_find = &filters.add<Button>("find", tr("SM.FIND")).look("button_paper").onClick([this] { find(); });
    for (Widget* part : std::initializer_list<Widget*>{m_if_sid, m_if_downloadcode, m_btn_find}) part->hide();
}

void ui_storymanager::addList(Widget& row) {
    Widget& list = row.addColumn("list", 4).width(900);
    Widget& header = list.addRow("header", 10).padding({12, 0});
    for (const auto& [key, width] : {std::pair{"SM.COL_ID", 60},
                                     {"SM.COL_TITLE", 300},
                                     {"SM.COL_AUTHOR", 130},
                                     {"SM.COL_DLS", 70},
                                     {"SM.COL_LIKES", 60},
                                     {"SM.COL_SIZE", 80}}) {
        header.add<Label>(key, tr(key)).width(static_cast<float>(width)).fontSize(17).color(style::kSoftInk);
    }
    m_rows = &list.addColumn("rows", 2).height(kListHeight);
}

void ui_storymanager::addFooter() {
    m_btn_left = &footer().add<Button>("prev").look("button_round").icon("arrow_left", 20).bare();
    m_txt_page = &footer().add<Label>("page", "0/0");
    m_btn_right = &footer().add<Button>("next").look("button_round").icon("arrow_right", 20).bare();
    m_btn_left->onClick([this] { OnLeft = true; });
    m_btn_right->onClick([this] { OnRight = true; });
    m_btn_like = &footer().add<Button>("like", tr("SM.LIKE")).look("button_paper").onClick([this] {
        tasks::start([this] { like(); });
    });
    m_btn_comment = &footer().add<Button>("comment", tr("SM.COMMENT")).look("button_paper").onClick([this] {
        comment();
    });
    m_btn_report = &footer().add<Button>("report", tr("SM.REPORT")).look("button_paper").onClick([this] {
        OnReport = true;
    });
}

void ui_storymanager::addSystemMessage() {
    m_sysmsg = &add<Widget>("sysmsg").fill().background(style::kVeil);
    Widget& board = m_sysmsg->add("board").at(Align::Center).background("board").padding({16, 16});
    board.width(kSysMsgWidth);
    m_sysmsg_text = &board.add<Label>("text").wrap().align(Align::Center).fill();
    m_sysmsg->hide();
}

bool ui_storymanager::Open() {
    closeSysMsg();
    OnDownload = OnBack = OnLeft = OnRight = OnSelectMode = OnReport = m_downloaded = false;
    m_page_size = kListHeight / kRowHeight;
    m_if_sid->setText("").readOnly(false);
    m_cur_page = 1;
    m_topmode = TOPMODE::TOTAL;
    m_dp_topmod->setValueSilently(0);
    for (Widget* part : std::initializer_list<Widget*>{m_if_sid, m_if_downloadcode, m_btn_find}) part->hide();
    OnSelectMode = true;  // the first fetch
    m_txt_page->text("0/0");
    m_txt_story_desc->text("");
    m_mstorylist.clear();
    SelectedIdx = -1;
    updateStoryList();
    updateButtonState();

    const tasks::Task loop = tasks::start([this] { runLoop(); });
    const Finally stop([&loop] { loop.cancel(); });
    present();
    Log::info("story manager closed");
    return m_downloaded;
}

void ui_storymanager::runLoop() {
    for (;; tasks::nextFrame()) {
        if (OnBack) return decline();
        if (OnDownload) {
            OnDownload = false;
            if (const MetaDataStory* entry = selected()) downloadStory(entry->sid, m_if_downloadcode->text());
            m_downloaded = true;
            return accept();
        }
        if (handleOneFlag()) {
            SelectedIdx = -1;
            updateStoryList();
            updateButtonState();
        }
    }
}

/// Handles the first flag that is set; true when the page must be shown anew.
bool ui_storymanager::handleOneFlag() {
    if (std::exchange(OnLeft, false)) {
        if (m_cur_page <= 1) return false;
        fetchStory(--m_cur_page, m_topmode);
        return true;
    }
    if (std::exchange(OnRight, false)) {
        if (m_cur_page >= m_pages) return false;
        fetchStory(++m_cur_page, m_topmode);
        return true;
    }
    if (std::exchange(OnSelectMode, false)) {
        fetchStory(m_cur_page, m_topmode);
        return true;
    }
    if (std::exchange(OnReport, false)) {
        const MetaDataStory* entry = selected();
        if (!entry) return false;
        const int sid = entry->sid;
        ui_report& box = panel<ui_report>();
        if (box.Open(strFormat("{0} {1}", sid, entry->title))) report(sid, box.text());
        box.Close();
    }
    return false;
}

void ui_storymanager::fetchStory(int page, TOPMODE topmode) {
    m_txt_story_desc->text("");
    m_mstorylist.clear();
    showSysMsg(tr("SYS.COMMUNICATING"));
    tasks::until(ClientAgent::Ready);  // the servers may still be under test, so soon after the start
    const ReleaseVersion& release = ReleaseVersion::Instance();
    RuvaCmd cmd;
    cmd.AddParam("app", kApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getstorylist");
    cmd.AddParam("page", page);
    cmd.AddParam("pagesize", m_page_size);
    cmd.AddParam("topmode", static_cast<int>(topmode));
    cmd.AddParam("exver", release.ex_version_code);
    if (topmode == TOPMODE::SPEC) {
        cmd.AddParam("specid", toNumber(m_if_sid->text()));
        cmd.AddParam("downloadcode", m_if_downloadcode->text());
    } else if (topmode == TOPMODE::MYDEV) {
        cmd.AddParam("devcode", release.DevCode);
    }
    const std::optional<std::string> text = ClientAgent::Fetch(cmd);
    const std::optional<RspCommonJson> reply = text ? readEnvelope(*text) : std::nullopt;
    if (!reply) return showSysMsgAsync(networkError());
    if (!reply->ok()) {
        Log::info("rsp:{0}", *text);
        return showSysMsgAsync(networkError(reply->info));
    }
    std::optional<std::string> unreadable;  // shown after the catch, which must not wait
    try {
        RspFetchStoryJson received = readPage(reply->payload);
        m_cur_page = received.cur_page;
        m_pages = received.pages;
        m_mstorylist = std::move(received.list);
    } catch (const JsonError& error) {
        unreadable = error.what();
    }
    if (unreadable) return showSysMsgAsync(networkError(*unreadable));
    preProcessMetaStroy();
    m_txt_page->text(strFormat("{0}/{1}", m_cur_page, m_pages));
    closeSysMsg();
}

int ui_storymanager::clientVersion() const { return toNumber(ReleaseVersion::Instance().ex_version_code); }

void ui_storymanager::preProcessMetaStroy() {
    for (MetaDataStory& entry : m_mstorylist) {
        if (clientVersion() < entry.reqminexver) {
            entry.allowed_download = false;
            entry.alert = Translate::StrFormat("SYS.ALERT_REQMINVER", entry.reqminexver);
        } else if (entry.pub == STORY_PUBLIC_STATE::HIDE || entry.pub == STORY_PUBLIC_STATE::PUBLIC) {
            entry.allowed_download = true;
            entry.alert.clear();
        } else if (entry.pub == STORY_PUBLIC_STATE::PRE) {
            const bool asked = m_topmode == TOPMODE::SPEC;
            entry.allowed_download = asked;
            entry.alert = asked ? "" : tr("SYS.ALERT_COMING_SOON");
        }
    }
}

void ui_storymanager::updateStoryList() {
    while (m_pool.size() < m_mstorylist.size()) {
        const int idx = static_cast<int>(m_pool.size());
        m_pool.push_back(&m_rows->add<ui_story_cell>("row" + std::to_string(idx)));
        m_pool.back()->onClick([this, idx] { OnClicked(idx); });
    }
    for (int idx = 0; idx < std::ssize(m_pool); ++idx) {
        ui_story_cell& row = *m_pool[idx];
        const bool shown = idx < std::ssize(m_mstorylist);
        row.visible(shown);
        if (!shown) continue;
        row.setCell(m_mstorylist[idx]);
        row.setSelected(idx, idx == SelectedIdx);
        row.grey(clientVersion() < m_mstorylist[idx].reqminexver);
    }
}

void ui_storymanager::OnClicked(int idx) {
    for (int row = 0; row < std::ssize(m_pool); ++row) m_pool[row]->setSelected(row, row == idx);
    SelectedIdx = idx;
    if (const MetaDataStory* entry = selected()) m_txt_story_desc->text(entry->descpt);
    updateButtonState();
}

const MetaDataStory* ui_storymanager::selected() const {
    return SelectedIdx >= 0 && SelectedIdx < std::ssize(m_mstorylist) ? &m_mstorylist[SelectedIdx] : nullptr;
}

const MetaDataStory* ui_storymanager::entryOf(int sid) const {
    for (const MetaDataStory& entry : m_mstorylist)
        if (entry.sid == sid) return &entry;
    return nullptr;
}

void ui_storymanager::updateButtonState() {
    setButtonState(*m_btn_right, m_cur_page < m_pages);
    setButtonState(*m_btn_left, m_cur_page >= 2 && m_pages != 0);
    const MetaDataStory* entry = selected();
    setButtonState(okButton(), entry && entry->allowed_download);
    setButtonState(*m_btn_comment, entry != nullptr);
    setButtonState(*m_btn_like, entry && !isTodayLiked(entry->sid));
    setButtonState(*m_btn_report, entry && Datacenter::getMetaStory(entry->sid));
}

void ui_storymanager::downloadStory(int sid, const std::string& downloadcode) {
    if (const MetaDataStory* installed = Datacenter::getMetaStory(sid))
        return panel<ui_msgbox>().Open(
            Translate::StrFormat("SYS.SM_EXIST_OLD_STORY", installed->ToTitleStringWithVersion()));
    const MetaDataStory* entry = entryOf(sid);
    if (entry && clientVersion() < entry->reqminexver)
        return panel<ui_msgbox>().Open(
            Translate::StrFormat("SYS.INCOMPATIBLE_STORY_EXVER", entry->reqminexver));
    const int size = entry ? entry->size : 0;

    RuvaCmd cmd;
    cmd.AddParam("app", kApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getbysid");
    cmd.AddParam("sid", sid);
    cmd.AddParam("downloadcode", downloadcode);
    std::optional<RspCommonJson> reply;
    {
        openProgress(tr("SYS.DOWNLOADING"), 0);
        const Finally close([this] { closeProgress(); });
        const std::optional<std::string> text = ClientAgent::Fetch(cmd, [size](int bytes) {
            panel<ui_msgbox_progress>().SetProgress(
                size > 0 ? std::min(1.0f, static_cast<float>(bytes) / size) : 0,
                Misc::GracefulSize(static_cast<float>(bytes)));
        });
        if (text && Platform::inEditor()) GameDB::writeTextFile("lastdownload.text", *text);
        if (text) reply = readEnvelope(*text);
    }
    if (!reply) return showSysMsgAsync(networkError());
    if (!reply->ok()) return showSysMsgAsync(networkError(reply->info));
    bool stored = false;
    try {
        Datacenter::storeCustory(sid, reply->payload);  // decoded and checked before any file changes
        stored = true;
    } catch (const std::exception& error) {
        Log::warning("{0}", error.what());
    }
    showSysMsgAsync(stored ? tr("SYS.STORE_CUSTORY_OK") : networkError());
}

void ui_storymanager::like() {
    const MetaDataStory* entry = selected();
    if (!entry) return;
    const int sid = entry->sid;
    m_btn_like->enabled(false);
    const std::optional<std::string> text =
        RUVAWWWHelper::Get(strFormat(kLikePath, sid, urlEncode(Platform::facts().channel)));
    const std::optional<RspCommonJson> reply = text ? readEnvelope(*text) : std::nullopt;
    if (!reply) {
        showSysMsg(networkError());
    } else if (!reply->ok()) {
        showSysMsg(tr("SM.LIKE_FAILED") + reply->info);
    } else {
        setTodayLike(sid);
        showSysMsg(tr("SM.LIKE_DONE") + reply->info);
        for (MetaDataStory& listed : m_mstorylist)
            if (listed.sid == sid) ++listed.like_counts;
        updateStoryList();
        updateButtonState();
    }
    tasks::delay(kLikeMessageSeconds);
    closeSysMsg();
}

bool ui_storymanager::report(int sid, const std::string& text) {
    const std::optional<std::string> body = RUVAWWWHelper::Post(
        kReportPath, {{"cmd", "ruva_report"}, {"app", kApp}, {"sid", std::to_string(sid)}, {"text", text}});
    const std::optional<RspCommonJson> reply = body ? readEnvelope(*body) : std::nullopt;
    if (!reply) {
        showSysMsgAsync(tr("SM.REPORT_RETRY"));
        return false;
    }
    if (!reply->ok()) {
        showSysMsgAsync(tr("SM.REPORT_FAILED") + reply->info);
        return false;
    }
    showSysMsgAsync(tr("SM.REPORT_DONE"));
    return true;
}

void ui_storymanager::comment() {
    if (isStoreChannel()) {
        if (QuvoSDKAdapter* store = QuvoSDKAdapter::Instance()) store->OpenPage(1);
        return;
    }
    const MetaDataStory* entry = selected();
    const std::optional<std::string> root = RUVAWWWHelper::root();
    if (entry && root) screen::openLink(*root + strFormat(kCommentPath, entry->sid));
}

void ui_storymanager::selectMode(int option) {
    if (option < 0 || option >= std::ssize(m_options)) return;
    m_cur_page = 1;
    m_topmode = m_options[option].id;
    OnSelectMode = false;
    const bool spec = m_topmode == TOPMODE::SPEC;
    m_if_sid->setText("").visible(spec);
    m_if_downloadcode->setText("").visible(spec && !isStoreChannel());
    m_btn_find->visible(spec);
    if (!spec) OnSelectMode = true;
}

void ui_storymanager::find() {
    if (m_if_sid->text().empty()) return;
    m_topmode = TOPMODE::SPEC;
    OnSelectMode = true;
}

bool ui_storymanager::isTodayLiked(int sid) const {
    const int* day = m_likes.data.find(sid);
    return day && *day == dateTime2Int();
}

void ui_storymanager::setTodayLike(int sid) {
    m_likes.data.set(sid, dateTime2Int());
    Preference::setSMTodayLikes(toJsonText(m_likes));
}

void ui_storymanager::showSysMsg(const std::string& text) {
    m_sysmsg_text->text(text);
    Widget& board = *m_sysmsg_text->parent();
    board.height(std::max(kSysMsgLeastHeight, m_sysmsg_text->preferredHeight(kSysMsgWidth - 32) + 32));
    m_sysmsg->show().toFront();
}

void ui_storymanager::showSysMsgAsync(const std::string& text, float seconds) {
    showSysMsg(text);
    tasks::delay(seconds);
    closeSysMsg();
}

void ui_storymanager::closeSysMsg() { m_sysmsg->hide(); }

void ui_storymanager::openProgress(const std::string& text, float fraction) {
    ui_msgbox_progress& box = panel<ui_msgbox_progress>();
    box.SetText(text);
    box.SetProgress(fraction, "0");
    box.Open();
}

void ui_storymanager::closeProgress() { panel<ui_msgbox_progress>().Close(); }
