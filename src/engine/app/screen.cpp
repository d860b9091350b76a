#include "engine/app/screen.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <SDL2/SDL.h>

#include "engine/app/window.h"
#include "engine/gfx/gl.h"

namespace engine::screen {
namespace {

// What stands in for the desktop when no window is shown.
IVec2 g_size = kInitialSize;
bool g_fullscreen = false;
std::string g_clipboard;

/// Windows are measured in points, which on a dense display hold several pixels.
float pixelsPerPoint(SDL_Window* window) {
    int points = 1;
    SDL_GetWindowSize(window, &points, nullptr);
    return static_cast<float>(size().x) / static_cast<float>(std::max(points, 1));
}

}  // namespace

IVec2 size() {
    IVec2 pixels = g_size;
    if (SDL_Window* window = Window::shown()) SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

void resize(IVec2 pixels) {
    g_size = pixels;
    if (SDL_Window* window = Window::shown()) {
        const IVec2 points = Vec2(pixels) / pixelsPerPoint(window);
        SDL_SetWindowSize(window, points.x, points.y);
    }
}

float dpi() {
    constexpr float kDesktopDpi = 96.f;
    float diagonal = 0.f;
    SDL_Window* window = Window::shown();
    if (!window)
        return gl::available() ? kDesktopDpi : 0.f;  // so that a screenshot shows what a desktop does
    // A display that does not tell (a virtual one, some remote desktops) is taken for an ordinary monitor, so
    // that the window is laid out as the screenshots and the tests lay it out.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, nullptr, nullptr) != 0 ||
        diagonal <= 0)
        return kDesktopDpi;
    return diagonal;
}

IVec2 displaySize() {
    SDL_DisplayMode mode{};
    SDL_Window* window = Window::shown();
    if (!window || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return size();
    return Vec2(mode.w, mode.h) * pixelsPerPoint(window);
}

bool fullscreen() { return g_fullscreen; }

void setResolution(IVec2 pixels, bool fullscreen) {
    SDL_Window* window = Window::shown();
    if (!window) {
        g_size = pixels;
        g_fullscreen = fullscreen;
        return;
    }
    if (fullscreen) {
        SDL_DisplayMode mode{};
        mode.w = pixels.x;
        mode.h = pixels.y;
        SDL_SetWindowDisplayMode(window, &mode);
    }
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0) return;
    g_fullscreen = fullscreen;
    if (!fullscreen) resize(pixels);
}

void setTextInput(const std::optional<Rect>& field) {
    SDL_Window* window = Window::shown();
    if (!window) return;
    if (!field) return SDL_StopTextInput();
    const Vec4 fromTop(field->x, static_cast<float>(size().y) - field->top(), field->size());
    const glm::ivec4 points = fromTop / pixelsPerPoint(window);
    const SDL_Rect area{points.x, points.y, points.z, points.w};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string clipboard() {
    if (!Window::shown()) return g_clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboard(const std::string& text) {
    if (Window::shown()) SDL_SetClipboardText(text.c_str());
    else g_clipboard = text;
}

bool isWebLink(std::string_view url) {
    const auto continuesAfter = [url](std::string_view scheme) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): bounded by the shorter, the scheme
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (continuesAfter("http://") || continuesAfter("https://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

// SDL hands the address to the desktop's opener as one argument; no command line is ever built from it.
bool openLink(const std::string& url) {
    return isWebLink(url) && Window::shown() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine::screen
