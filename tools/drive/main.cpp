// meridox-drive: runs the real application, offscreen and in virtual time, from a script on standard input.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/application.h"
#include "base/command_line.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "drive/script.h"
#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "support/temp_dir.h"

namespace {

// The help text of --seed in main() repeats this value.
constexpr int kDefaultSeed = 1;

// "1600x900"; the window's size otherwise.
engine::IVec2 screenSize(const CommandLine& options) {
    const auto text = options.text("--size");
    if (!text) return engine::screen::kInitialSize;
    const auto cross = text->find('x');
    // std::stoi throws for a missing number and for one too large, and both exceptions are logic
    // errors, so either ends in the usage error below.
    try {
        std::size_t end = 0;
        const int width = std::stoi(text->substr(0, cross), &end);
        // Without an "x" the height becomes 0, which fails the minimum.
        const int height = cross == std::string::npos ? 0 : std::stoi(text->substr(cross + 1));
        // std::stoi stops quietly at the first character that is no digit. Comparing where it
        // stopped with the place of the "x" rejects a width such as "16a0", where it stops at 2
        // and the "x" is at 4.
        if (end == cross && width >= 320 && height >= 240) return {width, height};
    } catch (const std::logic_error&) {  // std::stoi found no number
    }
    throw UsageError("--size takes WIDTHxHEIGHT, at least 320x240, such as 1600x900");
}

int run(const CommandLine& options) {
    // Declared first, so it is destroyed last, after the game and the app.
    const TempDir scratch;  // the player's own files are used only when he names their folder
    if (!options.has("--data-dir")) Platform::setDataDir(scratch.path());
    if (!options.has("--verbose")) Log::setConsoleLevel(Log::Level::Error);
    // The data folder is settled before this call, and --lang is applied after it, so that the
    // option overrides a retrieved language.
    Preference::Retrieve();
    if (const auto language = options.text("--lang")) Preference::setSysLanguage(*language);
    // Seeding precedes the building of the game, so that numbers drawn during its start already
    // follow the seed.
    Rng::seedAll(options.number("--seed").value_or(kDefaultSeed));
    tasks::setVirtualTime(true);
    // SDL reads this variable when it opens audio, so it has to be set before the app exists.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);  // virtual time is nothing to listen to

    engine::App app({.display = engine::Display::Offscreen, .size = screenSize(options)});
    {
        // The inner block ends the game's life before the errors are counted, so one logged while
        // it is torn down still affects the exit code.
        Application game;
        game.start();
        drive::runScript(std::cin, std::cout);
    }
    // A logged error yields 1 whatever exit code the app holds.
    return Log::errorCount() > 0 ? 1 : app.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    // The list of commands comes from the script module itself, so this text needs no edit when a
    // command is added.
    const std::string purpose =
        "Runs the game offscreen and in virtual time. Exits with 1 when a command fails or an error is "
        "logged.\n"
        "Reads these commands from standard input:" +
        drive::describeCommands();
    return CommandLine::run(argc, argv, purpose,
                            {{"--seed", "S", "the seed that decides the game; 1 by default"},
                             {"--lang", "zh|en|jp|kr", "the language, which is stored as the settings would"},
                             {"--size", "WxH", "the screen's size in pixels; 1280x720 by default"},
                             {"--verbose", "", "print warnings too"}},
                            run);
}
