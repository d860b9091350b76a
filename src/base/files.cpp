/*
 * Confines outside names to a root folder, reads files whole or in pieces, and replaces them
 * through a temporary file. write() fills a temporary file beside the target, syncs it and renames
 * it into place; isTemporary() knows the same name form, which lets removeLeftovers() find what an
 * interrupted write left. setAside() renames a damaged file and records the outcome in one
 * mutex-guarded list, which takeSetAside() empties.
 */
#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <regex>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "base/format.h"
#include "base/lists.h"
#include "base/scoped.h"
#include "base/strings.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

// Reads errno, so it has to be called right after the failed call. The message is complete before
// the throw unwinds write(), whose close and unlink could change errno.
[[noreturn]] void failToWrite(const Path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(strFormat("cannot write {0}: {1}", path.string(), reason));
}

// One call may take only part of the bytes: if 6 of 10 are written, the next round offers the
// other 4. An interrupted call (EINTR) is simply tried again.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Makes a rename durable. Some file systems cannot, and the file is whole either way.
void syncFolder(const Path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

struct SetAsideList {
    std::mutex mutex;
    std::vector<SetAside> files;
};

SetAsideList& setAsideList() {
    static SetAsideList list;
    return list;
}

const fs::file_time_type g_started = fs::file_time_type::clock::now();

/// ".NAME.<thread>.tmp", as `write` names them.
Path temporaryOf(const Path& path) { return strFormat(".{0}.{1}.tmp", path.filename().string(), ::gettid()); }

// Has to stay in step with temporaryOf(): ".save.json.4711.tmp" matches, "save.tmp" does not.
bool isTemporary(const std::string& name) {
    static const std::regex kForm(R"(\..+\.[0-9]+\.tmp)");
    return std::regex_match(name, kForm);
}

bool isInside(const Path& path, const Path& root) {
    const Path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::optional<Path> resolve(const Path& root, std::string_view name) {
    if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
    // Backslashes become separators first, or "a\..\b" would count as a single step and hide its
    // "..".
    const Path relative = Strings::replaceAll(name, "\\", "/");
    if (relative.is_absolute() || contains(relative, Path(".."))) return std::nullopt;

    std::error_code error;
    const Path realRoot = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) return std::nullopt;

    Path path = realRoot;
    // A link may sit anywhere along the name, so every step is looked at. A step that does not
    // exist is no link and is just appended, which lets the name of a new file through.
    for (const Path& step : relative.lexically_normal()) {
        path /= step;
        if (!fs::is_symlink(path, error)) continue;
        path = fs::canonical(path, error);  // fails for a dangling link, which could point anywhere
        if (error || !isInside(path, realRoot)) return std::nullopt;
    }
    return path;
}

bool isFile(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> read(const Path& path, std::size_t maxSize) {
    if (!isFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) throw FileError("cannot open " + path.string());
    if (static_cast<std::size_t>(size) > maxSize) throw FileError(path.string() + " is too large");

    std::string bytes(size, '\0');
    // A file that shrank after its size was taken yields too few bytes, which fails the stream and
    // throws.
    if (!file.seekg(0).read(bytes.data(), size)) throw FileError("cannot read " + path.string());
    return bytes;
}

Pieces::Pieces(const Path& path, std::size_t pieceSize)
    : m_path(path), m_file(path, std::ios::binary), m_piece(pieceSize, '\0') {
    if (!isFile(path) || !m_file) throw FileError("cannot open " + path.string());
}

// The view points into m_piece, so it holds only until the next call. A short read at the end sets
// eof and fail but not bad, and the call after it returns an empty view.
std::string_view Pieces::next() {
    m_file.read(m_piece.data(), static_cast<std::streamsize>(m_piece.size()));
    if (m_file.bad()) throw FileError("cannot read " + m_path.string());
    const auto size = static_cast<std::size_t>(m_file.gcount());
    m_read += size;
    if (m_read > kMaxFileSize) throw FileError(m_path.string() + " is too large");
    return {m_piece.data(), size};
}

void write(const Path& path, std::string_view bytes) {
    // Made absolute because a bare "a.txt" has no parent path. The temporary file goes here too,
    // since a rename cannot cross file systems.
    const Path folder = fs::absolute(path).parent_path();
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);

    // Named by thread, so that two writers of one file cannot mix their bytes.
    const Path temporary = folder / temporaryOf(path);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) failToWrite(path);
    const Finally tidy([&] {
        ::close(descriptor);
        ::unlink(temporary.c_str());
    });

    // Synced before the rename: the other way round, a power cut could leave the new name on a
    // file whose bytes never reached the disk.
    if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0) failToWrite(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) failToWrite(path);
    syncFolder(folder);
}

std::optional<Path> setAside(const Path& path) {
    std::error_code error;
    Path target = path.string() + ".damaged";
    // Tries "x.damaged", "x.damaged2", "x.damaged3" and so on, because a rename would replace an
    // earlier damaged copy.
    for (int n = 2; fs::exists(target, error); ++n) target = strFormat("{0}.damaged{1}", path.string(), n);
    fs::rename(path, target, error);
    std::optional<Path> kept;
    if (!error) kept = target;
    // Recorded even when the rename failed, with kept left empty.
    const std::scoped_lock lock(setAsideList().mutex);
    setAsideList().files.push_back({.file = path, .kept = kept});
    return kept;
}

std::vector<SetAside> takeSetAside() {
    const std::scoped_lock lock(setAsideList().mutex);
    return std::exchange(setAsideList().files, {});
}

int removeLeftovers(const Path& folder, fs::file_time_type before) {
    int removed = 0;
    std::error_code error;
    // Symbolic links are not followed, so that nothing outside the folder is touched.
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file(error) || entry->is_symlink(error)) continue;
        if (!isTemporary(entry->path().filename().string())) continue;
        // When last_write_time fails it returns the earliest possible time, which would pass as
        // old, so error is tested after it.
        if (entry->last_write_time(error) >= before || error) continue;
        if (fs::remove(entry->path(), error)) ++removed;
    }
    return removed;
}

fs::file_time_type startTime() { return g_started; }

std::vector<Path> list(const Path& folder, std::string_view prefix, std::string_view suffix) {
    std::vector<Path> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        // Also leaves out the temporary files of write(), whose names start with a dot.
        const bool hidden = name.starts_with('.');
        if (!hidden && name.starts_with(prefix) && name.ends_with(suffix) && isFile(entry.path()))
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Files
