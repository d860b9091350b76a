/*
 * Stores and finds cache entries as files in one folder under the data directory. Both save and
 * load pairs go through the same read and write, which build the file name from the key and do
 * nothing until initOnce has recorded the folder. The name starts with uid and subid, so removal
 * works by name prefix and opens no file.
 */
#include "services/cache/cache_manager.h"

#include <cctype>

#include "base/files.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/settings_store.h"
#include "state/storage/encoding.h"

namespace CacheManager {
namespace {

constexpr int kFormatVersion = 7;
constexpr std::string_view kVersionKey = "cache_manager_ver";
constexpr float kBytesPerMiB = 1 << 20;

// Compared with the current folder at each access, so when the data directory changes, the cache
// stays off until initOnce runs again.
Files::Path g_preparedFolder;

Files::Path folder() { return Platform::dataDir() / "meridox2_cache"; }

bool inited() { return g_preparedFolder == folder(); }

std::vector<Files::Path> entries(std::string_view prefix = {}) {
    return Files::list(folder(), prefix, ".cache");
}

void removeEntries(std::string_view prefix) {
    for (const Files::Path& file : entries(prefix)) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) Log::warning("cannot remove {0}: {1}", file.string(), error.message());
    }
}

std::string withoutSeparators(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string safe;
    for (const unsigned char byte : text) {
        // A dot is escaped too, so that dots in a file name only separate its fields. '/' is byte
        // 47: 47 / 16 = 2 and 47 % 16 = 15, hence "%2F".
        if (std::isalnum(byte) || byte == '-' || byte == '_') safe += static_cast<char>(byte);
        else safe += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return safe;
}

std::optional<std::string> read(const Key& key) {
    return inited() ? Files::read(folder() / buildCacheFileName(key)) : std::nullopt;
}

void write(const Key& key, std::string_view text) {
    if (inited()) Files::write(folder() / buildCacheFileName(key), text);
}

}  // namespace

void initOnce() {
    if (SettingsStore::getInt(kVersionKey) != kFormatVersion) {
        cleanAll();
        // Stored after the cleaning: a run that stops in between cleans again next time.
        SettingsStore::set(kVersionKey, kFormatVersion);
    }
    g_preparedFolder = folder();
}

std::string buildCacheFileName(const Key& key) {
    return strFormat("{0}.{1}.{2}.{3}.{4}.cache", key.uid, key.subid, kFormatVersion,
                     withoutSeparators(key.privateText), withoutSeparators(key.md5));
}

void save(const Key& key, const Json::Object& dictionary) { write(key, Json(dictionary).dump()); }

std::optional<Json::Object> load(const Key& key) {
    const std::optional<std::string> text = read(key);
    const std::optional<Json> json = text ? Json::tryParse(*text) : std::nullopt;
    if (!json || !json->isObject()) return std::nullopt;
    return json->members();
}

void saveEncoded(const Key& key, std::string_view json) { write(key, GameDB::encode(json)); }

std::optional<std::string> loadEncoded(const Key& key) {
    const std::optional<std::string> coded = read(key);
    return coded ? std::optional(GameDB::decode(*coded)) : std::nullopt;
}

// The closing dot keeps 1.2 from matching the files of 1.20.
void remove(int uid, int subid) { removeEntries(strFormat("{0}.{1}.", uid, subid)); }

void remove(int uid) { removeEntries(strFormat("{0}.", uid)); }

void cleanAll() {
    removeEntries({});
    Log::info("remove all cache");
}

float getCacheSize() {
    std::uintmax_t bytes = 0;
    for (const Files::Path& file : entries()) {
        // A file that cannot be measured, such as one deleted since the listing, adds nothing.
        std::error_code error;
        if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error) bytes += size;
    }
    return static_cast<float>(bytes) / kBytesPerMiB;
}

}  // namespace CacheManager
