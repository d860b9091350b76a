// meridox: the game.
#include "app/application.h"
#include "base/command_line.h"
#include "engine/app/app.h"

namespace {

int play(const CommandLine&) {
    engine::App app({.title = "Meridox"});
    Application game;
    game.start();
    app.run();
    return app.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(
        argc, argv, "A turn-based strategy game of the wars at the end of the Han dynasty.", {}, play);
}
