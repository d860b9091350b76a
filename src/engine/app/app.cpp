#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/memory.h"
#include "engine/app/loop.h"
#include "engine/app/overlay.h"
#include "engine/app/pace.h"
#include "engine/app/window.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr std::uint64_t kFramesPooled = 600;  // some ten seconds, with each frame rehearsed first
constexpr float kLongestFrame = 0.25f;        // after a stall the game resumes, rather than leaping ahead

App* g_current = nullptr;

/// One faulty step is logged, and the frame goes on.
void guarded(const auto& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

}  // namespace

App::App(const AppOptions& options) : m_display(options.display), m_screenSize(options.size) {
    Memory::keepLean();
    if (g_current) throw std::logic_error("there is already an application");
    screen::resize(options.size);
    input::reset();
    pace::restart();
    if (m_display != Display::None) {
        m_window = std::make_unique<Window>(options.title, options.size, m_display == Display::Window);
    }
    g_current = this;
}

App::~App() {
    tasks::closeAll();
    closeScene();
    RenderTarget::trimPool();
    g_current = nullptr;
}

App& App::current() {
    if (!g_current) throw std::logic_error("there is no application");
    return *g_current;
}

bool App::exists() { return g_current != nullptr; }

void App::closeScene() {
    tasks::scene().close();
    m_scene->root().destroy();
    tasks::scene().close();  // whatever the nodes started as they went
    m_scene = std::make_unique<Scene>();
    clearGlobalShaderValues();
}

void App::loadScene(const std::string& name) {
    const SceneFactory factory = sceneFactory(name);
    closeScene();
    Memory::giveBackFree();
    m_sceneName = name;
    m_sceneTime = 0.0;
    pace::restart();
    ++m_scenesLoaded;
    m_scene = factory();
    loop().sceneLoaded.emit();
    tasks::scene().start([&scene = *m_scene] { scene.start(); });
}

void App::fadeToScene(const std::string& name) {
    sceneFactory(name);
    m_curtain.enqueue(TransitionStyle::Fade, [this, name](TransitionPhase phase) {
        if (phase == TransitionPhase::Covered) loadScene(name);
    });
}

void App::playTransition(TransitionStyle style, TransitionListener listener) {
    m_curtain.enqueue(style,
                      [this, asker = m_scenesLoaded, listener = std::move(listener)](TransitionPhase phase) {
                          if (listener && asker == m_scenesLoaded)
                              tasks::scene().start([listener, phase] { listener(phase); });
                      });
}

void App::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    for (float seconds = 0.f; !quitting();) {
        step(std::min(seconds, kLongestFrame));
        draw();
        if (m_frameRate > 0) {
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::nanoseconds(std::chrono::seconds(1)) / m_frameRate);
        }
        const Clock::time_point now = Clock::now();
        seconds = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
    }
}

void App::pollSystem() {
    if (m_display == Display::Window) {
        const SystemRequests requests = m_window->pollEvents();
        if (requests.quit) quit();
        if (requests.freeMemory) {
            loop().lowMemory.emit();
            RenderTarget::trimPool();
            Memory::giveBackFree();
        }
        if (requests.exposed) m_shown.reset();
        if (requests.focus) loop().focusChanged.emit(*requests.focus);
    }
    if (std::exchange(m_screenSize, screen::size()) != screen::size()) {
        RenderTarget::trimPool();
        loop().resized.emit();
    }
}

void App::step(float seconds) {
    m_scene->root().releaseDestroyed();
    guarded([this] { pollSystem(); });
    guarded([this] { input::beginFrame(inTransition()); });
    guarded([&] { m_curtain.update(seconds); });
    m_sceneTime += seconds;
    // What moves on its own keeps time with every frame while the screen changes whole.
    pace::beginFrame(seconds, m_rehearse);

    for (m_unsteppedTime += seconds; m_unsteppedTime >= kFixedStep; m_unsteppedTime -= kFixedStep) {
        guarded([] { loop().fixedUpdate.emit(kFixedStep); });
        updateScene(&Component::fixedUpdate, kFixedStep);
    }
    guarded([&] { loop().update.emit(seconds); });
    updateScene(&Component::update, seconds);
    tasks::runFrame(seconds);
    guarded([&] { loop().lateUpdate.emit(seconds); });
    updateScene(&Component::lateUpdate, seconds);
    guarded([&] { overlays::update(seconds); });
}

void App::updateScene(void (Component::*phase)(float), float seconds) {
    for (Component* component : m_running.of(m_scene->root())) {
        if (component->running()) guarded([&] { (component->*phase)(seconds); });
    }
}

void App::stepFor(float seconds) {
    for (long frames = std::lround(seconds / tasks::kVirtualFrameSeconds); frames > 0; --frames) step();
}

bool App::stepUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (double passed = 0.0; !condition(); passed += tasks::kVirtualFrameSeconds) {
        if (passed >= limitSeconds || quitting()) return false;
        step();
    }
    return true;
}

void App::drawInto(RenderTarget& target, bool again) {
    m_renderer.drawScene(m_scene->root(), target, pace::time());
    target.bind();
    overlays::draw(target.size(), again);
    target.bind();
    m_curtain.draw();
}

// While the last frame drawn changed no more than a part of the screen, each frame is rehearsed first, and
// drawn only when it would show something else, and then only where it would. For that the picture is drawn
// over what the window's back buffer holds, where it holds the last frame: a window that keeps its picture
// over a swap, or one that is sent rectangles of its back buffer, which no swap has spoilt since. Elsewhere
// it is drawn into a picture that is kept from frame to frame and copied to the window, and while the screen
// changes whole, into the window.
void App::draw() {
    if (m_display == Display::None) return;
    // A picture that a passing effect or the painting of the map drew along the way is not kept for long.
    if (gl::frameNumber() > kFramesPooled) RenderTarget::trimPool(gl::frameNumber() - kFramesPooled);
    const IVec2 size = screen::size();
    const Rect whole{0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y)};
    const bool toWindow = m_display == Display::Window;
    const bool overWindow = drawsOverBackBuffer();
    if (overWindow) {
        m_picture.reset();
        if (size != m_windowSize) m_shown.reset();
        m_windowSize = size;
    } else if (!m_picture || m_picture->size() != size) {
        m_picture = std::make_shared<RenderTarget>(size, Depth::Buffered);
        m_pictureShown = false;
    }
    RenderTarget window = RenderTarget::window(size);
    RenderTarget& kept = overWindow ? window : *m_picture;
    const bool rehearsed = m_shown && m_rehearse;
    std::vector<Rect> damage{whole};
    if (rehearsed) {
        gl::beginFrame(true, kept.framebuffer());
        drawInto(kept);
        damage = gl::differences(*m_shown, gl::endFrame(), size);
        if (damage.empty()) return;
    }
    const bool keptShown = overWindow ? m_shown.has_value() && m_backBufferShown : m_pictureShown;
    const bool inPart = keptShown && damage != std::vector<Rect>{whole};
    RenderTarget& surface = toWindow && !m_rehearse ? window : kept;
    gl::beginFrame(false, surface.framebuffer(), inPart ? damage : std::vector<Rect>{});
    drawInto(surface, rehearsed);
    gl::Fingerprint shown = gl::endFrame();
    // Changes apart, such as two in opposite corners, are parts of the screen, though a rectangle around them
    // would be all of it.
    m_rehearse = m_shown && gl::differences(*m_shown, shown, size) != std::vector<Rect>{whole};
    m_pictureShown = m_picture && &surface == m_picture.get();
    m_shown = std::move(shown);
    ++m_framesDrawn;
    m_framesDrawnInPart += inPart;
    if (inPart) {
        m_lastPartsDrawn = damage;
        m_lastPartDrawn = damage.front();
        for (const Rect& part : damage) {
            m_lastPartDrawn = Rect::between(glm::min(m_lastPartDrawn->min(), part.min()),
                                            glm::max(m_lastPartDrawn->max(), part.max()));
        }
    }
    if (!toWindow) return;
    if (presentsInPart() && (inPart || rehearsed)) {
        // Only the rectangles drawn again go to the window, which keeps the rest; a frame drawn whole while
        // the screen stands still goes whole, so that the back buffer goes on holding what the window shows.
        for (const Rect& part : inPart ? damage : std::vector<Rect>{whole}) {
            m_window->presentPart(IVec2(glm::floor(part.min())), IVec2(glm::ceil(part.max())));
        }
        m_framesPresentedInPart += inPart;
        m_backBufferShown = true;
        return;
    }
    if (m_pictureShown) m_picture->showOn(window);
    m_window->present();
    m_backBufferShown = m_window->keepsPicture();
}

bool App::drawsOverWindow() const {
    return m_display == Display::Window && m_window && m_window->keepsPicture();
}

bool App::presentsInPart() const {
    return m_display == Display::Window && m_window && m_window->presentsInPart();
}

bool App::drawsOverBackBuffer() const { return drawsOverWindow() || presentsInPart(); }

// The window's back buffer holds the last frame, unless a swap has spoilt it.
Image App::shown() {
    if (drawsOverBackBuffer() && m_shown && m_backBufferShown)
        return RenderTarget::window(screen::size()).read().converted(PixelFormat::RGB24);
    if (!m_picture || !m_pictureShown) return capture();
    return m_picture->read().converted(PixelFormat::RGB24);
}

Image App::capture() {
    if (m_display == Display::None) throw std::logic_error("nothing can be captured without a display");
    const RenderTargetPtr target = RenderTarget::temporary(screen::size(), Depth::Buffered);
    drawInto(*target);
    return target->read().converted(PixelFormat::RGB24);
}

void App::saveFrame(const std::filesystem::path& pngFile) {
    Files::write(std::filesystem::absolute(pngFile), encodePng(capture()));
}

int runApp(const AppOptions& options, const std::function<void(App&)>& setUp) {
    try {
        App app(options);
        setUp(app);
        app.run();
        return app.exitCode();
    } catch (const DisplayError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace engine
