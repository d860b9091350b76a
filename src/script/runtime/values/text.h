// The storage of script texts, and the interned names of members and variables.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "script/runtime/values/heap.h"

namespace script {

/// With the usual heap limit, some sixteen million code units.
inline constexpr std::size_t kHeapBytesPerCodeUnit = 32;

[[noreturn]] void failTextTooLong();

/// Fails with a HostError if a text of this length would be beyond reason.
inline void checkTextLength(std::size_t length) {
    if (length > heap::limit() / kHeapBytesPerCodeUnit) [[unlikely]]
        failTextTooLong();
}

/// UTF-16 code units that are only ever added to. A text is a buffer and a length, so `s += x` can write
/// behind `s` in the same buffer without disturbing anyone who holds the shorter text.
class TextBuffer final : public Cell {
public:
    static Ref<TextBuffer> create(std::u16string_view text, std::size_t capacity);
    ~TextBuffer() override;
    static void operator delete(TextBuffer* buffer, std::destroying_delete_t);

    const char16_t* data() const { return reinterpret_cast<const char16_t*>(this + 1); }
    std::u16string_view view() const { return {data(), m_used}; }
    /// A name's buffer has none: its text is what the name is.
    std::size_t room() const { return m_interned ? 0 : m_capacity - m_used; }
    void append(std::u16string_view text);

private:
    friend class Name;
    friend class NameTable;

    explicit TextBuffer(std::uint32_t capacity) : m_capacity(capacity) {}

    std::uint32_t m_capacity;
    std::uint32_t m_used = 0;
    std::uint32_t m_hash = 0;
    bool m_interned = false;
    TextBuffer* m_nextInterned = nullptr;
};

/// Equal names share one buffer, so comparing two is comparing pointers.
class Name {
public:
    Name() = default;
    Name(std::u16string_view text);
    Name(const std::u16string& text) : Name(std::u16string_view(text)) {}
    Name(std::string_view utf8);
    Name(const std::string& utf8) : Name(std::string_view(utf8)) {}
    Name(const char* utf8) : Name(std::string_view(utf8)) {}
    /// The first `length` code units of a buffer; free of charge if they are a name already.
    Name(TextBuffer& buffer, std::size_t length);

    std::u16string_view text() const { return m_buffer->view(); }
    std::string utf8() const;
    std::uint32_t hash() const { return m_buffer->m_hash; }
    TextBuffer* buffer() const { return m_buffer.get(); }

    explicit operator bool() const { return static_cast<bool>(m_buffer); }
    bool operator==(const Name&) const = default;

private:
    Ref<TextBuffer> m_buffer;
};

inline const Name KEY_PROTOTYPE = "prototype";
// The names mirror the keys, underscores and all.
inline const Name KEY___PROTO__ = "__proto__";  // NOLINT(bugprone-reserved-identifier)
inline const Name KEY___ARGS__ = "__args__";    // NOLINT(bugprone-reserved-identifier)
inline const Name KEY_LENGTH = "length";

}  // namespace script
