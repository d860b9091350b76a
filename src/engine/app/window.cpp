#include "engine/app/window.h"

#include <optional>
#include <string>
#include <string_view>

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include "base/log.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/texture.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"

namespace engine {
namespace {

constexpr IVec2 kSmallestSize(640, 360);
constexpr int kDepthBits = 24;

SDL_Window* g_shown = nullptr;

[[noreturn]] void fail(const std::string& what) { throw DisplayError(what + " (" + SDL_GetError() + ")"); }

/// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
bool fellBackToBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void startVideo(bool needsDisplay) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!needsDisplay) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a display");
    if (needsDisplay && fellBackToBlindDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("Cannot open a display: the game needs a desktop");
    }
}

SDL_Window* openWindow(const std::string& title, IVec2 size, bool visible) {
    startVideo(visible);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Shown once the kind of context is settled, which may take a second window.
    const Uint32 flags = SDL_WINDOW_HIDDEN | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!window && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        SDL_GL_UnloadLibrary();
        return openWindow(title, size, visible);
    }
    if (!window) fail("Cannot open a window with OpenGL ES 3");
    return window;
}

// A library that SDL has loaded already, looked into without loading it again.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name) : m_handle(dlopen(name, RTLD_NOW | RTLD_NOLOAD)) {}
    ~LoadedLibrary() {
        if (m_handle) dlclose(m_handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }
    /// Null where the library has no such function.
    template <typename Function>
    Function find(const char* name) const {
        return reinterpret_cast<Function>(dlsym(m_handle, name));
    }

private:
    void* m_handle;
};

// EGL keeps the back buffer over a swap only when asked to and able; GLX and others promise nothing of it.
// The library is looked at only when SDL has loaded it, and then the context must be EGL's.
bool askToKeepPicture() {
    const LoadedLibrary egl("libEGL.so.1");
    if (!egl) return false;
    const auto currentContext = egl.find<PFNEGLGETCURRENTCONTEXTPROC>("eglGetCurrentContext");
    const auto currentDisplay = egl.find<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = egl.find<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto setAttribute = egl.find<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
    const auto query = egl.find<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    bool kept = false;
    if (currentContext && currentDisplay && currentSurface && setAttribute && query &&
        currentContext() != EGL_NO_CONTEXT) {
        const EGLDisplay display = currentDisplay();
        const EGLSurface surface = currentSurface(EGL_DRAW);
        EGLint behavior = 0;
        kept = surface != EGL_NO_SURFACE &&
               setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
               query(display, surface, EGL_SWAP_BEHAVIOR, &behavior) == EGL_TRUE &&
               behavior == EGL_BUFFER_PRESERVED;
    }
    return kept;
}

// GLX copies a rectangle of the back buffer into the window where the driver has GLX_MESA_copy_sub_buffer,
// and the back buffer keeps its picture, as nothing is swapped. The library is looked at only when SDL has
// loaded it, and then the context must be GLX's.
std::optional<PartCopier> findPartCopier() {
    const LoadedLibrary glx("libGL.so.1");
    if (!glx) return std::nullopt;
    using CurrentContext = void* (*)();
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    using ProcAddress = void* (*)(const unsigned char* name);
    const auto currentContext = glx.find<CurrentContext>("glXGetCurrentContext");
    const auto currentDisplay = glx.find<CurrentDisplay>("glXGetCurrentDisplay");
    const auto currentDrawable = glx.find<CurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = glx.find<QueryContext>("glXQueryContext");
    const auto queryExtensions = glx.find<QueryExtensions>("glXQueryExtensionsString");
    const auto procAddress = glx.find<ProcAddress>("glXGetProcAddressARB");
    std::optional<PartCopier> copier;
    constexpr int kScreenAttribute = 0x800C;  // GLX_SCREEN
    int screen = 0;
    if (currentContext && currentDisplay && currentDrawable && queryContext && queryExtensions &&
        procAddress && currentContext() && currentDisplay() && currentDrawable() &&
        queryContext(currentDisplay(), currentContext(), kScreenAttribute, &screen) == 0) {
        const char* extensions = queryExtensions(currentDisplay(), screen);
        const std::string listed = " " + std::string(extensions ? extensions : "") + " ";
        const auto copy = reinterpret_cast<PartCopier::Copy>(
            procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        if (copy && listed.find(" GLX_MESA_copy_sub_buffer ") != std::string::npos)
            copier = PartCopier{copy, currentDisplay(), currentDrawable()};
    }
    return copier;
}

}  // namespace

Window::Window(const std::string& title, IVec2 size, bool visible)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // Unless told otherwise, a window on X11 is GLX's where GLX can show a part of the picture, and else
    // EGL's, which can be asked to keep the picture over a swap. GLX promises nothing of it.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) != nullptr;
    for (int attempt = 0;; ++attempt) {
        m_window.reset(openWindow(title, visible ? size : IVec2(1), visible));
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
        if (!m_context) fail("The graphics driver does not offer OpenGL ES 3");
        if (!visible) break;
        m_partCopier = findPartCopier();
        const bool onGlx = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
                           !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
        if (m_partCopier || chosen || !onGlx || attempt > 0) break;
        m_context.reset();
        m_window.reset();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    // The driver stays loaded for good: Mesa leaks its tables each time it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    gl::setAvailable(true);
    Texture::prepareDriver();
    if (!visible) return;
    g_shown = m_window.get();
    SDL_SetWindowMinimumSize(g_shown, kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(g_shown);
    SDL_GL_SetSwapInterval(1);
    m_keepsPicture = !m_partCopier && askToKeepPicture();
    Log::info("window: {0}", m_partCopier     ? "changed parts are copied to it"
                             : m_keepsPicture ? "it keeps its picture over a swap"
                                              : "frames are copied to it whole");
    SDL_StopTextInput();
}

Window::~Window() {
    g_shown = nullptr;
    gl::setAvailable(false);
}

SDL_Window* Window::shown() { return g_shown; }

SystemRequests Window::pollEvents() {
    SystemRequests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) requests.quit = true;
        else if (event.type == SDL_APP_LOWMEMORY) requests.freeMemory = true;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            requests.exposed = true;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            requests.focus = true;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            requests.focus = false;
        else if (auto translated = translateEvent(event, *m_window)) input::inject(std::move(*translated));
    }
    return requests;
}

void Window::present() { SDL_GL_SwapWindow(m_window.get()); }

// The copy itself flushes what was drawn before it, as a swap does.
void Window::presentPart(const IVec2& low, const IVec2& high) {
    if (!m_partCopier) throw std::logic_error("this window cannot show a part of its picture");
    m_partCopier->copy(m_partCopier->display, m_partCopier->drawable, low.x, low.y, high.x - low.x,
                       high.y - low.y);
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// The software GL driver's compiler keeps thread-local values of its own, allocated as the threads first use
// them. The leak checker of the address sanitizer takes a block of such values that happens to begin 16 bytes
// into a page for one behind a header of an older C library, reads the sanitizer's own bookkeeping before it
// as that header, and at exit scans the memory that it names, which is not there: the checker crashes
// ("Tracer caught signal 11") in a program whose heap happens to fall so, about one in a hundred. Those
// blocks are reached through each thread's table of them all the same, so the checker still sees what they
// hold.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
