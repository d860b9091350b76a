#include "ui/framework/dialogs/message_boxes.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/framework/pieces.h"
#include "ui/framework/widgets/texts.h"

using namespace engine;

namespace {

constexpr float kMessageText = 26;
// The camera brings what a message speaks of to the middle of the screen; the box stands below it, clear
// of the buttons along the foot.
constexpr float kMessageAboveFoot = 80;
constexpr float kLineSpacing = 1.15f;
constexpr float kConfirmWidth = 640;
constexpr float kMostWidening = 1.4f;  // of a question's line, to keep it on one

Widget& addBoard(Widget& parent, float width) {
    Widget& board = parent.addColumn("board", style::kGap).pack(Align::Center).background("board");
    return board.padding({48, 40}).width(width).minSize(0, 170);
}

Label& addMessage(Widget& board) {
    return board.add<Label>("content")
        .fontSize(kMessageText)
        .lineSpacing(kLineSpacing)
        .wrap()
        .align(Align::Center);
}

void addClickHint(Widget& board) { board.add<ClickHint>().at(Align::BottomRight, 34, 26); }

}  // namespace

Label& addScrollingText(Widget& column, std::string name) {
    Widget& page = column.add<ScrollView>("scroll").grow().content().padding({8, 4, 16, 4});
    return page.add<TextExt>(std::move(name)).lineSpacing(kLineSpacing).wrap().align(Align::TopLeft);
}

ui_msgbox::ui_msgbox() : Panel("msgbox") {
    Widget& board = addBoard(*this, 680).margin(8).fitParent(style::kScale);
    board.at(Align::Bottom, 0, kMessageAboveFoot);
    m_content = &addMessage(board);
    addClickHint(board);
    onClick([this] {
        playSound(EFFECT::BTN);
        OnClicked();
    });
}

void ui_msgbox::Open(std::string content) {
    Show(std::move(content));
    if (present()) playSound(EFFECT::BTN);
}

void ui_msgbox::Show(std::string content) {
    Clear();
    m_content->text(std::move(content));
    reveal();
}

void ui_msgbox::Show(std::vector<std::string> pages) {
    if (pages.empty()) return Close();
    Show(pages.front());
    m_comingPages.assign(pages.begin() + 1, pages.end());
}

void ui_msgbox::OnClicked() {
    if (m_comingPages.empty()) accept();
    else Show(m_comingPages);
}

ui_confirm::ui_confirm()
    : Dialog("confirm", "", {.width = kConfirmWidth, .modal = false}), m_content(addMessage(body())) {
    m_content.minSize(0, 84);
    footer().hide().parent()->pack(Align::Center);
}

bool ui_confirm::Show(std::string content) {
    m_content.text(std::move(content));
    fitQuestion();
    return present();
}

// A question a little too long for one line widens the box, rather than leave its last word or two alone on
// a second line; a longer one is written on as many lines as it needs.
void ui_confirm::fitQuestion() {
    board().width(kConfirmWidth);
    const float room = m_content.width();
    const float line =
        layOutText(parseRichText(m_content.text()), {.fontSize = m_content.fontSize()}).width + 1;
    if (line > room && line <= room * kMostWidening) board().width(kConfirmWidth + line - room);
}

ui_notice::ui_notice()
    : Dialog("notice", "", {.width = kWidth, .height = kHeight, .modal = false}),
      m_content(addScrollingText(body(), "content")) {
    backButton().hide();
}

void ui_notice::Show(std::string title, std::string content, int width, int height, std::string btn_string) {
    setTitle(std::move(title));
    m_content.text(std::move(content));
    board().size(static_cast<float>(width), static_cast<float>(height));
    get<ScrollView>("scroll").scrollTo(0);
    okButton().text(std::move(btn_string));
    present();
}

ui_msgbox_progress::ui_msgbox_progress() : Panel("msgbox_progress") {
    background(style::kVeil);
    Widget& board = addBoard(*this, 680).margin(8).fitParent(style::kScale);
    m_text_msg = &addMessage(board);
    m_progress = &board.add<Gauge>("progress", "bar_gold", 22);
    m_text_progress = &board.add<Label>("percent").color(style::kSoftInk).align(Align::Center);
    board.add<Button>("cancel", tr("UI.CANCEL")).look("button_paper").onClick([this] {
        playSound(EFFECT::CANCEL);
        m_givenUp = true;
    });
}

void ui_msgbox_progress::SetProgress(float fraction, const std::string& note) {
    const float done = std::min(fraction, 1.0f);
    m_text_progress->text(strFormat("{0} % {1}", toInt(std::ceil(done * 100)), note));
    m_progress->amount(done);
}

ui_eventmsgbox::ui_eventmsgbox() : ui_base("eventmsgbox") {
    background(style::kVeil).onClick([this] { turnPage(); });
    Widget& stack = addColumn("stack", 6).margin(8).fitParent(style::kScale);
    m_img_board = &stack.add("picture_board").size(680, 400).background("board_dark");
    m_img_content = &m_img_board->add<Picture>("picture").fill(16).contain();
    Widget& board = addBoard(stack, 860);
    m_text_content = &addMessage(board);
    addClickHint(board);
}

void ui_eventmsgbox::Open(std::span<const std::string> contents, SpriteRef picture) {
    if (contents.empty()) return Close();
    m_pages.assign(contents.begin(), contents.end());
    m_page = 0;
    m_text_content->text(m_pages.front());
    m_img_board->visible(static_cast<bool>(picture));
    m_img_content->sprite(std::move(picture));
    present();
}

void ui_eventmsgbox::turnPage() {
    if (++m_page >= m_pages.size()) return accept();
    m_text_content->text(m_pages[m_page]);
    playSound(EFFECT::BTN);
}

ui_story::ui_story()
    : Dialog("story", tr("UI.PROLOGUE"), {.width = 900, .height = 360}),
      m_text_detail(addScrollingText(body(), "content")) {
    m_text_detail.fontSize(kMessageText);
    backButton().hide();
}

void ui_story::open(std::string detail) {
    m_text_detail.text(std::move(detail));
    present();
}

void ui_story::Close() {
    m_text_detail.text("");
    Dialog::Close();
}

ui_yesno::ui_yesno() : Panel("yesno") {
    Widget& buttons = addRow("buttons", 24).at(Align::Bottom, 0, 60).fitParent(style::kScale);
    m_btnno =
        &buttons.add<Button>("no", tr("UI.BACK")).look("button_paper").onClick([this] { OnNoClicked(); });
    m_btnyes = &buttons.add<Button>("yes", tr("COMMON.OK")).onClick([this] { OnYesClicked(); });
}

void ui_yesno::Show(bool yes, bool no) {
    reveal();
    m_btnyes->visible(yes);
    m_btnno->visible(no);
    if (!yes && !no) Close();
}

void ui_yesno::Close() {
    YesClicked = NoClicked = false;
    Panel::Close();
}

void ui_yesno::OnYesClicked() {
    playSound(EFFECT::BTN);
    YesClicked = true;
}

void ui_yesno::OnNoClicked() {
    playSound(EFFECT::CANCEL);
    NoClicked = true;
}
