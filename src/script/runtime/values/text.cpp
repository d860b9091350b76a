#include "script/runtime/values/text.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "base/unicode.h"
#include "script/runtime/values/host_error.h"

namespace script {
namespace {

// With the usual heap limit, some sixteen million code units.
constexpr std::size_t kHeapBytesPerCodeUnit = 32;
constexpr std::size_t kFirstBucketCount = 1024;

std::size_t bytesFor(std::size_t capacity) { return sizeof(TextBuffer) + capacity * sizeof(char16_t); }

}  // namespace

// Holds no references: a name leaves the table with its last user. It has neither constructor nor destructor to
// run, so names may be static anywhere.
class NameTable {
public:
    static Ref<TextBuffer> intern(std::u16string_view text) {
        const auto hash = static_cast<std::uint32_t>(std::hash<std::u16string_view>{}(text));
        if (count_ >= bucketCount_) grow();
        for (TextBuffer* name = bucketOf(hash); name; name = name->nextInterned_) {
            if (name->hash_ == hash && name->view() == text) return name;
        }
        Ref<TextBuffer> name = TextBuffer::create(text, text.size());
        name->hash_ = hash;
        name->interned_ = true;
        insert(*name);
        ++count_;
        return name;
    }

    static void remove(TextBuffer& name) {
        TextBuffer** link = &bucketOf(name.hash_);
        while (*link != &name) link = &(*link)->nextInterned_;
        *link = name.nextInterned_;
        --count_;
    }

private:
    static TextBuffer*& bucketOf(std::uint32_t hash) { return buckets_[hash & (bucketCount_ - 1)]; }
    static void insert(TextBuffer& name) { name.nextInterned_ = std::exchange(bucketOf(name.hash_), &name); }

    static void grow() {
        const std::size_t newCount = std::max(2 * bucketCount_, kFirstBucketCount);
        const std::unique_ptr<TextBuffer*[]> old(
            std::exchange(buckets_, std::make_unique<TextBuffer*[]>(newCount).release()));
        const std::size_t oldCount = std::exchange(bucketCount_, newCount);
        for (std::size_t i = 0; i < oldCount; ++i) {
            while (old[i]) insert(*std::exchange(old[i], old[i]->nextInterned_));
        }
    }

    static constinit inline TextBuffer** buckets_ = nullptr;
    static constinit inline std::size_t bucketCount_ = 0;
    static constinit inline std::size_t count_ = 0;
};

void checkTextLength(std::size_t length) {
    if (length > heap::limit() / kHeapBytesPerCodeUnit) throw HostError("The text is too long.");
}

Ref<TextBuffer> TextBuffer::create(std::u16string_view text, std::size_t capacity) {
    checkTextLength(text.size());
    auto* buffer = ::new (heap::allocate(bytesFor(capacity))) TextBuffer(static_cast<std::uint32_t>(capacity));
    buffer->append(text);
    return Ref<TextBuffer>::adopt(buffer);
}

TextBuffer::~TextBuffer() {
    if (interned_) NameTable::remove(*this);
}

void TextBuffer::operator delete(TextBuffer* buffer, std::destroying_delete_t) {
    const std::size_t bytes = bytesFor(buffer->capacity_);
    buffer->~TextBuffer();
    heap::deallocate(buffer, bytes);
}

void TextBuffer::append(std::u16string_view text) {
    std::ranges::copy(text, reinterpret_cast<char16_t*>(this + 1) + used_);
    used_ += static_cast<std::uint32_t>(text.size());
}

Name::Name(std::u16string_view text) : buffer_(NameTable::intern(text)) {}

Name::Name(std::string_view utf8) : Name(toUtf16(utf8)) {}

Name::Name(TextBuffer& buffer, std::size_t length)
    : buffer_(buffer.interned_ ? &buffer : NameTable::intern({buffer.data(), length})) {}

std::string Name::utf8() const { return toUtf8(text()); }

}  // namespace script
