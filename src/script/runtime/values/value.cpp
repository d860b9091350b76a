#include "script/runtime/values/value.h"

#include "base/unicode.h"

namespace script {
namespace {

/// A text that has grown this long by joining is likely to grow again, and gets room to.
constexpr std::size_t kGrowingText = 32;

}  // namespace

Value::Value(std::u16string_view text) : Value(TextBuffer::create(text, text.size()), text.size()) {}

Value::Value(std::string_view utf8) : Value(Unicode::toUtf16(utf8)) {}

Value Value::followedBy(std::u16string_view tail) const {
    const std::size_t total = length() + tail.size();
    checkTextLength(total);
    const bool fitsBehind = length() == buffer().view().size() && tail.size() <= buffer().room();
    Ref<TextBuffer> joined =
        fitsBehind ? &buffer() : TextBuffer::create(text(), total < kGrowingText ? total : total + total / 2);
    joined->append(tail);
    return {std::move(joined), total};
}

}  // namespace script
