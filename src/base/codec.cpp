/*
 * Wraps zlib and OpenSSL for compression, Base64 and MD5, and reports their failures as
 * CodecError. Compression and full decompression share deflated and inflated, where the window
 * argument chooses between zlib and gzip framing. Base64Inflater does the decoding and inflating
 * in steps: next() has Stream::readMore turn text into bytes when zlib has used up the last ones,
 * and zlib fills a fixed block that the caller sees as a view.
 */
#include "base/codec.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "base/scoped.h"
#include "base/strings.h"

namespace {

constexpr int kZlibWindow = 15;
// zlib takes window bits of 15 as its largest window, 32 KiB, and 16 added to them as a request
// for a gzip header and trailer instead of its own.
constexpr int kGzipWindow = kZlibWindow + 16;
constexpr int kDefaultMemoryLevel = 8;
// The Base64 form of the largest input also fits an int: 2^30 bytes become 1,431,655,768 digits,
// below the limit of 2,147,483,647.
constexpr std::size_t kMaxInputSize = 1 << 30;  // the libraries count in 32 bits
constexpr std::size_t kGuessedRatio = 8;        // of a text inflated to its compressed size

constexpr std::size_t kBlock = 64 << 10;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::size_t kGroup = 4;  // Base64 digits that make three bytes

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int checkedSize(std::string_view input) {
    if (input.size() > kMaxInputSize) throw CodecError("the data is too large");
    return static_cast<int>(input.size());
}

// The stream points into the input without copying it, so the input must outlive it. The zeroed
// allocator fields make zlib use its own defaults. Returning the struct by value works only
// because it is not initialised yet: afterwards zlib's state points back at it.
z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = bytesOf(input);
    stream.avail_in = checkedSize(input);
    return stream;
}

std::string deflated(std::string_view bytes, int window) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError("cannot start compressing");
    const Finally end([&] { deflateEnd(&stream); });

    // deflateBound gives the worst case, so a single call with Z_FINISH has room to complete, and
    // any status but Z_STREAM_END is a failure. The surplus is cut off afterwards.
    std::string result(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = writable(result);
    stream.avail_out = static_cast<uInt>(result.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CodecError("cannot compress");
    result.resize(stream.total_out);
    return result;
}

std::string inflated(std::string_view input, int window, std::size_t maxSize) {
    z_stream stream = streamOver(input);
    if (inflateInit2(&stream, window) != Z_OK) throw CodecError("cannot start inflating");
    const Finally end([&] { inflateEnd(&stream); });

    // Grown by doubling, a result of megabytes would be copied with the old one still there, at three times
    // its size; room for a generous guess costs nothing until it is written, as a large buffer is mapped.
    std::string result;
    result.reserve(std::min(maxSize, input.size() * kGuessedRatio));
    std::string block(kBlock, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = writable(block);
        stream.avail_out = static_cast<uInt>(block.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // This also ends the loop for a stream that was cut short: with no input left, inflate
        // makes no progress and returns Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError("the compressed data is damaged");
        // Checked before the block is appended, so the result never grows past maxSize, and at
        // most one block of 64 KiB is inflated in vain.
        if (stream.total_out > maxSize) throw CodecError("the compressed data inflates beyond its limit");
        result.append(block, 0, block.size() - stream.avail_out);
    }
    return result;
}

}  // namespace

namespace CompressUtil {

std::string compressBytes(std::string_view bytes) { return deflated(bytes, kZlibWindow); }
std::string Compress(std::string_view bytes) { return deflated(bytes, kGzipWindow); }

std::string DecompressBytes(std::string_view stream, std::size_t maxSize) {
    return inflated(stream, kZlibWindow, maxSize);
}

std::string DecompressStart(std::string_view input, std::size_t size) {
    z_stream stream = streamOver(input);
    if (inflateInit2(&stream, kZlibWindow) != Z_OK) throw CodecError("cannot start inflating");
    const Finally end([&] { inflateEnd(&stream); });
    // The size is capped so that it fits the 32-bit avail_out, whatever the caller asks for.
    std::string result(std::min(size, kMaxInputSize), '\0');
    stream.next_out = writable(result);
    stream.avail_out = static_cast<uInt>(result.size());
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    // Running out of input or of room is normal here, and shows as Z_OK or Z_BUF_ERROR. total_out
    // then tells how much of the buffer was filled.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        throw CodecError("the compressed data is damaged");
    result.resize(stream.total_out);
    return result;
}

std::string Decompress(std::string_view stream, std::size_t maxSize) {
    return inflated(stream, kGzipWindow, maxSize);
}

// What next() keeps between calls. Data moves from digits to bytes to block. zlib's next_in points
// into bytes, so bytes may be replaced only when zlib has read all of it or its stream has ended.
struct Base64Inflater::Stream {
    std::function<std::string_view()> more;
    std::size_t maxSize;
    z_stream zlib{};
    // Digits read but not yet decoded: the last group, which alone may be padded, waits for the end.
    std::string digits;
    std::string bytes;  // decoded, for zlib to read
    std::string block = std::string(kBlock, '\0');
    // Set when the source gives an empty piece, while ended is set when zlib reaches the end of
    // its stream. The text can go on after that, and is then still checked.
    bool textEnded = false;
    bool ended = false;

    // Decodes the digits up to `count`, a multiple of four, or all of them at the end of the text.
    void decode(std::size_t count) {
        const std::string_view group(digits.data(), count);
        // Without a '=', find gives npos, which is cut to count and makes the padding 0.
        const std::size_t equals = std::min(group.find('='), count);
        const std::size_t padding = count - equals;
        if (padding > 0 &&
            (!textEnded || padding > 2 || group.substr(equals).find_first_not_of('=') != group.npos))
            throw CodecError("the text is not Base64");
        bytes.resize(count / kGroup * 3);
        // EVP_DecodeBlock returns -1 for characters outside the alphabet, which the comparison of
        // sizes catches as well.
        if (count > 0 &&
            EVP_DecodeBlock(writable(bytes), bytesOf(group), checkedSize(group)) != std::ssize(bytes))
            throw CodecError("the text is not Base64");
        // The decoder counts padding as zero bytes. "QUJDRA==" has 8 digits and gives 6 bytes, of
        // which the last 2 are dropped to leave "ABCD".
        bytes.resize(bytes.size() - padding);
        digits.erase(0, count);
    }

    // Reads pieces of the text until some bytes are decoded, or it ends.
    void readMore() {
        bytes.clear();
        // One piece may hold only blanks or too few digits to decode, so reading goes on until
        // there are bytes or the text ends.
        while (bytes.empty() && !textEnded) {
            const std::string_view piece = more();
            textEnded = piece.empty();
            for (const char c : piece) {
                if (kBlanks.find(c) == kBlanks.npos) digits.push_back(c);
            }
            if (textEnded && digits.size() % kGroup != 0) throw CodecError("the text is not Base64");
            const std::size_t held = textEnded ? 0 : kGroup;
            // Before the end, whole groups are decoded but at least four digits stay behind: of 11
            // digits, (11 - 4) / 4 * 4 = 4 are decoded and 7 wait. At the end everything goes.
            decode(digits.size() < held ? 0 : (digits.size() - held) / kGroup * kGroup);
        }
        zlib.next_in = bytesOf(bytes);
        zlib.avail_in = static_cast<uInt>(bytes.size());
    }
};

Base64Inflater::Base64Inflater(std::function<std::string_view()> more, std::size_t maxSize)
    : m_stream(std::make_unique<Stream>(Stream{.more = std::move(more), .maxSize = maxSize})) {
    // Initialised only now that the Stream is at its final place on the heap, since zlib's state
    // keeps a pointer to its z_stream.
    if (inflateInit2(&m_stream->zlib, kZlibWindow) != Z_OK) throw CodecError("cannot start inflating");
}

// Runs only for an object whose constructor succeeded, so there is an initialised zlib state to
// free.
Base64Inflater::~Base64Inflater() { inflateEnd(&m_stream->zlib); }

std::string_view Base64Inflater::next() {
    Stream& stream = *m_stream;
    while (!stream.ended) {
        if (stream.zlib.avail_in == 0) stream.readMore();
        stream.zlib.next_out = writable(stream.block);
        stream.zlib.avail_out = static_cast<uInt>(stream.block.size());
        const int status = inflate(&stream.zlib, Z_NO_FLUSH);
        stream.ended = status == Z_STREAM_END;
        while (stream.ended && !stream.textEnded) stream.readMore();  // the rest must be Base64 too
        // Short of input, it waits for the next piece of the text; at the end of it, the stream was cut.
        const bool starved = status == Z_BUF_ERROR && !stream.textEnded;
        if (status != Z_OK && !stream.ended && !starved) throw CodecError("the compressed data is damaged");
        if (stream.zlib.total_out > stream.maxSize)
            throw CodecError("the compressed data inflates beyond its limit");
        const std::size_t inflated = stream.block.size() - stream.zlib.avail_out;
        // The last bytes can arrive together with the end of the stream. They are returned first,
        // and the following call skips the loop and gives the empty piece.
        if (inflated > 0) return {stream.block.data(), inflated};
    }
    return {};
}

}  // namespace CompressUtil

namespace Misc {

std::string Base64Encode(std::string_view bytes) {
    // Every three bytes or part of them become four digits, and EVP_EncodeBlock adds a terminating
    // zero. For 5 bytes that is 7 / 3 * 4 + 1 = 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), bytesOf(bytes), checkedSize(bytes)));
    return text;
}

std::string Base64Decode(std::string_view text) {
    // A text of megabytes is copied only when it has blanks to leave out.
    std::string spaced;
    if (text.find_first_of(kBlanks) != text.npos) {
        spaced = text;
        std::erase_if(spaced, [&](char c) { return kBlanks.find(c) != kBlanks.npos; });
    }
    const std::string_view digits = spaced.empty() ? text : spaced;
    if (digits.empty()) return {};

    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding is counted from the first '=' to the end. At most two characters that begin and end
    // with '=' can hold nothing else, while "AB=C" also counts 2 but fails on its last character.
    const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.ends_with('='));
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellPadded ||
        EVP_DecodeBlock(writable(bytes), bytesOf(digits), checkedSize(digits)) != std::ssize(bytes))
        throw CodecError("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string MD5Encrypt(std::string_view text, int bit) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw CodecError("MD5 is not available");
    std::string digits = fmt::format("{:02x}", fmt::join(digest, ""));
    if (bit == 32) return digits;
    return bit == 16 ? digits.substr(8, 16) : "";
}

}  // namespace Misc

std::string MD5Helper::GetMD5(std::string_view bytes) {
    return Strings::toUpper(Misc::MD5Encrypt(bytes, 32));
}
