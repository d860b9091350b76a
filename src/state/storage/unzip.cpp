/*
 * Unpacks a zip archive into a folder, whose former contents it replaces. Every entry is first
 * read into memory and its target path checked, and only then is the old folder deleted. An
 * archive that is damaged, too large or leads outside the folder thus leaves the old contents in
 * place, and is reported as a FileError.
 */
#include <memory>
#include <vector>

#include <zip.h>

#include "base/codec.h"
#include "state/storage/data_folder.h"

namespace GameDB {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

struct Entry {
    std::string name;
    std::string bytes;
};

// Reads one entry, and takes its size off `room`.
Entry readEntry(zip_t* archive, zip_uint64_t index, std::size_t& room) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) throw FileError(zip_strerror(archive));
    // Tested before the buffer is allocated. All entries share the room: with 100 bytes, entries
    // of 60 and 50 fail at the second, which finds only 40 left.
    if (stat.size > room) throw FileError("the archive is too large");
    room -= stat.size;

    Entry entry{stat.name, std::string(stat.size, '\0')};
    const OpenEntry source(zip_fopen_index(archive, index, 0), zip_fclose);
    // A read that yields fewer bytes than announced counts as a failure too.
    if (!source || zip_fread(source.get(), entry.bytes.data(), stat.size) != std::ssize(entry.bytes)) {
        throw FileError("cannot read " + entry.name + " from the archive");
    }
    return entry;
}

Files::Path targetOf(const Entry& entry, const Files::Path& dir) {
    if (auto path = Files::resolve(dir, entry.name)) return *path;
    throw FileError("the archive's entry " + entry.name + " leads out of its folder");
}

}  // namespace

void unzip(const Files::Path& file, const Files::Path& dir) {
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) throw FileError("cannot open the archive " + file.string());

    std::vector<Entry> entries;
    std::size_t room = CompressUtil::kMaxInflatedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        entries.push_back(readEntry(archive.get(), index, room));
        // Called for its exception alone; the path is worked out again for the writing.
        targetOf(entries.back(), dir);
    }

    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const Entry& entry : entries) {
        if (entry.name.ends_with('/')) std::filesystem::create_directories(targetOf(entry, dir));
        else Files::write(targetOf(entry, dir), entry.bytes);
    }
}

}  // namespace GameDB
