// A copy of the project's content that a test may spoil.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_dir.h"

class ContentCopy {
public:
    ContentCopy();

    const std::filesystem::path& path() const { return m_folder.path(); }

    // Replaces the first `from` in a file. Throws when there is none.
    void replace(const std::string& file, const std::string& from, const std::string& to) const;

    // The packer's complaint from `read`, with paths relative to the copy; empty when it has none.
    std::string faultIn(const std::function<void()>& read) const;

private:
    TempDir m_folder;
};
