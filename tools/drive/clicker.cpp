#include "drive/clicker.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "base/tasks.h"
#include "drive/player.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/widgets/driver.h"
#include "engine/widgets/widgets.h"
#include "map3d/view/map_view.h"
#include "ports/scenes.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kPatience = 600;        // seconds of virtual time for the game to wait for the player again
constexpr float kMostIdleSeconds = 30;  // with nothing to use, before it is a dead end
constexpr int kMostSameScreen = 400;    // inputs on one unchanging screen, before it is a dead end
// Inputs on one unchanging screen after which it clicks only what it has not clicked there yet, so that a few
// ways out are not lost among many widgets that do the same thing (the cells and dividers of a long list).
constexpr int kSameScreenBeforeSweep = 100;
constexpr std::size_t kRemembered = 12;
constexpr int kMostMisses = 50;  // picks in a row that turn out to be out of reach

// What would end the run rather than test anything: Escape where it asks to quit.
constexpr std::string_view kNoEscapeIn[] = {SCENE_NAME::START, SCENE_NAME::MAINMENU};

// The chance of each kind of input, where it can be made at all.
constexpr double kTapChance = 0.25;
constexpr double kTypeChance = 0.2;
constexpr double kEscapeChance = 0.03;

constexpr std::string_view kTypedTexts[] = {"a", "Cao Cao", "曹操",  "0",    "-1", "999999999", "",
                                            " ", "\\n",     "%s{0}", "../x", "아", "そう"};

App& app() { return App::current(); }

Canvas& canvas() { return *Canvas::current(); }

/// Shown, enabled, and what the pointer meets at its middle.
void collectUsable(Widget& widget, std::vector<Widget*>& usable) {
    for (const auto& child : widget.children()) {
        if (!child->isShown() || !child->enabled()) continue;
        const Rect box = child->screenRect();
        if (box.width >= 1 && box.height >= 1 && canvas().screenRect().contains(box.center()) &&
            canvas().hitTest(box.center()) == child.get())
            usable.push_back(child.get());
        collectUsable(*child, usable);
    }
}

/// Names the screen by its scene and what may be used on it.
std::string screenOf(const std::vector<Widget*>& usable) {
    std::string name = strFormat("{0}", app().sceneName());
    for (const Widget* widget : usable) name += " " + widget->path();
    return name;
}

class Clicker {
public:
    explicit Clicker(std::uint64_t seed) : m_random(seed) {}

    Exploration run(int inputs) {
        Exploration done;
        int misses = 0;
        while (done.inputs < inputs && misses < kMostMisses) {
            settle();
            if (app().quitting()) {
                done.quit = true;
                break;
            }
            const std::vector<Widget*> usable = usableWidgets();
            noteScreen(usable);
            const std::string scene = strFormat("{0}", app().sceneName());
            const std::optional<std::string> input = makeInput(usable);
            misses = input ? 0 : misses + 1;
            if (!input) continue;
            remember(scene + ": " + *input);
            ++done.inputs;
            requireNoError();
        }
        if (misses >= kMostMisses) fail("a dead end: nothing that can be used is in reach");
        done.screens = static_cast<int>(m_screens.size());
        done.last = lastInputs();
        return done;
    }

private:
    std::mt19937_64 m_random;
    std::deque<std::string> m_last;
    std::set<std::size_t> m_screens;
    std::size_t m_screen = 0;
    int m_sameScreen = 0;
    std::set<std::string> m_clickedHere;  // the paths of the widgets clicked since the screen changed
    int m_errors = Log::errorCount();

    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    template <class Item>
    const Item& pick(const std::vector<Item>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_random)];
    }

    std::string lastInputs() const {
        std::string last;
        for (const std::string& input : m_last) last += "\n  " + input;
        return last;
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error(why + ", after these inputs:" + lastInputs());
    }

    void settle() {
        if (!app().stepUntil([] { return waitsForPlayer(); }, kPatience) && !app().quitting())
            fail("the game never waits for the player");
        app().step();
    }

    std::vector<Widget*> usableWidgets() {
        std::vector<Widget*> usable;
        for (float idle = 0; idle < kMostIdleSeconds && !app().quitting(); idle += 1) {
            collectUsable(canvas(), usable);
            if (!usable.empty() || MapView3D::Instance) return usable;
            app().stepFor(1);
        }
        if (app().quitting()) return usable;
        fail(strFormat("a dead end: nothing can be used in {0}", app().sceneName()));
    }

    void noteScreen(const std::vector<Widget*>& usable) {
        const std::size_t screen = std::hash<std::string>{}(screenOf(usable));
        m_screens.insert(screen);
        m_sameScreen = screen == m_screen ? m_sameScreen + 1 : 0;
        if (screen != m_screen) m_clickedHere.clear();
        m_screen = screen;
        if (m_sameScreen >= kMostSameScreen)
            fail(strFormat("a dead end: {0} inputs change nothing in {1}", m_sameScreen, app().sceneName()));
    }

    /// What it did, or nothing when what it picked was out of reach.
    std::optional<std::string> makeInput(const std::vector<Widget*>& usable) {
        if (chance(kEscapeChance) &&
            std::ranges::find(kNoEscapeIn, app().sceneName()) == std::end(kNoEscapeIn))
            return pressEscape();
        if (canvas().focus() && chance(kTypeChance)) return typeText();
        if (MapView3D::Instance && (usable.empty() || chance(kTapChance))) return tapMap();
        if (usable.empty()) return std::nullopt;
        return clickWidget(*pick(untriedOr(usable)));
    }

    /// On a screen that has stayed for long, those of the widgets not clicked on it yet, while any are left.
    std::vector<Widget*> untriedOr(const std::vector<Widget*>& usable) const {
        if (m_sameScreen < kSameScreenBeforeSweep) return usable;
        std::vector<Widget*> untried;
        for (Widget* widget : usable) {
            if (!m_clickedHere.contains(widget->path())) untried.push_back(widget);
        }
        return untried.empty() ? usable : untried;
    }

    std::string pressEscape() {
        for (const bool down : {true, false}) input::inject(KeyEvent{Key::Escape, down});
        deliver();
        return "escape";
    }

    std::string typeText() {
        const std::string text(
            kTypedTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTypedTexts) - 1)(m_random)]);
        input::inject(TextEvent{text});
        deliver();
        return "type " + text;
    }

    /// A point of the screen where the map, and no widget, takes the pointer.
    std::optional<std::string> tapMap() {
        const Rect screen = canvas().screenRect();
        const Vec2 pixel{std::uniform_real_distribution<float>(screen.x, screen.x + screen.width)(m_random),
                         std::uniform_real_distribution<float>(screen.y, screen.y + screen.height)(m_random)};
        if (canvas().hitTest(pixel)) return std::nullopt;
        clickAt(pixel);
        return strFormat("click at {0:F0} {1:F0} on the map", pixel.x, pixel.y);
    }

    std::optional<std::string> clickWidget(Widget& widget) {
        const std::string path = widget.path();
        m_clickedHere.insert(path);  // also when out of reach, so that the sweep moves on
        try {
            clickAt(driver::aimAt(widget));
        } catch (const std::runtime_error&) {
            return std::nullopt;  // scrolling it into view has put something over it
        }
        return "click " + path;
    }

    static void deliver() {
        app().stepUntil([] { return !input::hasPending(); });
        app().step();
    }

    void remember(std::string input) {
        m_last.push_back(std::move(input));
        if (m_last.size() > kRemembered) m_last.pop_front();
    }

    void requireNoError() {
        if (Log::errorCount() == m_errors) return;
        m_errors = Log::errorCount();
        fail("an error was logged");
    }
};

}  // namespace

Exploration explore(std::uint64_t seed, int inputs) { return Clicker(seed).run(inputs); }

}  // namespace drive
