#include "engine/app/window.h"

#include <string_view>

#include <EGL/egl.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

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
    // Through EGL the window can be asked to keep its picture over a swap, which GLX does not promise.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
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
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!window && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        SDL_GL_UnloadLibrary();
        return openWindow(title, size, visible);
    }
    if (!window) fail("Cannot open a window with OpenGL ES 3");
    // The driver stays loaded for good: Mesa leaks its tables each time it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    return window;
}

// EGL keeps the back buffer over a swap only when asked to and able; GLX and others promise nothing of it.
// The library is looked at only when SDL has loaded it, and then the context must be EGL's.
bool askToKeepPicture() {
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return false;
    const auto find = [library](const char* name) { return dlsym(library, name); };
    const auto currentContext = reinterpret_cast<PFNEGLGETCURRENTCONTEXTPROC>(find("eglGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(find("eglGetCurrentDisplay"));
    const auto currentSurface = reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(find("eglGetCurrentSurface"));
    const auto setAttribute = reinterpret_cast<PFNEGLSURFACEATTRIBPROC>(find("eglSurfaceAttrib"));
    const auto query = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(find("eglQuerySurface"));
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
    dlclose(library);
    return kept;
}

}  // namespace

Window::Window(const std::string& title, IVec2 size, bool visible)
    : m_window(openWindow(title, visible ? size : IVec2(1), visible), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    if (!m_context) fail("The graphics driver does not offer OpenGL ES 3");
    gl::setAvailable(true);
    Texture::prepareDriver();
    if (!visible) return;
    g_shown = m_window.get();
    SDL_SetWindowMinimumSize(g_shown, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    m_keepsPicture = askToKeepPicture();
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

}  // namespace engine
