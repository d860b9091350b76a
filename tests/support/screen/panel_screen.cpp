/*
 * Shows panels in an application without a display and works them by widget path or by visible
 * text. A picture is rendered only when the environment names a folder for snapshots. The text
 * table is global, so the constructor loads it before the scene is built and the destructor resets
 * it.
 */
#include "support/screen/panel_screen.h"

#include <cstdlib>

#include "base/translate.h"

using namespace engine;

namespace {

constexpr char kSceneName[] = "panels";

const char* snapshotFolder() { return std::getenv("MERIDOX_SNAPSHOTS"); }

class PanelScene : public Scene {
public:
    PanelScene() {
        if (snapshotFolder()) m_canvas.background(Color::rgb(0x8fa07a));  // as green as the map
    }

private:
    Canvas m_canvas;
    resRef m_panels{m_canvas};
};

}  // namespace

PanelScreen::PanelScreen(const char* language, IVec2 size)
    : app({.display = snapshotFolder() ? Display::Offscreen : Display::None, .size = size}) {
    if (language) {
        Translate::setLanguage(language);
        Translate::LoadLanguage();
    }
    registerScene<PanelScene>(kSceneName);
    reload();
}

PanelScreen::~PanelScreen() {
    Translate::setLanguage(LANG::ZHS);
    Translate::setTable("null");
}

void PanelScreen::click(std::string_view path) {
    driver::click(path);
    // Whoever waited for the click goes on during these frames, so a test can check the outcome
    // right away.
    app.step();
    app.step();
}

void PanelScreen::clickText(std::string_view text) {
    driver::clickText(text);
    app.step();
    app.step();
}

std::string PanelScreen::text(std::string_view path) const {
    Widget& widget = canvas().get(path);
    const auto* label = dynamic_cast<const Label*>(&widget);
    // The path may lead to a label itself or to a widget, such as a button, that has a child named
    // "label".
    return (label ? *label : widget.get<Label>("label")).text();
}

bool PanelScreen::isShown(std::string_view path) const {
    const Widget* widget = canvas().find(path);
    // A path that leads nowhere counts as not shown, so a panel that was never opened can be asked
    // about.
    return widget && widget->isShown();
}

void PanelScreen::snapshot(const std::string& name) {
    if (!snapshotFolder()) return;
    app.step();
    app.saveFrame(std::filesystem::path(snapshotFolder()) / (name + ".png"));
}

void PanelScreen::reload() {
    app.loadScene(kSceneName);
    app.step();
}
