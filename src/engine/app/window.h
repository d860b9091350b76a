// The window with its OpenGL ES 3 context, and the source of the player's input.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// There is no display, or it cannot do OpenGL ES 3. The message is one line, meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the system has asked of the program, besides input.
struct SystemRequests {
    bool quit = false;
    bool freeMemory = false;
    bool exposed = false;       // what the window showed may be lost, and is to be drawn again
    std::optional<bool> focus;  // the window gained (true) or lost the focus
};

/// A copy of a rectangle of the back buffer into the window, from GLX.
struct PartCopier {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    Copy copy = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};

class Window {
public:
    /// A hidden window gives only a context, and needs no display. The first window's kind decides the video
    /// driver for the whole process. Throws DisplayError.
    Window(const std::string& title, IVec2 size, bool visible);
    ~Window();

    /// The window that the player sees, or null.
    static SDL_Window* shown();

    /// Queues the player's input (see `input::inject`).
    SystemRequests pollEvents();
    void present();
    /// The window's picture is kept over `present`, so that the next frame may draw over it in part.
    bool keepsPicture() const { return m_keepsPicture; }
    /// The window can be given the pixels from `low` to `high` (not included) of the back buffer alone, which
    /// keeps its picture; elsewhere the window shows what it showed.
    bool presentsInPart() const { return m_partCopier.has_value(); }
    void presentPart(const IVec2& low, const IVec2& high);

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    bool m_keepsPicture = false;
    std::optional<PartCopier> m_partCopier;
};

}  // namespace engine
