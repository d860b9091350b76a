// What the scenario manager and the resource pack dialogs share: the lists that the story service sends
// page by page, the buttons that turn the pages, the pooled rows that show a list, the veil that says what is
// going on, and downloads that show their progress.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/json_fields.h"
#include "engine/widgets/widget.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class RuvaCmd;

/// The name by which the story service knows the game.
inline constexpr char kServiceApp[] = "meridox2";

struct RspCommonJson;

/// "The network failed", and the server's words after it.
std::string networkError(const std::string& info = {});
/// "The network failed", and the words of a reply that refused: the server's own, or, for the reply that
/// stands for none, the same in the player's language.
std::string networkError(const RspCommonJson& refusal);
/// What the player is told after `store` has kept a download: that it is installed; or, when it throws (what
/// came is damaged or not what was asked for, or the disk refused it), only that the network failed, with the
/// reason in the log.
std::string outcomeOfStoring(const std::function<void()>& store);

/// A veil over a whole dialog, with a message on a board in its middle. Hidden until shown.
class SystemMessage : public engine::Widget {
public:
    static constexpr float kSeconds = 3;

    explicit SystemMessage(std::string name);

    void show(const std::string& text);
    /// Shows the text for so long, and waits.
    void showFor(const std::string& text, float seconds = kSeconds);
    /// Shows the text, with a button that gives up, while `work` runs; waits. False when the player gave up
    /// and the work was cancelled. The veil stays up either way.
    bool showWhile(const std::string& text, std::function<void()> work);
    void close() { hide(); }

private:
    engine::Label* m_text;
    engine::Button* m_cancel;
    bool m_givenUp = false;
};

/// The buttons that turn the pages of a list, and the count between them. A click only sets `left` or
/// `right`, for the dialog's loop to take up.
class PageButtons {
public:
    /// Adds them to the footer, with the count at "0/0".
    explicit PageButtons(engine::Widget& footer);

    void showCount(int current, int pages) const;
    /// Enables the buttons that lead to another page.
    void enable(int current, int pages) const;
    /// The page that a click asks for, when there is one that way, and takes the click up. Of two clicks,
    /// Previous is taken up first.
    std::optional<int> turn(int current, int pages);

    bool left = false;
    bool right = false;

private:
    engine::Button* m_prev;
    engine::Label* m_count;
    engine::Button* m_next;
};

/// Marks the chosen row; the others alternate in strength.
void markRow(engine::Button& row, int idx, bool selected);

/// Marks the row at `chosen` (none when it is outside), and the others as not chosen.
template <class Row>
void markRows(const std::vector<Row*>& rows, int chosen) {
    for (int idx = 0; idx < std::ssize(rows); ++idx) markRow(*rows[idx], idx, idx == chosen);
}

/// Shows `count` rows of a list in `parent`: the pool grows by rows named `prefix` and their index, each of
/// which calls `clicked` with its index, and the rows beyond the count are hidden. `fill` sets up each row
/// shown, with its index.
template <class Row, class Fill>
void showRows(std::vector<Row*>& rows, engine::Widget& parent, std::string_view prefix, int count,
              const std::function<void(int)>& clicked, const Fill& fill) {
    while (std::ssize(rows) < count) {
        const int idx = static_cast<int>(rows.size());
        rows.push_back(&parent.add<Row>(std::string(prefix) + std::to_string(idx)));
        rows.back()->onClick([clicked, idx] { clicked(idx); });
    }
    for (int idx = 0; idx < std::ssize(rows); ++idx) {
        const bool shown = idx < count;
        rows[idx]->visible(shown);
        if (shown) fill(*rows[idx], idx);
    }
}

/// One page of a list, as the story service sends it.
template <class Entry>
struct ServicePage {
    int cur_page = 0;
    int pages = 0;
    std::vector<Entry> list;

    void fields(JsonFields& field) {
        field("cur_page", cur_page);
        field("pages", pages);
        field("list", list);
    }
};

/// The request for one page of the list that `cmd` names.
RuvaCmd pageRequest(std::string_view cmd, int page, int pageSize, int topmode);

/// A page of a list holds a few rows, so a reply much larger than any page is refused before it is read.
inline constexpr std::size_t kLargestPageReply = 1 << 20;

/// How a dialog speaks of the replies to its list.
struct ListManner {
    bool logsEveryReply;  ///< else only a refusal is logged, as "rsp:" and the reply
    bool showsWhy;        ///< a reply that does not read is told with its reason after "the network failed"
};
/// The scenario list tells the player why a reply did not read; the pack list logs every reply it gets, and
/// tells only that the network failed.
inline constexpr ListManner kScenarioList{.logsEveryReply = false, .showsWhy = true};
inline constexpr ListManner kPackList{.logsEveryReply = true, .showsWhy = false};

/// The payload of the service's answer, with the veil saying "communicating" until it comes, or until the
/// player gives up. Without one, the veil says for a while that the network failed, with the words of a
/// refusal or the reason why the reply does not read, and waits. A reply larger than `largest` is not read.
std::optional<std::string> fetchPayload(SystemMessage& veil, const RuvaCmd& cmd, std::size_t largest,
                                        ListManner manner);

/// Logs why a list reply could not be read, and says for a while that the network failed (and why, in a
/// dialog that shows it), and waits.
void tellUnreadableList(SystemMessage& veil, ListManner manner, const std::string& why);

/// Logs the entries of a page beyond the `pageSize` asked for, which are dropped.
void logDroppedEntries(std::size_t received, int pageSize);

/// A page of the list, with the veil up until it comes, of at most `pageSize` entries. Without one, the veil
/// says why for a while, and waits.
template <class Entry>
std::optional<ServicePage<Entry>> fetchPage(SystemMessage& veil, const RuvaCmd& cmd, int pageSize,
                                            ListManner manner) {
    const std::optional<std::string> payload = fetchPayload(veil, cmd, kLargestPageReply, manner);
    if (!payload) return {};
    std::string unreadable;  // shown after the catch, which must not wait
    try {
        ServicePage<Entry> page;
        readJson(Json::parse(*payload), page);
        if (std::ssize(page.list) > pageSize) {
            logDroppedEntries(page.list.size(), pageSize);
            page.list.resize(std::max(pageSize, 0));
        }
        veil.close();
        return page;
    } catch (const JsonError& error) {
        unreadable = error.what();
    }
    tellUnreadableList(veil, manner, unreadable);
    return {};
}

struct Download {
    std::optional<std::string> text;  // nothing when the network failed or the player gave up
    bool givenUp = false;
};
/// The payload of a download's reply. Without one, the veil says for a while that the network failed, with
/// the words of a refusal after it, and waits; a reply that is missing or no envelope is logged.
std::optional<std::string> downloadedPayload(SystemMessage& veil, const std::optional<std::string>& text);

/// Fetches with the progress box up, which counts the bytes against the size expected (0 when unknown),
/// until the reply comes or the player gives up.
Download fetchWithProgress(const RuvaCmd& cmd, int size);
