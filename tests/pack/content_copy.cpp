/*
 * Copies the content folders under path(), where one text can be altered and the resulting source
 * error read back.
 */
#include "pack/content_copy.h"

#include "base/files.h"
#include "base/strings.h"
#include "pack/source_error.h"

ContentCopy::ContentCopy() {
    for (const char* folder : {"map", "officers", "rules", "scenarios"})
        std::filesystem::copy(std::filesystem::path(MERIDOX_CONTENT_DIR) / folder, path() / folder,
                              std::filesystem::copy_options::recursive);
}

void ContentCopy::replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = pack::readSource(path() / file);
    const std::size_t position = text.find(from);
    // Only the first occurrence is replaced; a missing text throws, so no caller goes on with
    // unaltered content.
    if (position == std::string::npos) throw std::logic_error(file + " has no " + from);
    Files::write(path() / file, text.replace(position, from.size(), to));
}

std::string ContentCopy::faultIn(const std::function<void()>& read) const {
    try {
        read();
    } catch (const pack::SourceError& error) {
        // Cutting the copy's folder leaves paths relative, such as "rules/...", wherever the copy
        // lies.
        return Strings::replaceAll(error.what(), path().string() + "/", "");
    }
    // Empty means no SourceError; other exceptions pass through.
    return "";
}
