/*
 * Shows the gallery's 3D scene with the dialog over it, in a window or offscreen. The command line
 * is read first, then the scene is loaded and stepped until the fire burns, and after that come
 * the requested click, the dump and the screenshot, in this order, so that the later ones show
 * what the click did.
 */
#include <iostream>

#include "base/command_line.h"
#include "engine/app/app.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/driver.h"
#include "gallery/gallery.h"

namespace {

using namespace engine;

// The fire's particles live 1.8 seconds at most, so by then old ones die as new ones appear.
constexpr float kSecondsForTheFireToRise = 3;

class Gallery : public Scene {
public:
    // m_canvas is a member with its own initialiser, so it already exists when the dialog is added
    // to it.
    Gallery() {
        addBackdrop(root());
        addDialog(m_canvas);
    }

private:
    Canvas m_canvas{screen::kInitialSize};
};

int run(const CommandLine& line) {
    const std::optional<std::string> screenshot = line.text("--screenshot");
    // Each side falls back on its own: with --width alone, the height stays the initial one.
    const IVec2 size{line.number("--width").value_or(screen::kInitialSize.x),
                     line.number("--height").value_or(screen::kInitialSize.y)};
    registerScene<Gallery>("gallery");
    return runApp({screenshot ? Display::Offscreen : Display::Window, size, "Meridox gallery"},
                  [&](App& app) {
                      app.loadScene("gallery");
                      app.stepFor(kSecondsForTheFireToRise);
                      if (const auto path = line.text("--click")) driver::click(*path);
                      app.step();
                      if (line.has("--dump")) std::cout << driver::dump(*Canvas::current()) << std::flush;
                      // Without a screenshot the window stays open for the user; with one, the
                      // frame is saved before quit.
                      if (!screenshot) return;
                      app.saveFrame(*screenshot);
                      app.quit();
                  });
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(argc, argv, "Shows every widget over a small 3D scene.",
                            {{"--width", "PIXELS", "of the window"},
                             {"--height", "PIXELS", "of the window"},
                             {"--click", "WIDGET", "click this widget first"},
                             {"--dump", "", "list the shown widgets"},
                             {"--screenshot", "FILE", "save one frame as PNG, without a window, and end"}},
                            run);
}
