#include "frontend/scenes/story_manager.h"

#include <ctime>

#include "base/json_fields.h"
#include "base/log.h"
#include "base/misc.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/strings.h"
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

constexpr char kLikePath[] = "/meridox2/client.php?cmd=storylike&sid={0}&channel={1}";
constexpr char kReportPath[] = "/services/ruvareport.php";
constexpr char kCommentPath[] = "/comments/storys.html?action=storycomment&app=meridox2&sid={0}";
constexpr float kLikeMessageSeconds = 1;

int toNumber(const std::string& text) { return Strings::parseInt(text).value_or(0); }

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
    m_author->text(Strings::oneLine(entry.author));
    m_downloads->text(Misc::GracefulNumber(entry.dls));
    m_likes->text(Misc::GracefulNumber(entry.like_counts));
    m_size->text(Misc::GracefulSize(static_cast<float>(entry.size)));
    m_alert->text(entry.alert);
}

ui_storymanager::ui_storymanager() : Dialog("storymanager", tr("SM.TITLE"), {.width = 1200}) {
    addFilters();
    Widget& row = body().addRow("columns", 16);
    addList(row);
    m_txt_story_desc = &row.add<Label>("description").wrap().grow().align(Align::TopLeft);
    m_txt_story_desc->fontSize(19).height(kListHeight);
    addFooter();
    m_sysmsg = &add<SystemMessage>("sysmsg");
    okButton().text(tr("SM.DOWNLOAD"));

    m_options = {{TOPMODE::TOTAL, "SM.TOP_TOTAL"},
                 {TOPMODE::LASTUPDATE, "SM.TOP_LASTUPDATE"},
                 {TOPMODE::SPEC, "SM.TOP_SPEC"},
                 {TOPMODE::STAR, "SM.TOP_STAR"}};
    if (ReleaseVersion::Instance().DevEnable) m_options.push_back({TOPMODE::MYDEV, "SM.TOP_MYDEV"});
    if (!isStoreChannel()) m_options.push_back({TOPMODE::PRE, "SM.TOP_PRE"});
    std::vector<DropDown::Option> labels;
    labels.reserve(m_options.size());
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

bool ui_storymanager::Open() {
    m_sysmsg->close();
    OnDownload = OnBack = m_pager.left = m_pager.right = OnSelectMode = OnReport = m_downloaded = false;
    m_page_size = kListHeight / kRowHeight;
    m_if_sid->setText("").readOnly(false);
    m_cur_page = 1;
    m_topmode = TOPMODE::TOTAL;
    m_dp_topmod->setValueSilently(0);
    for (Widget* part : std::initializer_list<Widget*>{m_if_sid, m_if_downloadcode, m_btn_find}) part->hide();
    OnSelectMode = true;  // the first fetch
    m_pager.showCount(0, 0);
    m_txt_story_desc->text("");
    m_mstorylist.clear();
    SelectedIdx = -1;
    updateStoryList();
    updateButtonState();

    presentWhile([this] { runLoop(); });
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
    if (const std::optional<int> page = m_pager.turn(m_cur_page, m_pages)) {
        m_cur_page = *page;  // stays even when the page does not come
        fetchStory(m_cur_page, m_topmode);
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
        if (box.Open(strFormat("{0} {1}", sid, Strings::oneLine(entry->title)))) report(sid, box.text());
        box.Close();
    }
    return false;
}

void ui_storymanager::fetchStory(int page, TOPMODE topmode) {
    m_txt_story_desc->text("");
    m_mstorylist.clear();
    RuvaCmd cmd = pageRequest("getstorylist", page, m_page_size, static_cast<int>(topmode));
    if (topmode == TOPMODE::SPEC) {
        cmd.AddParam("specid", toNumber(m_if_sid->text()));
        cmd.AddParam("downloadcode", m_if_downloadcode->text());
    } else if (topmode == TOPMODE::MYDEV) {
        cmd.AddParam("devcode", ReleaseVersion::Instance().DevCode);
    }
    std::optional<ServicePage<MetaDataStory>> received =
        fetchPage<MetaDataStory>(*m_sysmsg, cmd, m_page_size, kScenarioList);
    if (!received) return;
    m_cur_page = received->cur_page;
    m_pages = received->pages;
    m_mstorylist = std::move(received->list);
    preProcessMetaStroy();
    m_pager.showCount(m_cur_page, m_pages);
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
    showRows(
        m_pool, *m_rows, "row", static_cast<int>(m_mstorylist.size()), [this](int idx) { OnClicked(idx); },
        [this](ui_story_cell& row, int idx) {
            row.setCell(m_mstorylist[idx]);
            markRow(row, idx, idx == SelectedIdx);
            row.grey(clientVersion() < m_mstorylist[idx].reqminexver);
        });
}

void ui_storymanager::OnClicked(int idx) {
    markRows(m_pool, idx);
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
    m_pager.enable(m_cur_page, m_pages);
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
    cmd.AddParam("app", kServiceApp);
    cmd.AddParam("channel", Platform::facts().channel);
    cmd.AddParam("cmd", "getbysid");
    cmd.AddParam("sid", sid);
    cmd.AddParam("downloadcode", downloadcode);
    const Download download = fetchWithProgress(cmd, size);
    if (download.givenUp) return;
    const std::optional<std::string>& text = download.text;
    if (text && Platform::inEditor()) GameDB::writeTextFile("lastdownload.text", *text);
    const std::optional<std::string> payload = downloadedPayload(*m_sysmsg, text);
    if (!payload) return;
    // The scenario is decoded and checked before any file changes.
    m_sysmsg->showFor(outcomeOfStoring([&] { Datacenter::storeCustory(sid, *payload); }));
}

void ui_storymanager::like() {
    const MetaDataStory* entry = selected();
    if (!entry) return;
    const int sid = entry->sid;
    m_btn_like->enabled(false);
    const std::optional<std::string> text =
        RUVAWWWHelper::Get(strFormat(kLikePath, sid, urlEncode(Platform::facts().channel)));
    const std::optional<RspCommonJson> reply = text ? readEnvelope(*text) : std::nullopt;
    // Without an answer the like simply did not happen; the player may try again once the list is redrawn.
    if (!reply) return Log::error("the like of scenario {0} had no readable reply", sid);
    if (!reply->ok()) return m_sysmsg->showFor(tr("SM.LIKE_FAILED") + reply->info, kLikeMessageSeconds);
    setTodayLike(sid);
    for (MetaDataStory& listed : m_mstorylist)
        if (listed.sid == sid) ++listed.like_counts;
    updateStoryList();
    updateButtonState();
    m_sysmsg->showFor(tr("SM.LIKE_DONE") + reply->info, kLikeMessageSeconds);
}

bool ui_storymanager::report(int sid, const std::string& text) {
    const std::optional<std::string> body = RUVAWWWHelper::Post(
        kReportPath,
        {{"cmd", "ruva_report"}, {"app", kServiceApp}, {"sid", std::to_string(sid)}, {"text", text}});
    const std::optional<RspCommonJson> reply = body ? readEnvelope(*body) : std::nullopt;
    if (!reply) {
        m_sysmsg->showFor(tr("SM.REPORT_RETRY"));
        return false;
    }
    if (!reply->ok()) {
        m_sysmsg->showFor(tr("SM.REPORT_FAILED") + reply->info);
        return false;
    }
    m_sysmsg->showFor(tr("SM.REPORT_DONE"));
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
