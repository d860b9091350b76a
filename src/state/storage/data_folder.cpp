/*
 * Gives the rest of the storage code its paths and its plain reads, writes and deletions, and
 * prepares the folder at the start. Functions that take a name go through pathOf, which confines
 * it to the folder; those that take a path use it as given. Damaged files are moved aside rather
 * than deleted.
 */
#include "state/storage/data_folder.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "state/storage/side_files.h"
#include "state/storage/story_files.h"

namespace GameDB {

void initOnce(bool bForceInit) {
    Log::info("data folder:{0}", GetPersistenPath().string());
    // A write that was cut short, as by a crash or a flat battery, leaves its temporary file behind.
    if (const int removed = Files::removeLeftovers(GetPersistenPath(), Files::startTime()))
        Log::info("removed {0} files left by unfinished writes", removed);
    // The clearing above runs at every call; only the installation below is skipped once INIT is
    // set.
    if (SettingsStore::getInt("INIT") != 0 && !bForceInit) return;
    InitStoryDB();
    InitDefaultResPack();
    // Set last, so that an installation ended by an exception is tried again next time.
    SettingsStore::set("INIT", 1);
}

Files::Path GetPersistenPath() { return Platform::dataDir(); }

Files::Path GetLogPath() { return pathOf("log"); }

Files::Path GetLastStoryDir() { return pathOf("LastStory"); }

void PrepareLastStoryDir() { std::filesystem::create_directories(GetLastStoryDir()); }

Files::Path pathOf(std::string_view name) {
    if (auto path = Files::resolve(Platform::dataDir(), name)) return *path;
    throw FileError(std::string(name) + " lies outside the data folder");
}

std::optional<std::string> readTextFile(std::string_view name) { return Files::read(pathOf(name)); }

void writeTextFile(std::string_view name, std::string_view text) { Files::write(pathOf(name), text); }

void removeFile(std::string_view name) {
    std::error_code error;
    // A file that is not there is no error for remove, so deleting it twice does no harm.
    std::filesystem::remove(pathOf(name), error);
    if (error) throw FileError("cannot delete " + std::string(name) + ": " + error.message());
}

int fileSize(std::string_view name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(pathOf(name), error);
    // Any failure gives 0, not only a missing file.
    return error ? 0 : toInt(size);
}

bool readOrSetAside(const Files::Path& file, const std::function<void(const std::string&)>& read,
                    std::string_view complaint) {
    try {
        const std::optional<std::string> text = Files::read(file);
        // A missing file is passed over without a log entry, but an empty one is still handed to
        // read.
        if (text) read(*text);
        // Failures of Files::read itself also land in the handler below, not only those of read.
        return text.has_value();
    } catch (const std::exception& error) {
        setAside(file, error.what(), complaint);
        return false;
    }
}

void setAside(const Files::Path& file, std::string_view fault, std::string_view complaint) {
    Log::warning(complaint, file.string(), fault);
    if (const auto kept = Files::setAside(file)) Log::warning("kept as {0}", kept->string());
}

}  // namespace GameDB
