#include "frontend/scenes/service_lists.h"

#include "base/format.h"
#include "base/giving_up.h"
#include "base/log.h"
#include "base/misc.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "base/tasks.h"
#include "engine/widgets/widgets.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/story_service.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/framework/style.h"
#include "ui/panels/registry.h"

using namespace engine;

namespace {

constexpr float kBoardWidth = 388;
constexpr float kLeastBoardHeight = 64;
constexpr float kBoardPadding = 16;
constexpr float kOddRowOpacity = 0.8f;

/// The envelope of a reply. Throws JsonError, with the reason, for a text that is no envelope.
RspCommonJson envelopeOf(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.isObject()) throw JsonError("the reply is no object");
    RspCommonJson envelope;
    readJson(json, envelope);
    return envelope;
}

}  // namespace

std::string networkError(const std::string& info) { return tr("SYS.NETWORK_ERR") + info; }

std::string networkError(const RspCommonJson& refusal) {
    return networkError(ClientAgent::isNoConnection(refusal) ? tr("SYS.NO_CONNECTION") : refusal.info);
}

std::string outcomeOfStoring(const std::function<void()>& store) {
    try {
        store();
        return tr("SYS.STORE_CUSTORY_OK");
    } catch (const std::exception& error) {
        // Damaged, not what was asked for, or refused by the disk: nothing was installed either way.
        Log::warning("a download was not installed: {0}", error.what());
        return networkError();
    }
}

SystemMessage::SystemMessage(std::string name) : Widget(std::move(name)) {
    fill().background(style::kVeil);
    Widget& board =
        add("board").at(Align::Center).background("board").padding({kBoardPadding, kBoardPadding});
    board.width(kBoardWidth);
    m_text = &board.add<Label>("text").wrap().align(Align::Center).fill();
    m_cancel = &add<Button>("cancel", tr("UI.CANCEL")).look("button_paper").at(Align::Center, 0, 90);
    m_cancel->onClick([this] {
        playSound(EFFECT::CANCEL);
        m_givenUp = true;
    });
    m_cancel->hide();
    hide();
}

void SystemMessage::show(const std::string& text) {
    m_text->text(text);
    const float inner = kBoardWidth - 2 * kBoardPadding;
    m_text->parent()->height(std::max(kLeastBoardHeight, m_text->preferredHeight(inner) + 2 * kBoardPadding));
    m_cancel->hide();
    Widget::show().toFront();
}

bool SystemMessage::showWhile(const std::string& text, std::function<void()> work) {
    show(text);
    m_givenUp = false;
    m_cancel->show();
    const Finally hideCancel([this] { m_cancel->hide(); });
    const bool finished = tasks::unlessGivenUp(std::move(work), [this] { return m_givenUp; });
    if (!finished) Log::info("the player gave up waiting for the server");
    return finished;
}

void SystemMessage::showFor(const std::string& text, float seconds) {
    show(text);
    tasks::delay(seconds);
    close();
}

PageButtons::PageButtons(Widget& footer)
    : m_prev(&footer.add<Button>("prev").look("button_round").icon("arrow_left", 20).bare()),
      m_count(&footer.add<Label>("page", "0/0")),
      m_next(&footer.add<Button>("next").look("button_round").icon("arrow_right", 20).bare()) {
    m_prev->onClick([this] { left = true; });
    m_next->onClick([this] { right = true; });
}

void PageButtons::showCount(int current, int pages) const {
    m_count->text(strFormat("{0}/{1}", current, pages));
}

void PageButtons::enable(int current, int pages) const {
    m_next->enabled(current < pages);
    m_prev->enabled(current >= 2 && pages != 0);
}

std::optional<int> PageButtons::turn(int current, int pages) {
    if (std::exchange(left, false) && current > 1) return current - 1;
    if (std::exchange(right, false) && current < pages) return current + 1;
    return {};
}

void markRow(Button& row, int idx, bool selected) {
    row.look(selected ? "button" : "button_paper");
    row.opacity(!selected && idx % 2 == 1 ? kOddRowOpacity : 1);
}

RuvaCmd pageRequest(std::string_view cmd, int page, int pageSize, int topmode) {
    RuvaCmd request;
    request.AddParam("app", kServiceApp);
    request.AddParam("channel", Platform::facts().channel);
    request.AddParam("cmd", std::string(cmd));
    request.AddParam("page", page);
    request.AddParam("pagesize", pageSize);
    request.AddParam("topmode", topmode);
    request.AddParam("exver", ReleaseVersion::Instance().ex_version_code);
    return request;
}

void tellUnreadableList(SystemMessage& veil, ListManner manner, const std::string& why) {
    Log::warning("a list could not be read: {0}", why);
    veil.showFor(networkError(manner.showsWhy ? why : std::string()));
}

void logDroppedEntries(std::size_t received, int pageSize) {
    Log::warning("the server sent {0} entries for a page of {1}; the rest are dropped", received, pageSize);
}

std::optional<std::string> fetchPayload(SystemMessage& veil, const RuvaCmd& cmd, std::size_t largest,
                                        ListManner manner) {
    std::optional<std::string> text;
    const bool answered = veil.showWhile(tr("SYS.COMMUNICATING"), [&text, &cmd] {
        tasks::until(ClientAgent::Ready);  // the servers may still be under test, so soon after the start
        text = ClientAgent::Fetch(cmd);
    });
    if (!answered) {
        veil.close();
        return {};
    }
    if (!text) {
        Log::warning("a list had no reply");
        veil.showFor(networkError());
        return {};
    }
    if (manner.logsEveryReply) Log::info("{0}", *text);
    std::optional<RspCommonJson> reply;
    std::string unreadable;  // shown after the catch, which must not wait
    if (text->size() > largest) {
        unreadable = strFormat("a reply of {0} bytes was refused unread, {1} at most", text->size(), largest);
    } else {
        try {
            reply = envelopeOf(*text);
        } catch (const JsonError& error) {
            unreadable = error.what();
        }
    }
    if (!reply) {
        tellUnreadableList(veil, manner, unreadable);
        return {};
    }
    if (!reply->ok()) {
        if (!manner.logsEveryReply) Log::info("rsp:{0}", *text);
        veil.showFor(networkError(*reply));
        return {};
    }
    return std::move(reply->payload);
}

std::optional<std::string> downloadedPayload(SystemMessage& veil, const std::optional<std::string>& text) {
    if (!text) {
        Log::warning("a download had no reply");
        veil.showFor(networkError());
        return {};
    }
    std::optional<RspCommonJson> reply = readEnvelope(*text);
    if (!reply) {
        Log::warning("a download of {0} bytes is no envelope", text->size());
        veil.showFor(networkError());
        return {};
    }
    if (!reply->ok()) {
        veil.showFor(networkError(*reply));
        return {};
    }
    return std::move(reply->payload);
}

Download fetchWithProgress(const RuvaCmd& cmd, int size) {
    ui_msgbox_progress& box = panel<ui_msgbox_progress>();
    box.SetText(tr("SYS.DOWNLOADING"));
    box.SetProgress(0, "0");
    box.Open();
    const Finally close([&box] { box.Close(); });
    Download download;
    const auto fetch = [&] {
        download.text = ClientAgent::Fetch(cmd, [&box, size](int bytes) {
            box.SetProgress(size > 0 ? std::min(1.0f, static_cast<float>(bytes) / size) : 0,
                            Misc::GracefulSize(static_cast<float>(bytes)));
        });
    };
    download.givenUp = !tasks::unlessGivenUp(fetch, [&box] { return box.givenUp(); });
    if (download.givenUp) Log::info("the player gave up a download");
    return download;
}
