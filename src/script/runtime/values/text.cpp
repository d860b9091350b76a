#include "script/runtime/values/text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "base/unicode.h"
#include "script/runtime/values/host_error.h"

namespace script {
namespace {

constexpr std::size_t kFirstBucketCount = 1024;

std::size_t bytesFor(std::size_t capacity) { return sizeof(TextBuffer) + capacity * sizeof(char16_t); }

/// The heap hands out blocks in steps: a buffer takes the room up to the end of its block, free of charge, so
/// that a short text joined to another often has room for it behind.
constexpr std::size_t kBlockStep = 16;

std::size_t filledCapacity(std::size_t capacity) {
    const std::size_t block = (bytesFor(capacity) + kBlockStep - 1) / kBlockStep * kBlockStep;
    return (block - sizeof(TextBuffer)) / sizeof(char16_t);
}

}  // namespace

/// Holds no references: a name leaves the table with its last user. It has neither constructor nor destructor
/// to run, so names may be static anywhere.
class NameTable {
public:
    static Ref<TextBuffer> intern(std::u16string_view text) {
        const auto hash = static_cast<std::uint32_t>(std::hash<std::u16string_view>{}(text));
        if (m_count >= m_bucketCount) grow();
        for (TextBuffer* name = bucketOf(hash); name; name = name->m_nextInterned) {
            if (name->m_hash == hash && name->view() == text) return name;
        }
        Ref<TextBuffer> name = TextBuffer::create(text, text.size());
        name->m_hash = hash;
        name->m_interned = true;
        insert(*name);
        ++m_count;
        return name;
    }

    static void remove(TextBuffer& name) {
        TextBuffer** link = &bucketOf(name.m_hash);
        while (*link != &name) link = &(*link)->m_nextInterned;
        *link = name.m_nextInterned;
        --m_count;
    }

private:
    static TextBuffer*& bucketOf(std::uint32_t hash) { return m_buckets[hash & (m_bucketCount - 1)]; }
    static void insert(TextBuffer& name) {
        name.m_nextInterned = std::exchange(bucketOf(name.m_hash), &name);
    }

    static void grow() {
        const std::size_t newCount = std::max(2 * m_bucketCount, kFirstBucketCount);
        const std::unique_ptr<TextBuffer*[]> old(
            std::exchange(m_buckets, std::make_unique<TextBuffer*[]>(newCount).release()));
        const std::size_t oldCount = std::exchange(m_bucketCount, newCount);
        for (std::size_t i = 0; i < oldCount; ++i) {
            while (old[i]) insert(*std::exchange(old[i], old[i]->m_nextInterned));
        }
    }

    static constinit inline TextBuffer** m_buckets = nullptr;
    static constinit inline std::size_t m_bucketCount = 0;
    static constinit inline std::size_t m_count = 0;
};

void failTextTooLong() { throw HostError("The text is too long."); }

Ref<TextBuffer> TextBuffer::create(std::u16string_view text, std::size_t capacity) {
    checkTextLength(text.size());
    capacity = filledCapacity(capacity);
    auto* buffer =
        ::new (heap::allocate(bytesFor(capacity))) TextBuffer(static_cast<std::uint32_t>(capacity));
    buffer->append(text);
    return Ref<TextBuffer>::adopt(buffer);
}

TextBuffer::~TextBuffer() {
    if (m_interned) NameTable::remove(*this);
}

void TextBuffer::operator delete(TextBuffer* buffer, std::destroying_delete_t) {
    const std::size_t bytes = bytesFor(buffer->m_capacity);
    buffer->~TextBuffer();
    heap::deallocate(buffer, bytes);
}

void TextBuffer::append(std::u16string_view text) {
    // A plain copy of the code units: a copy by elements is not made into one here.
    if (!text.empty())
        std::memcpy(reinterpret_cast<char16_t*>(this + 1) + m_used, text.data(),
                    text.size() * sizeof(char16_t));
    m_used += static_cast<std::uint32_t>(text.size());
}

Name::Name(std::u16string_view text) : m_buffer(NameTable::intern(text)) {}

Name::Name(std::string_view utf8) : Name(Unicode::toUtf16(utf8)) {}

Name::Name(TextBuffer& buffer, std::size_t length)
    : m_buffer(buffer.m_interned ? &buffer : NameTable::intern({buffer.data(), length})) {}

std::string Name::utf8() const { return Unicode::toUtf8(text()); }

}  // namespace script
