// Files read and decoded away from the main thread, to be kept on it.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"

namespace GameDB {

/// A file, read and decoded, or what is wrong with it.
template <class Record>
struct ReadFile {
    Files::Path file;
    std::shared_ptr<Record> record;  // null when it is damaged or missing
    std::string fault;
};

/// Reads and decodes each file with `decode`, which returns the record or null. Changes nothing, and so may
/// run on another thread.
template <class Record, class Decode>
std::vector<ReadFile<Record>> readEach(const std::vector<Files::Path>& files, const Decode& decode) {
    std::vector<ReadFile<Record>> read;
    read.reserve(files.size());
    for (const Files::Path& file : files) {
        ReadFile<Record>& entry = read.emplace_back(ReadFile<Record>{.file = file});
        try {
            entry.record = decode(entry.file);
        } catch (const std::exception& error) {
            entry.fault = error.what();
        }
    }
    return read;
}

}  // namespace GameDB
