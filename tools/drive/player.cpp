/*
 * Plays the application by finding widgets on the current canvas or tiles on the map, turning them
 * into pixels, injecting input there and stepping the application until the input has been taken
 * in. Waiting is stepping too: a condition is checked again until it holds or the allowed time
 * runs out. The awaited panel or playable card decides both whether the game counts as waiting and
 * what the next answer clicks. Playing through messages therefore alternates between settling and
 * answering, and failed checks leave as exceptions.
 */
#include "drive/player.h"

#include <memory>
#include <stdexcept>

#include <SDL2/SDL_image.h>

#include "base/json_fields.h"
#include "base/tasks.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/widgets.h"
#include "frontend/scenes/big_map_scene.h"
#include "map3d/camera/camera3d.h"
#include "map3d/map_geometry.h"
#include "map3d/terrain/map_builder.h"
#include "map3d/view/map_view.h"
#include "ports/scenes.h"
#include "setup/digest.h"
#include "state/map/map_data.h"
#include "state/records/record_json.h"
#include "state/records/save.h"
#include "state/store/datacenter.h"
#include "turn/controls.h"
#include "ui/framework/panel.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kPatience = 600;  // seconds of virtual time
constexpr float kQuietSeconds = 0.5f;
// Within a command, waiting for a tile looks no different from playing an animation.
constexpr float kQuietSecondsInCommand = 4;
constexpr int kMostAnswers = 500;

App& app() { return App::current(); }

Canvas& canvas() { return *Canvas::current(); }

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

// A false result means either that the time ran out or that the application quit meanwhile;
// quitting() tells them apart, so the message names the real cause.
void stepUntil(const std::function<bool()>& condition, const std::string& otherwise) {
    if (!app().stepUntil(condition, kPatience))
        fail(app().quitting() ? "the application has quit" : otherwise);
}

void awaitOpenScreen() {
    stepUntil([] { return !app().inTransition(); }, "the transition never ends");
}

// The extra step gives the application one more frame after the queue has emptied, before the
// caller looks at the canvas again.
void deliverInput() {
    app().stepUntil([] { return !input::hasPending(); });
    app().step();
}

/// The one in front, of the panels that wait for an answer.
Panel* awaitedPanel(const Widget& root) {
    // Later children overwrite earlier ones, so the last awaited panel in child order wins. A
    // hidden child is skipped with all that it holds.
    Panel* front = nullptr;
    for (const auto& child : root.children()) {
        if (!child->isShown()) continue;
        auto* panel = dynamic_cast<Panel*>(child.get());
        // Only a child that is not itself a Panel is searched within.
        if (!panel) panel = awaitedPanel(*child);
        if (panel && panel->isAwaited()) front = panel;
    }
    return front;
}

bool isUsable(std::string_view path) {
    const Widget* widget = canvas().find(path);
    return widget && widget->isShown() && widget->enabled();
}

/// The first that he may play, when it is his turn in a debate.
Widget* playableCard() {
    for (const char* path : {"debate/a/hand", "debate/b/hand"}) {
        if (!isUsable(path)) continue;
        for (const auto& card : canvas().get(path).children()) {
            if (card->enabled()) return card.get();
        }
    }
    return nullptr;
}

void requireTile(GridXY tile) {
    if (!MapView3D::Instance) fail("the map is not open");
    if (!MapData::inMap(tile)) fail("there is no such tile");
}

Vec2 pixelOf(GridXY tile) { return Camera3D::Instance->cam().worldToScreen(GridToGPos(tile)); }

// The pixel must lie on the screen with no widget over it, since a widget there would take the
// click instead of the map.
bool isInReach(Vec2 pixel) { return canvas().screenRect().contains(pixel) && !canvas().hitTest(pixel); }

/// Smaller than a PNG, for pictures that go into the documents.
void writeJpeg(const Image& picture, const std::string& file) {
    constexpr int kQuality = 88;
    const Image rgb = picture.converted(PixelFormat::RGB24);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, rgb.width(), rgb.height(), 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface) fail(SDL_GetError());
    const std::size_t rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    for (int y = 0; y < rgb.height(); ++y) {  // the picture's first row is the bottom one
        // SDL may pad its rows, so the target advances by pitch and the source by rowBytes: 5
        // pixels are 15 bytes, but may take 16 in the surface. At a height of 720, y = 0 is
        // written to row 719.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(rgb.height() - 1 - y) * surface->pitch;
        std::copy_n(rgb.bytes().data() + y * rowBytes, rowBytes, row);
    }
    if (IMG_SaveJPG(surface.get(), file.c_str(), kQuality) != 0) fail(IMG_GetError());
}

}  // namespace

bool waitsForPlayer() {
    if (app().inTransition() || app().sceneName() == SCENE_NAME::PRESTART) return false;
    if (awaitedPanel(canvas()) || playableCard()) return true;
    if (app().sceneName() == SCENE_NAME::START) return isUsable("tap") || isUsable("agreed");
    // Any other scene without a big map counts as waiting at once; the quiet time in idle() is
    // what shows whether it really stands still.
    return !SceneBigMap::Inst || TurnLoop::cmdEnable() || TurnLoop::scriptHolds();
}

void clickAt(Vec2 pixel) {
    input::injectClick(pixel);
    deliverInput();
}

// isUsable comes before get, so get is asked only for a path that find has just resolved.
void wait(std::string_view widget) {
    // Usable also means that no veil or message lies over it, so that a click may follow.
    stepUntil(
        [&] { return !app().inTransition() && isUsable(widget) && driver::reachable(canvas().get(widget)); },
        "it never comes");
}

void idle() {
    double quietSince = tasks::now();
    const auto hasSettled = [&] {
        // Each check that finds the game busy restarts the quiet time. If it was last busy at 10.3
        // s, it has settled at 10.8 s, or at 14.3 s within a command.
        if (!waitsForPlayer()) quietSince = tasks::now();
        // A panel that waits for an answer is a real stop even within a command, so the short time
        // is enough for it.
        const bool inCommand = TurnLoop::cmdProcess() && !awaitedPanel(canvas());
        return tasks::now() - quietSince >= (inCommand ? kQuietSecondsInCommand : kQuietSeconds);
    };
    stepUntil(hasSettled, "the application never waits for the player");
}

void pass(float seconds) { app().stepFor(seconds); }

void click(std::string_view widget) {
    awaitOpenScreen();
    Widget& target = canvas().get(widget);
    const Vec2 pixel = driver::aimAt(target);
    // Checked before anything is injected, so a disabled widget fails without a click having been
    // sent.
    if (!target.enabled()) fail(target.path() + " is disabled");
    clickAt(pixel);
}

void clickText(std::string_view text) {
    awaitOpenScreen();
    driver::clickText(text);
    deliverInput();
}

void tap(GridXY tile) {
    awaitOpenScreen();
    requireTile(tile);
    // Moving the camera changes where the tile lies on the screen, so pixelOf is worked out afresh
    // after this line and never kept from before it. The zoom stays as it was.
    if (!isInReach(pixelOf(tile))) look(tile, Camera3D::Instance->zoom());
    if (const Widget* cover = canvas().hitTest(pixelOf(tile)))
        fail("the tile is covered by " + cover->path());
    clickAt(pixelOf(tile));
}

void look(GridXY tile, float zoom) {
    requireTile(tile);
    MapView3D::Instance->ZoomTo(zoom);
    MapView3D::Instance->CamMoveTo(tile, /*animate=*/false, 0);
    // The camera jumps without animation; one frame then runs before tap() asks for the tile's new
    // pixel.
    app().step();
}

void type(std::string text) {
    if (!canvas().focus()) fail("no field has the focus");
    input::inject(TextEvent{std::move(text)});
    deliverInput();
}

void escape() {
    awaitOpenScreen();
    // Press and release are delivered one after the other, so the application has stepped with the
    // key down before it comes up.
    for (const bool down : {true, false}) {
        input::inject(KeyEvent{Key::Escape, down});
        deliverInput();
    }
}

bool awaitsAnswer() { return awaitedPanel(canvas()) || playableCard(); }

// What answers a panel: its "ok", or for a captive's fate, keeping him, which changes the least.
Widget* answerOf(const Panel& panel) {
    for (const char* name : {"ok", "keep"}) {
        if (Widget* answer = panel.find(name); answer && answer->isShown() && answer->enabled())
            return answer;
    }
    // May be null, hidden or disabled; answer() copes with the first two by clicking the middle of
    // the screen.
    return panel.find("ok");
}

bool answer() {
    const Panel* panel = awaitedPanel(canvas());
    // A panel goes before a card, even when both are there.
    Widget* answer = panel ? answerOf(*panel) : playableCard();
    if (!panel && !answer) return false;
    clickAt(answer && answer->isShown() ? driver::aimAt(*answer) : canvas().screenRect().center());
    return true;
}

/// Where a game ends: the list of saves after a defeat, or the main menu. Both ask for a choice, which no
/// click on a message can make.
bool gameHasEnded() {
    const std::string_view scene = app().sceneName();
    return scene == SCENE_NAME::LOADGAME || scene == SCENE_NAME::MAINMENU;
}

void proceed() {
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        // Settling first lets the effect of the last answer play out, so that the next panel is
        // looked for only once the game waits again.
        idle();
        if (gameHasEnded() || !answer()) return;
    }
    // Reached only after kMostAnswers answers, which keeps a panel that ignores clicks, or keeps
    // coming back, from holding the loop forever.
    const Panel* stuck = awaitedPanel(canvas());
    fail("clicking does not close " + (stuck ? stuck->path() : "the debate"));
}

void expect(std::string_view text) {
    if (!driver::shows(canvas(), text)) fail("no label shows it");
}

std::string dump() { return driver::dump(canvas()); }

std::string state() {
    std::string line = strFormat("scene={0} tasks={1}", app().sceneName(), tasks::taskCount());
    // Off the big map the line ends here, before the current game is touched.
    if (!SceneBigMap::Inst) return line;
    const DataStorySetting& today = Datacenter::curGame->setting;
    return line + strFormat(" date={0}-{1}-{2} digest={3}", today.year, today.month, today.xun,
                            Datacenter::digestOf(*Datacenter::curGame));
}

void shot(const std::string& file) {
    awaitOpenScreen();
    if (MapBuilder3D::Instance) {
        // Without this wait the picture could show terrain whose textures are not generated yet.
        app().stepUntil([] { return MapBuilder3D::Instance->IsGenTextureCompleted(); });
        pass(0.3f);  // for the close-ups
    }
    if (file.ends_with(".jpg")) writeJpeg(app().capture(), file);
    else app().saveFrame(file);
}

}  // namespace drive
