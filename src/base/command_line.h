// The options of the project's programs. Every program takes --data-dir and --help.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    struct Option {
        std::string name;      // "--seed"
        std::string argument;  // "N"; empty for a flag
        std::string help;
    };

    /// Applies --data-dir. Throws UsageError for an unknown option or a missing argument.
    CommandLine(std::vector<Option> options, const std::vector<std::string>& words);

    bool has(std::string_view name) const { return m_values.contains(name); }
    std::optional<std::string> text(std::string_view name) const;
    /// Throws UsageError when the argument is no integer.
    std::optional<int> number(std::string_view name) const;

    /// The list of options, a line each.
    std::string help() const;

    /// A program's `main`: answers --help, and turns a usage error into exit code 2 and any other into 1.
    static int run(int argc, char** argv, std::string_view purpose, std::vector<Option> options,
                   int (*program)(const CommandLine&));

private:
    std::vector<Option> m_options;
    Table<std::string, std::string> m_values;
};
