// Plain files in the data folder. A name never leads out of it; a write that fails throws FileError and
// leaves the old file whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace GameDB {

/// Installs the built-in scenarios and resource pack: the first time, or whenever it is forced.
void initOnce(bool bForceInit);

Files::Path GetPersistenPath();
Files::Path GetLogPath();
/// Where the editor keeps the scripts of the last scenario.
Files::Path GetLastStoryDir();
void PrepareLastStoryDir();

/// Throws FileError for a name that would leave the folder.
Files::Path pathOf(std::string_view name);

/// Nothing when there is no such file.
std::optional<std::string> readTextFile(std::string_view name);
void writeTextFile(std::string_view name, std::string_view text);
void removeFile(std::string_view name);
int fileSize(std::string_view name);  // 0 when there is no such file

/// How a file that could not be read is told in the log: {0} is its path, {1} the fault.
inline constexpr std::string_view kUnreadableFile = "load {0} err:\n{1}";

/// Hands the file's text to `read`. If that throws, the error is logged as `complaint` says and the file
/// is renamed aside. True when the file was there and was read.
bool readOrSetAside(const Files::Path& file, const std::function<void(const std::string&)>& read,
                    std::string_view complaint = kUnreadableFile);
/// What `readOrSetAside` does with a file that `read` could not make sense of.
void setAside(const Files::Path& file, std::string_view fault, std::string_view complaint = kUnreadableFile);

/// Replaces the folder `dir` by the contents of a zip archive. An archive with an entry that would land
/// outside it is refused with FileError, before anything is touched.
void unzip(const Files::Path& file, const Files::Path& dir);

}  // namespace GameDB
