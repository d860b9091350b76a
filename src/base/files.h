// Whole files, handled so that outside names stay in their folder and a player's file is never half written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

using Path = std::filesystem::path;

inline constexpr std::size_t kMaxFileSize = 256 << 20;

/// The one way to turn a name from outside into a path. Nothing when the name is absolute, has a ".." step or
/// leads out of `root` through a symbolic link. The file need not exist.
std::optional<Path> resolve(const Path& root, std::string_view name);

bool isFile(const Path& path);

/// Nothing when there is no such file. Throws FileError when there is one that cannot be read.
std::optional<std::string> read(const Path& path, std::size_t maxSize = kMaxFileSize);

/// A file read a piece at a time, for one of megabytes that is used as it is read rather than held whole.
class Pieces {
public:
    /// Throws FileError when there is no such file, or it cannot be opened.
    explicit Pieces(const Path& path, std::size_t pieceSize = 64 << 10);
    /// The next piece, empty at the end. Throws FileError when the file cannot be read, or grows beyond
    /// `kMaxFileSize`.
    std::string_view next();

private:
    Path m_path;
    std::ifstream m_file;
    std::string m_piece;
    std::size_t m_read = 0;
};

/// The one way to write a file: all of it reaches the disk, or the old file stays and FileError is thrown.
/// Missing folders are made.
void write(const Path& path, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged" (numbered if that is taken), where no reader looks for it.
/// Returns the new path, or nothing when it could not be renamed.
std::optional<Path> setAside(const Path& path);

/// A damaged file that `setAside` met, and where it is kept now.
struct SetAside {
    Path file;
    std::optional<Path> kept;  // nothing when it could not be renamed and stays where it was
};
/// The files set aside since the last call, oldest first, so that the player can be told of each once.
std::vector<SetAside> takeSetAside();

/// Removes what interrupted writes left in `folder` and below it: files named as `write` names its
/// temporary files, last changed before `before`. Returns how many went.
int removeLeftovers(const Path& folder, std::filesystem::file_time_type before);
/// When this program began, for `removeLeftovers`: anything older is no write of its own.
std::filesystem::file_time_type startTime();

/// The files directly in `folder` whose names start and end so, sorted by name.
std::vector<Path> list(const Path& folder, std::string_view prefix = {}, std::string_view suffix = {});

}  // namespace Files
