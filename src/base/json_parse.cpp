// The one file that includes the JSON library's large header: its parser's events build a `Json` tree.
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/numeric.h"

namespace {

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json finish() { return std::move(m_root); }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(saturate<std::int64_t>(number)); }
    bool number_float(double number, const std::string&) override { return add(number); }
    // The lexer keeps its buffer, grown to the longest text so far, for the next: a text is copied out at its
    // own size, where a buffer taken over would hold up to twice that, grown by doubling.
    bool string(std::string& text) override { return add(std::string(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Json::Object{}); }
    bool start_array(std::size_t) override { return open(Json::Array{}); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        m_key = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        constexpr std::size_t kLongestMessage = 300;  // the library quotes the offending token, however long
        throw JsonError(std::string(error.what()).substr(0, kLongestMessage));
    }

private:
    Json& place(Json&& value) {
        if (m_open.empty()) return m_root = std::move(value);
        Json& parent = *m_open.back();
        return parent.isArray() ? parent.items().emplace_back(std::move(value))
                                : parent.set(m_key, std::move(value));
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    bool open(Json container) {
        if (m_open.size() >= Json::kMaxDepth) throw JsonError("the document is nested too deeply");
        m_open.push_back(&place(std::move(container)));
        return true;
    }

    // A list or an object grows by doubling as it is read: the room beyond its entries goes once it is
    // closed, which takes a quarter and more off the tree of a scenario or a save.
    bool close() {
        Json& closed = *m_open.back();
        if (closed.isArray()) closed.items().shrink_to_fit();
        else closed.members().shrinkToFit();
        m_open.pop_back();
        return true;
    }

    Json m_root;
    std::vector<Json*> m_open;  // only the innermost grows, so the pointers stay good
    std::string m_key;
};

// Reads up to one member of the outermost object and stops there.
class MemberFinder final : public nlohmann::json::json_sax_t {
public:
    explicit MemberFinder(std::string_view key) : m_key(key) {}

    std::optional<Json> found;

    bool null() override { return take(nullptr); }
    bool boolean(bool flag) override { return take(flag); }
    bool number_integer(std::int64_t number) override { return take(number); }
    bool number_unsigned(std::uint64_t number) override { return take(saturate<std::int64_t>(number)); }
    bool number_float(double number, const std::string&) override { return take(number); }
    bool string(std::string& text) override { return take(text); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        m_wanted = m_depth == 1 && name == m_key;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    bool take(Json value) {
        if (!m_wanted || m_depth != 1) return true;
        found = std::move(value);
        return false;
    }

    bool open() {
        if (m_wanted && m_depth == 1) return false;  // no scalar
        return ++m_depth <= Json::kMaxDepth;
    }

    bool close() {
        --m_depth;
        return true;
    }

    std::string_view m_key;
    int m_depth = 0;
    bool m_wanted = false;
};

// The characters of a text that comes in pieces, as the parser reads them: one at a time, from the start.
class PieceIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    PieceIterator() = default;  // the end
    explicit PieceIterator(const std::function<std::string_view()>& more) : m_more(&more) {}

    const char& operator*() const { return m_piece[m_at]; }
    PieceIterator& operator++() {
        ++m_at;
        return *this;
    }
    // Only the end is ever compared with, by a parser that has read every character before.
    bool operator==(const PieceIterator& other) const { return ended() == other.ended(); }

private:
    bool ended() const {
        while (m_more && m_at == m_piece.size()) {
            m_piece = (*m_more)();
            m_at = 0;
            if (m_piece.empty()) m_more = nullptr;
        }
        return !m_more;
    }

    mutable const std::function<std::string_view()>* m_more = nullptr;
    mutable std::string_view m_piece;
    mutable std::size_t m_at = 0;
};

}  // namespace

std::optional<Json> Json::leadingMember(std::string_view text, std::string_view key) {
    MemberFinder finder(key);
    nlohmann::json::sax_parse(text, &finder, nlohmann::json::input_format_t::json, /*strict=*/false,
                              /*ignore_comments=*/true);
    return std::move(finder.found);
}

Json Json::parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.finish();
}

Json Json::parsePieces(const std::function<std::string_view()>& more) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(PieceIterator(more), PieceIterator(), &builder,
                              nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/true);
    return builder.finish();
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
