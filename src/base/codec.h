// Compression, Base64 and digests. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// Input that is not what it claims to be, or that is too large.
struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace CompressUtil {

inline constexpr std::size_t kMaxInflatedSize = 128 << 20;

// A zlib stream (RFC 1950).
std::string compressBytes(std::string_view bytes);
std::string DecompressBytes(std::string_view stream, std::size_t maxSize = kMaxInflatedSize);
/// The first bytes that a zlib stream inflates to, at most `size`, from a stream that may be cut short after
/// them: for what a long text says at its start.
std::string DecompressStart(std::string_view stream, std::size_t size);

/// A zlib stream written as Base64 text, inflated a piece at a time as the text is read: for a text of
/// megabytes, which is then held whole in none of its forms.
class Base64Inflater {
public:
    /// `more` gives the next piece of the text, empty at its end. Blanks and line breaks are skipped.
    explicit Base64Inflater(std::function<std::string_view()> more, std::size_t maxSize = kMaxInflatedSize);
    ~Base64Inflater();
    /// The next piece of what it inflates to, good until the next call, and empty at the end. Throws
    /// CodecError where `DecompressBytes(Misc::Base64Decode(text))` would.
    std::string_view next();

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

// A gzip stream (RFC 1952).
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view stream, std::size_t maxSize = kMaxInflatedSize);

}  // namespace CompressUtil

namespace Misc {

std::string Base64Encode(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::string Base64Decode(std::string_view text);

/// Lower-case MD5 digits: all for `bit` 32, the middle 16 for `bit` 16, otherwise none.
std::string MD5Encrypt(std::string_view text, int bit);

}  // namespace Misc

namespace MD5Helper {

/// The MD5 digest as 32 upper-case digits.
std::string GetMD5(std::string_view bytes);

}  // namespace MD5Helper
