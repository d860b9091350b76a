/*
 * Turns the record of a game into text and rows: a summary, a line for each entry of its history,
 * and a cell of three lines for a list. Play and Open both fill the dialog through
 * SetHistoryRecord before they show it, and differ only in whether the caller waits. The history
 * rows are made on demand and then kept, so filling must overwrite or hide whatever an earlier
 * record left in them.
 */
#include "ui/framework/dialogs/statistics.h"

#include <ctime>

#include "base/numeric.h"
#include "engine/widgets/scroll_view.h"
#include "state/records/names.h"
#include "state/records/statics.h"
#include "state/text/labels.h"
#include "ui/framework/pieces.h"

using namespace engine;

namespace {

constexpr const char* kOffice = "seal";
constexpr const char* kLoss = "arrow_down";
constexpr const char* kGain = "icon_star";
constexpr const char* kNote = "icon_info";
constexpr const char* kDeath = "icon_close";

// Both pointers are to string literals, so a Happening can be copied and kept freely. The text is
// a translation key, not yet the sentence shown.
struct Happening {
    const char* text;
    const char* badge;
};

Happening happeningOf(HistoryRecordType type) {
    using enum HistoryRecordType;
    switch (type) {
        case GAME_START: return {"CHRONICLE.GAME_START", kNote};
        case GAME_WIN: return {"CHRONICLE.GAME_WIN", kGain};
        case GAME_LOST: return {"CHRONICLE.GAME_LOST", kNote};
        case GET_BUILDING: return {"CHRONICLE.GET_BUILDING", kGain};
        case LOST_BUILDING: return {"CHRONICLE.LOST_BUILDING", kLoss};
        case HERO_GET_BY_DENGYONG_ZAIYE:
        case HERO_GET_BY_DENGYONG_GROUP: return {"CHRONICLE.HERO_EMPLOYED", kGain};
        case HERO_GET_BY_FOLLOW: return {"CHRONICLE.HERO_FOLLOWS", kGain};
        case HERO_GET_BY_ARMY: return {"CHRONICLE.ARMY_PERSUADED", kGain};
        case HERO_LOST_BY_DENGYONG: return {"CHRONICLE.HERO_DEFECTS", kLoss};
        case HERO_DEAD_BY_OLD: return {"CHRONICLE.HERO_DIES_OLD", kDeath};
        case HERO_DEAD_BY_BATTLE: return {"CHRONICLE.HERO_FALLS", kDeath};
        case NEW_MASTER: return {"CHRONICLE.NEW_RULER", kOffice};
        case SET_JUNSHI: return {"CHRONICLE.NEW_ADVISER", kOffice};
        // Any other type gets an empty text rather than a null one, since SetRecord reads its
        // first character.
        default: return {"", kNote};
    }
}

/// The difficulty as the game's data names it.
std::string diffName(CONST::STORYDIFF diff) {
    // Values 1 to 4 give "DIFF_1" to "DIFF_4"; a value outside that range, such as 7, is shown as
    // the bare number "7".
    const int value = toInt(diff);
    return value >= 1 && value <= 4 ? strFormat("DIFF_{0}", value) : std::to_string(value);
}

std::string summaryOf(const DataStatics& statics) {
    // The value is generic so that numbers and strings go through the same format. The colour ends
    // after the colon, and each line brings its own line break, so the pieces can simply be
    // joined.
    const auto line = [](const char* caption, const auto& value) {
        return strFormat("<color=#00ff00>{0}:</color>{1}\n", tr(caption), value);
    };
    return line("CHRONICLE.STORY_ID", statics.storyid) +
           line("CHRONICLE.STORY_NAME", shown(statics.storyname)) +
           line("CHRONICLE.STORY_VERSION", statics.storyver) +
           line("CHRONICLE.STORY_AUTHOR", statics.author) + line("CHRONICLE.PLAY_TIME", statics.playtime) +
           line("CHRONICLE.STARTED", Translate::StrFormat("CHRONICLE.MONTH", statics.syear, statics.smonth)) +
           line("CHRONICLE.ENDED", Translate::StrFormat("CHRONICLE.MONTH", statics.year, statics.month)) +
           line("CHRONICLE.DIFFICULTY", diffName(statics.diff));
}

std::string localTimeText(std::time_t unixSeconds) {
    std::tm calendar{};
    // The conversion gives null when the year does not fit the calendar, and the caller then gets
    // an empty text.
    if (!localtime_r(&unixSeconds, &calendar)) return "";
    char text[64];
    // strftime fills the buffer and returns the length without the final zero. Arguments in braces
    // are evaluated in order, and the string copies the buffer only after both, so it sees the
    // finished text.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &calendar)};
}

}  // namespace

ui_historyrecordcell::ui_historyrecordcell()
    : Widget("record"),
      m_head(add<Picture>("badge")),
      m_year(add<Label>("date")),
      m_info(add<Label>("info")) {
    row(style::kGap).background("row").padding({12, 2}).height(42);
    m_head.size(26, 26).contain();
    m_year.width(280).color(style::kSoftInk);
    m_info.grow();
}

// Sets the badge, the date and the text every time, because the row may have held another record
// before.
void ui_historyrecordcell::SetRecord(const DataHistoryRecord& record) {
    const Happening happening = happeningOf(record.type);
    m_head.sprite(happening.badge);
    m_year.text(ui_helper::gamedate2str(record.year, record.month, record.xun));
    // An empty key is not sent to the translation; such a row still shows its date and badge.
    m_info.text(*happening.text ? tr(happening.text) : "");
}

ui_statics::ui_statics()
    : Dialog("statics", tr("UI.CHRONICLE"), {.width = 1080, .height = 580, .modal = false}) {
    body().row(20);
    m_summary = &addSection(body(), "about").width(420).add<Label>("summary");
    m_summary->lineSpacing(1.3f).wrap().align(Align::TopLeft).grow();
    m_recordroot = &body().add<ScrollView>("history").grow().background("board_inset").padding(6).content();
    backButton().hide();
}

void ui_statics::Play(const DataStatics& statics) {
    SetHistoryRecord(statics);
    present();
}

void ui_statics::Open(const DataStatics& statics) {
    SetHistoryRecord(statics);
    reveal();
}

// Rows are added but never removed. After a history of 5 entries, one of 3 refills the first three
// rows and hides the other two; one of 7 then shows all five again and adds two.
void ui_statics::SetHistoryRecord(const DataStatics& statics) {
    m_summary->text(summaryOf(statics));
    while (m_list.size() < statics.history.size())
        m_list.push_back(&m_recordroot->add<ui_historyrecordcell>());
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        const bool used = i < statics.history.size();
        m_list[i]->visible(used);
        // The check also guards the index, as there can be more rows than entries.
        if (used) m_list[i]->SetRecord(statics.history[i]);
    }
}

ui_win_record_cell::ui_win_record_cell() : Widget("win_record"), m_info(add<Label>("info")) {
    column().background("row").padding({18, 8});
}

void ui_win_record_cell::SetCell(const DataStatics& statics) {
    // The last line is empty when the completion time cannot be converted.
    m_info.text(strFormat("{0}\n<b>{1}</b>\n{2}", statics.storyid, shown(statics.storyname),
                          localTimeText(statics.completetime)));
}
