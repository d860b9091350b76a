/*
 * Checks how files are written, found, set aside, cleaned up and read, and how the codecs treat
 * good and damaged text. File tests work in a temporary folder of their own, and failures are
 * expected as FileError or CodecError. Some state belongs to the whole process, namely the file
 * size limit, its signal and the list of files set aside, so the tests that touch it restore or
 * empty it.
 */
#include "base/files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/codec.h"
#include "base/resources.h"
#include "base/scoped.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

/// Writes as on a disk that is full after 100 bytes.
void writeToFullDisk(const fs::path& path, std::string_view bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, and
    // the tests that follow would be stuck with it.
    const rlimit small{100, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // Files::write is expected to throw, so the limit and the handler are put back by a
    // destructor.
    const Finally restore([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
    Files::write(path, bytes);
}

TEST(Files, AWriteThatFailsMidwayLeavesTheOldFileWholeAndNoLitter) {
    const TempDir dir;
    const fs::path save = dir.path() / "save_1.dat";
    Files::write(save, "old");
    EXPECT_THROW(writeToFullDisk(save, std::string(1000, 'x')), FileError);
    EXPECT_EQ(Files::read(save), "old");
    // The one entry is the save itself; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, NamesCannotLeaveTheirRoot) {
    const TempDir dir;
    // Resolved names come back as real paths, so the root is made canonical too; the temporary
    // folder may itself lie behind a link.
    const fs::path root = fs::canonical(dir.path()) / "root";
    Files::write(root / "faces/1.png", "");
    // Exists, so that it is refused for where it lies and not for being absent.
    Files::write(dir.path() / "secret", "");
    // One link leads out, one leads out to nothing, and one stays inside. Only the last may be
    // followed.
    fs::create_symlink(dir.path(), root / "out");
    fs::create_symlink(dir.path() / "missing", root / "dangling");
    fs::create_symlink("faces", root / "in");

    for (const char* name : {"", "..", "../secret", "faces/../../secret", "..\\secret", "/etc/passwd", "out",
                             "out/secret", "./out/new", "dangling"})
        EXPECT_EQ(Files::resolve(root, name), std::nullopt) << name;
    // Different spellings, a backslash and an inner link all end at the same real file.
    for (const char* name : {"faces/1.png", "./faces//1.png", "faces\\1.png", "in/1.png"})
        EXPECT_EQ(Files::resolve(root, name), root / "faces/1.png") << name;
}

TEST(Files, SettingAsideNeverOverwritesAndHidesTheFileFromListings) {
    const TempDir dir;
    // The second round finds the name ending in .damaged taken and has to move on to a number.
    for (const char* text : {"first", "second"}) {
        Files::write(dir.path() / "story_1.dat", text);
        Files::setAside(dir.path() / "story_1.dat");
    }
    EXPECT_EQ(Files::read(dir.path() / "story_1.dat.damaged"), "first");
    EXPECT_EQ(Files::read(dir.path() / "story_1.dat.damaged2"), "second");
    EXPECT_THAT(Files::list(dir.path(), "story_", ".dat"), testing::IsEmpty());
}

TEST(Files, WhatIsSetAsideIsToldOnceWithWhereItIsKept) {
    const TempDir dir;
    // The list is shared by the whole process, so whatever earlier tests set aside is taken out
    // first.
    Files::takeSetAside();
    Files::write(dir.path() / "save_1.dat", "damaged");
    Files::setAside(dir.path() / "save_1.dat");
    Files::setAside(dir.path() / "missing.dat");  // cannot be moved: told as left where it was

    const std::vector<Files::SetAside> told = Files::takeSetAside();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].file, dir.path() / "save_1.dat");
    EXPECT_EQ(told[0].kept, dir.path() / "save_1.dat.damaged");
    EXPECT_EQ(told[1].kept, std::nullopt);
    EXPECT_THAT(Files::takeSetAside(), testing::IsEmpty());
}

TEST(Files, OnlyTemporaryFilesOfEarlierRunsAreRemovedAsLeftovers) {
    const TempDir dir;
    const auto started = fs::file_time_type::clock::now();
    const auto earlier = started - std::chrono::hours(1);
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    // A leftover has a leading dot, then the file's name, a number made of digits only, and .tmp
    // at the very end. It must also be older than the start of the run. Each kept case breaks just
    // one of these rules, except the plain save at the end.
    const Case cases[] = {
        {".save_1.dat.4242.tmp", true, true},
        {"record/.1-20240102.dat.7.tmp", true, true},
        {".settings.json.4242.tmp", false, false},  // this run's own, being written
        {"save_1.dat.4242.tmp", true, false},
        {".save_1.dat.tmp", true, false},
        {".save_1.dat.12a.tmp", true, false},
        {".save_1.dat.4242.tmp.damaged", true, false},
        {"save_1.dat", true, false},
    };
    for (const Case& file : cases) {
        Files::write(dir.path() / file.name, "x");
        // Files not marked old keep the time of writing, which lies after the start of the run.
        if (file.old) fs::last_write_time(dir.path() / file.name, earlier);
    }
    EXPECT_EQ(Files::removeLeftovers(dir.path(), started), 2);
    for (const Case& file : cases) EXPECT_NE(fs::exists(dir.path() / file.name), file.removed) << file.name;
}

TEST(Files, AreReadInPiecesToTheirEnd) {
    const TempDir dir;
    const fs::path path = dir.path() / "pieces";
    std::string bytes;
    // Makes 3890 characters, so pieces of at most 1000 need several reads, the last of them short.
    for (int i = 0; i < 1000; ++i) bytes += std::to_string(i) + ",";
    Files::write(path, bytes);

    Files::Pieces pieces(path, 1000);
    std::string read;
    // An empty piece means the end, and asking again after it must give the same answer.
    for (std::string_view piece = pieces.next(); !piece.empty(); piece = pieces.next()) {
        EXPECT_LE(piece.size(), 1000u);
        read += piece;
    }
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(pieces.next().empty());
    EXPECT_THROW(Files::Pieces(dir.path() / "missing"), FileError);
    EXPECT_THROW(Files::Pieces(dir.path()), FileError);
}

TEST(Resources, AreFoundWithoutTheirExtensionAndOnlyInsideTheRoot) {
    EXPECT_TRUE(Resources::exists("database/language"));
    EXPECT_FALSE(Resources::exists("../build.ninja"));
}

TEST(Codec, ReadsWhatOthersWrote) {
    // The line break inside the Base64 text is skipped.
    EXPECT_EQ(CompressUtil::DecompressBytes(Misc::Base64Decode("eJzLSM3JyQcA\nBiwCFQ==")), "hello");
    EXPECT_EQ(Misc::Base64Encode("hello"), "aGVsbG8=");
    EXPECT_EQ(CompressUtil::Decompress(CompressUtil::Compress("")), "");
    EXPECT_EQ(MD5Helper::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Asked for 16, it gives the middle sixteen of the 32 digits, in lower case where GetMD5 uses
    // capitals.
    EXPECT_EQ(Misc::MD5Encrypt("abc", 16), "3cd24fb0d6963f7d");
}

TEST(Codec, InflatesTheStartOfAStreamCutShort) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::to_string(i) + ",";
    const std::string stream = CompressUtil::compressBytes(text);
    // Half the stream is enough for the first 100 characters. A limit beyond the text simply gives
    // all of it.
    EXPECT_EQ(CompressUtil::DecompressStart(stream.substr(0, stream.size() / 2), 100), text.substr(0, 100));
    EXPECT_EQ(CompressUtil::DecompressStart(stream, text.size() * 2), text);
    EXPECT_THROW(CompressUtil::DecompressStart("not a stream", 100), CodecError);
}

TEST(Codec, RefusesDamageAndBombs) {
    // In turn: an incomplete group of four, a character that is no digit, too much padding,
    // padding before a digit, and digits after the padding.
    for (const char* text : {"abc", "ab!d", "a===", "ab=d", "ab==abcd"})
        EXPECT_THROW(Misc::Base64Decode(text), CodecError) << text;

    // One byte more than may be inflated. Zeros compress so well that the stream itself stays
    // small.
    const std::string bomb =
        CompressUtil::compressBytes(std::string(CompressUtil::kMaxInflatedSize + 1, '\0'));
    EXPECT_THROW(CompressUtil::DecompressBytes(bomb), CodecError);
    EXPECT_THROW(CompressUtil::DecompressBytes(bomb.substr(0, 100)), CodecError);
    EXPECT_THROW(CompressUtil::DecompressBytes(""), CodecError);
}

// What the pieces of Base64 text inflate to, each piece `size` characters of the text.
std::string inflatedInPieces(std::string_view text, std::size_t size,
                             std::size_t maxSize = CompressUtil::kMaxInflatedSize) {
    // The reader cuts its pieces off this function's own view, so the caller's text is untouched.
    // Once nothing is left it returns an empty piece, which stands for the end.
    CompressUtil::Base64Inflater inflater(
        [&text, size]() {
            const std::string_view piece = text.substr(0, size);
            text.remove_prefix(piece.size());
            return piece;
        },
        maxSize);
    std::string inflated;
    for (std::string_view piece = inflater.next(); !piece.empty(); piece = inflater.next()) inflated += piece;
    return inflated;
}

// Inflated as it is read, a text gives what it gives whole, however it is cut, and is refused where it is
// refused whole: bad digits or padding, a stream cut short, digits after its end that are no Base64, a bomb.
TEST(Codec, InflatesBase64AsItIsRead) {
    // The numbers are scrambled but the same on every run, so the text compresses poorly and its
    // stream spans many pieces.
    std::string text;
    for (int i = 0; i < 50'000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
    std::string coded = Misc::Base64Encode(CompressUtil::compressBytes(text));
    // 999 characters of the text lie between two breaks, three more than a multiple of four, so
    // the breaks fall at every place within a group.
    for (std::size_t at = 1000; at < coded.size(); at += 1001) coded.insert(at, "\r\n");
    // Pieces of 1 and 3 cut through the groups of four, 4 and 4096 keep to them apart from the
    // line breaks, and the last size passes everything at once.
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{4096}, coded.size()})
        EXPECT_EQ(inflatedInPieces(coded, size), text) << size;
    EXPECT_EQ(inflatedInPieces("eJzLSM3JyQcA\nBiwCFQ==", 5), "hello");

    const std::string hello = "eJzLSM3JyQcABiwCFQ==";
    const std::string bomb = Misc::Base64Encode(
        CompressUtil::compressBytes(std::string(CompressUtil::kMaxInflatedSize + 1, '\0')));
    // The cut to 19 characters breaks the padding, while the cut to 12 leaves whole groups and
    // fails only because the compressed stream does not end.
    const std::vector<std::string> damages = {"",
                                              hello.substr(0, 19),
                                              "eJzLSM3JyQc!BiwCFQ==",
                                              "eJzLSM3JyQ=ABiwCFQ==",
                                              hello.substr(0, 12),
                                              hello + "ab=d",
                                              bomb};
    for (const std::string& damaged : damages) {
        // One more than the length hands the text over in one piece and is still above zero for
        // the empty text.
        for (const std::size_t size : {std::size_t{1}, std::size_t{7}, damaged.size() + 1}) {
            EXPECT_THROW(inflatedInPieces(damaged, size), CodecError)
                << damaged.substr(0, 30) << " by " << size;
        }
    }
    // A limit one character short of the text is already exceeded, so sound input is refused as
    // well.
    EXPECT_THROW(inflatedInPieces(coded, 4096, text.size() - 1), CodecError);
}

}  // namespace
