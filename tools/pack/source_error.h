// How the packer refuses bad content: an error that names the file, the line and the reason.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// A place in a source file. Line 0 stands for the file as a whole.
struct SourceLine {
    std::string file;
    int line = 0;

    [[noreturn]] void fail(const std::string& reason) const;
};

// Its text is "file:line: reason", the form that editors jump to.
class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLine& where, const std::string& reason);
};

// The whole text of a source file.
std::string readSource(const std::filesystem::path& file);

struct NumberedLine {
    int number = 0;
    std::string text;
};

// The lines of a text that say something: not the empty ones, nor the comments, which begin with '#'.
std::vector<NumberedLine> meaningfulLines(const std::string& text);

}  // namespace pack
