// What the scenario manager and the resource pack downloader share: the lists that the story service sends
// page by page, the buttons that turn the pages, the veil that says what is going on, and downloads that show
// their progress.
#pragma once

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

/// "The network failed", and the server's words after it.
std::string networkError(const std::string& info = {});

/// A veil over a whole dialog, with a message on a board in its middle. Hidden until shown.
class SystemMessage : public engine::Widget {
public:
    static constexpr float kSeconds = 3;

    explicit SystemMessage(std::string name);

    void show(const std::string& text);
    /// Shows the text for so long, and waits.
    void showFor(const std::string& text, float seconds = kSeconds);
    void close() { hide(); }

private:
    engine::Label* m_text;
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

    bool left = false;
    bool right = false;

private:
    engine::Button* m_prev;
    engine::Label* m_count;
    engine::Button* m_next;
};

/// Marks the chosen row; the others alternate in strength.
void markRow(engine::Button& row, int idx, bool selected);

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

/// The payload of the service's answer, with the veil saying "communicating" until it comes. Without one, the
/// veil says why for a while, and waits.
std::optional<std::string> fetchPayload(SystemMessage& veil, const RuvaCmd& cmd);

/// A page of the list, with the veil up until it comes. Without one, the veil says why for a while, and
/// waits.
template <class Entry>
std::optional<ServicePage<Entry>> fetchPage(SystemMessage& veil, const RuvaCmd& cmd) {
    const std::optional<std::string> payload = fetchPayload(veil, cmd);
    if (!payload) return {};
    std::string unreadable;  // shown after the catch, which must not wait
    try {
        ServicePage<Entry> page;
        readJson(Json::parse(*payload), page);
        veil.close();
        return page;
    } catch (const JsonError& error) {
        unreadable = error.what();
    }
    veil.showFor(networkError(unreadable));
    return {};
}

/// Fetches with the progress box up, which counts the bytes against the size expected (0 when unknown).
std::optional<std::string> fetchWithProgress(const RuvaCmd& cmd, int size);
