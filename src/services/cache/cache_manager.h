// Keeps results that are slow to compute in files, for later runs. An entry is named after what it was
// computed from, so a stale one is simply never asked for again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json_fields.h"

namespace CacheManager {

struct Key {
    int uid = 0;  // the owner, such as a scenario
    int subid = 0;
    std::string privateText{};
    std::string md5{};  // of the input
};

/// Until this has been called, nothing is saved or found. Drops the files of another format.
void initOnce();

/// Whatever in the two texts is no letter, digit, '-' or '_' is written as "%XX".
std::string buildCacheFileName(const Key& key);

// A dictionary, as plain JSON. Anything else in the file counts as a miss.
void save(const Key& key, const Json::Object& dictionary);
std::optional<Json::Object> load(const Key& key);

// A record's JSON text, in the storage encoding. Loading a damaged entry throws.
void saveEncoded(const Key& key, std::string_view json);
std::optional<std::string> loadEncoded(const Key& key);

template <class T>
void saveRecord(const Key& key, const T& record) {
    saveEncoded(key, toJsonText(record));
}

template <class T>
std::optional<T> loadRecord(const Key& key) {
    const std::optional<std::string> json = loadEncoded(key);
    return json ? std::optional(fromJsonText<T>(*json)) : std::nullopt;
}

void remove(int uid, int subid);
void remove(int uid);
void cleanAll();
/// In MiB.
float getCacheSize();

}  // namespace CacheManager
