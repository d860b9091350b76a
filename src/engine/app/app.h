// The application: its window, its current scene and the main loop. There is one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/tasks.h"
#include "engine/app/curtain.h"
#include "engine/app/scene.h"
#include "engine/app/screen.h"
#include "engine/scene/renderer.h"

namespace engine {

class Window;

enum class Display {
    Window,
    Offscreen,  ///< draws, without needing a desktop
    None,       ///< never draws, and needs no GL
};

struct AppOptions {
    Display display = Display::Window;
    IVec2 size = screen::kInitialSize;
    std::string title{};
};

class App {
public:
    /// Begins with an empty scene. Throws DisplayError (window.h).
    explicit App(const AppOptions& options);
    /// Cancels every task and closes the scene.
    ~App();

    /// Throws std::logic_error when there is none.
    static App& current();
    static bool exists();

    // Scenes

    /// While the next scene is being constructed this is an empty one.
    Scene& scene() const { return *m_scene; }
    const std::string& sceneName() const { return m_sceneName; }
    /// Seconds since the scene was loaded.
    float sceneTime() const { return static_cast<float>(m_sceneTime); }

    /// Changes the scene at once, so not from a task or a component. Throws for an unknown name, as does
    /// `fadeToScene`.
    void loadScene(const std::string& name);
    void fadeToScene(const std::string& name);
    /// Covers and uncovers the screen. Each report runs as a task of the scene, and none once that is left.
    void playTransition(TransitionStyle style, TransitionListener listener);
    /// Input is blocked meanwhile.
    bool inTransition() const { return m_curtain.busy(); }

    // Real time

    /// Steps and draws until `quit`, or until the window is closed.
    void run();
    void quit(int exitCode = 0) { m_exitCode = exitCode; }
    bool quitting() const { return m_exitCode.has_value(); }
    int exitCode() const { return m_exitCode.value_or(0); }
    /// The most frames a second that `run` shows; 0 for no limit.
    void setFrameRate(int framesPerSecond) { m_frameRate = framesPerSecond; }

    // Time of the caller's choosing. None of these draws.

    void step(float seconds = tasks::kVirtualFrameSeconds);
    void stepFor(float seconds);
    /// False when the condition still fails after `limitSeconds`, or once the application is quitting.
    bool stepUntil(const std::function<bool()>& condition, float limitSeconds = 60.f);

    // Pictures. Without a display `draw` does nothing and the other two throw std::logic_error.

    /// Draws the frame, unless it would show what the screen shows already.
    void draw();
    /// The frames that `draw` did not skip.
    long framesDrawn() const { return m_framesDrawn; }
    /// Of those, the frames drawn again only where they changed.
    long framesDrawnInPart() const { return m_framesDrawnInPart; }
    /// Of them, those of which only the part drawn again was sent to the window.
    long framesPresentedInPart() const { return m_framesPresentedInPart; }
    /// The rectangle of pixels that the last of those was drawn again in.
    std::optional<Rect> lastPartDrawn() const { return m_lastPartDrawn; }
    /// That rectangle's parts, drawn again each on its own.
    const std::vector<Rect>& lastPartsDrawn() const { return m_lastPartsDrawn; }
    /// Frames are drawn in part over what the window shows, as it keeps its picture over a swap.
    bool drawsOverWindow() const;
    /// Frames drawn in part are drawn over the window's back buffer, which no swap spoils while the screen
    /// stands still, and sent to the window in that part alone.
    bool presentsInPart() const;
    /// The picture that `draw` made last. Throws std::logic_error without a display.
    Image shown();
    Image capture();
    void saveFrame(const std::filesystem::path& pngFile);
    Renderer& renderer() { return m_renderer; }

private:
    void closeScene();
    void pollSystem();
    void updateScene(void (Component::*phase)(float), float seconds);
    /// `again`: the frame rehearsed just before, with nothing changed since.
    void drawInto(RenderTarget& target, bool again = false);
    bool drawsOverBackBuffer() const;

    Display m_display;
    std::unique_ptr<Window> m_window;
    Renderer m_renderer;
    Curtain m_curtain;
    std::unique_ptr<Scene> m_scene = std::make_unique<Scene>();
    std::string m_sceneName;
    int m_scenesLoaded = 0;
    double m_sceneTime = 0.0;
    double m_unsteppedTime = 0.0;
    RunningComponents m_running;
    IVec2 m_screenSize;
    int m_frameRate = 60;
    RenderTargetPtr m_picture;               // kept from frame to frame
    bool m_pictureShown = false;             // it holds what the screen shows
    IVec2 m_windowSize{0};                   // of the last frame drawn over the window's back buffer
    bool m_backBufferShown = false;          // which holds what the window shows
    std::optional<gl::Fingerprint> m_shown;  // how it was drawn
    bool m_rehearse = false;  // the last frame drawn changed only a part of the screen, or none
    long m_framesDrawn = 0;
    long m_framesDrawnInPart = 0;
    long m_framesPresentedInPart = 0;
    std::optional<Rect> m_lastPartDrawn;
    std::vector<Rect> m_lastPartsDrawn;
    std::optional<int> m_exitCode;
};

/// The body of a program's `main`: makes the application, lets `setUp` load the first scene, and runs it.
/// Gives the exit code, which is 1, after one line on standard error, when there is no usable display.
int runApp(const AppOptions& options, const std::function<void(App&)>& setUp);

}  // namespace engine
