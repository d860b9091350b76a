// meridox-drive: runs the real application, offscreen and in virtual time, from a script on standard input.
#include <cstdlib>
#include <iostream>

#include "app/application.h"
#include "base/command_line.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "drive/script.h"
#include "engine/app/app.h"
#include "support/temp_dir.h"

namespace {

constexpr int kDefaultSeed = 1;

int run(const CommandLine& options) {
    const TempDir scratch;  // the player's own files are used only when he names their folder
    if (!options.has("--data-dir")) Platform::setDataDir(scratch.path());
    if (!options.has("--verbose")) Log::setConsoleLevel(Log::Level::Error);
    Preference::Retrieve();
    if (const auto language = options.text("--lang")) Preference::setSysLanguage(*language);
    Rng::seedAll(options.number("--seed").value_or(kDefaultSeed));
    tasks::setVirtualTime(true);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);  // virtual time is nothing to listen to

    engine::App app({.display = engine::Display::Offscreen});
    {
        Application game;
        game.start();
        drive::runScript(std::cin, std::cout);
    }
    return Log::errorCount() > 0 ? 1 : app.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string purpose =
        "Runs the game offscreen and in virtual time. Exits with 1 when a command fails or an error is "
        "logged.\n"
        "Reads these commands from standard input:" +
        drive::describeCommands();
    return CommandLine::run(argc, argv, purpose,
                            {{"--seed", "S", "the seed that decides the game; 1 by default"},
                             {"--lang", "zh|en|jp|kr", "the language, which is stored as the settings would"},
                             {"--verbose", "", "print warnings too"}},
                            run);
}
