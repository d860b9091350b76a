/*
 * Checks a program's words against its table of options, and runs the program under one set of
 * error handlers. The constructor adds the two common options, stores a value for each option
 * given and then applies the data folder, so the program starts only with a command line that was
 * understood. Its queries look values up by name, and help() prints the same table.
 */
#include "base/command_line.h"

#include <algorithm>
#include <iostream>

#include "base/format.h"
#include "base/platform.h"
#include "base/strings.h"

CommandLine::CommandLine(std::vector<Option> options, const std::vector<std::string>& words)
    : m_options(std::move(options)) {
    m_options.push_back({"--data-dir", "DIR", "keep saves and settings in DIR"});
    m_options.push_back({"--help", "", "show this text"});

    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto option = std::ranges::find(m_options, *word, &Option::name);
        if (option == m_options.end()) throw UsageError("unknown option " + *word);
        if (option->argument.empty()) {
            // A flag is stored with an empty value, so that has() finds it.
            m_values.set(option->name, "");
        } else {
            // The next word is taken as the argument whatever it looks like, even if it starts
            // with dashes.
            if (++word == words.end()) throw UsageError(option->name + " needs " + option->argument);
            m_values.set(option->name, *word);
        }
    }
    // Applied after the loop, so a mistake in any word leaves the data folder as it was.
    if (const auto folder = text("--data-dir")) Platform::setDataDir(*folder);
}

std::optional<std::string> CommandLine::text(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    return m_values.at(name);
}

std::optional<int> CommandLine::number(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    // Parsed only when asked for, so a bad number shows up while the program runs; run() still
    // reports it as a usage error.
    const std::optional<int> parsed = Strings::parseInt(m_values.at(name));
    if (!parsed) throw UsageError(strFormat("{0} needs a whole number", name));
    return parsed;
}

std::string CommandLine::help() const {
    std::string lines;
    for (const Option& option : m_options)
        lines += strFormat("  {0,-20} {1}\n", option.name + " " + option.argument, option.help);
    return lines;
}

int CommandLine::run(int argc, char** argv, std::string_view purpose, std::vector<Option> options,
                     int (*program)(const CommandLine&)) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    // UsageError is caught first because it is a std::exception too; the other order would turn
    // exit code 2 into 1.
    try {
        const CommandLine commandLine(std::move(options), {argv + 1, argv + argc});
        // Help is answered after parsing, so an unknown word next to --help is still an error.
        if (!commandLine.has("--help")) return program(commandLine);
        std::cout << purpose << "\n\nusage: " << name << " [option...]\n" << commandLine.help();
        return 0;
    } catch (const UsageError& error) {
        std::cerr << name << ": " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}
