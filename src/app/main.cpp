// meridox: the game.
#include "app/application.h"
#include "base/command_line.h"
#include "base/log.h"
#include "engine/app/app.h"

namespace {

int play(const CommandLine& options) {
    if (options.has("--verbose")) Log::setConsoleLevel(Log::Level::Info);
    engine::App app({.title = "Meridox"});
    // Declared after app and so destroyed before it: the destructor still loads a scene through
    // engine::App::current(). The exit code is read before either of them goes.
    Application game;
    game.start();
    app.run();
    return app.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(argc, argv,
                            "A turn-based strategy game of the wars at the end of the Han dynasty.",
                            {{"--verbose", "", "print what the game logs as it goes"}}, play);
}
