/*
 * Answers questions about the hardware and keeps one shared Fitting, which tells how the interface
 * lies on the screen. The Watcher drives it: a scene load picks a reference resolution and then
 * measures the canvas, a resize just measures again, and both emit OnCanvasAdjusted afterwards, so
 * that listeners read the new values. The getters return the last measurement and never measure
 * themselves. With no canvas the earlier values stay.
 */
#include "services/device/device_helper.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/strings.h"
#include "engine/app/loop.h"
#include "engine/app/screen.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/texture.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace DeviceHelper {
namespace {

using engine::Canvas;
using engine::IVec2;
using engine::Rect;
using engine::Vec2;

// Indexed by Fitting::level, so the order must match what ResolutionLevel promises.
constexpr std::array<IVec2, 3> kResolutions = {IVec2{1136, 640}, IVec2{1920, 1080}, IVec2{2560, 1440}};
constexpr float kTabletInches = 7;
constexpr float kMonitorInches = 23;
constexpr int kProcessorsTooFewForThreads = 2;

struct Fitting {
    int level = 0;
    IVec2 screenSize = kResolutions[0];
    IVec2 size = kResolutions[0];
    Rect safeArea = Rect::between({0, 0}, kResolutions[0]);
};

Fitting g_fitting;

// Goes by the diagonal: 1920 x 1080 at 96 dpi is 20 x 11.25 inches, about 22.9 across, and gets
// level 1; 2560 x 1440 at 96 dpi is about 30.6 and gets level 2. With an unknown dpi, or under 7
// inches, both the level and the canvas's reference stay as they were.
void chooseReference(Canvas& canvas, const Screen& screen) {
    Log::info("DPI:{0}", screen.dpi);
    if (screen.dpi <= 0) return;
    const float inches = glm::length(screen.size / screen.dpi);
    Log::info("screen inch:{0}", inches);
    if (inches < kTabletInches) return;
    g_fitting.level = inches >= kMonitorInches ? 2 : 1;
    canvas.setReference(kResolutions[g_fitting.level]);
}

/// A file of the system's own, whose size the file system does not tell; empty when there is none.
std::string systemFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void switchFullscreenOnKey() {
    if (!isDesktopPlatform() || !engine::input::keyReleased(engine::Key::F4)) return;
    engine::screen::setResolution(kResolutions[g_fitting.level], !engine::screen::fullscreen());
}

}  // namespace

bool SupportMultuThreading() { return Platform::facts().processorCount > kProcessorsTooFewForThreads; }

// Leaves one processor free; a device with a single processor gets 0.
int MaxBackGroudThreadingNum() { return Platform::facts().processorCount - 1; }

bool isDesktopPlatform() { return Platform::inEditor() || !Platform::isMobile(); }

bool isMobilePlatform() { return Platform::isMobile(); }

bool isSupportTextureArray() { return engine::gl::available(); }  // every OpenGL ES 3 has them

std::string getGLESVersion() {
    if (const auto version = engine::gl::version()) return strFormat("{0:x}", version->x << 16 | version->y);
    Log::warning("GetOpenGL, Exception: there is no OpenGL ES context");
    return "0";
}

// Asks cpufreq first, which counts in kHz: 2400000 becomes 2400. Where that file is missing or
// holds no number, the first "cpu MHz" line of /proc/cpuinfo serves; atoi stops at the decimal
// point, so "2400.000" gives 2400 too.
int processorMHz() {
    constexpr int kKHzPerMHz = 1000;
    const std::string highest = systemFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (const auto kHz = Strings::parseInt(Strings::trim(highest))) return *kHz / kKHzPerMHz;
    const std::string info = systemFile("/proc/cpuinfo");
    const std::size_t line = info.find("cpu MHz");
    const std::size_t colon = info.find(':', line);
    if (line == std::string::npos || colon == std::string::npos) return 0;
    return std::atoi(info.c_str() + colon + 1);
}

int systemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageBytes <= 0) return 0;
    // Widened before multiplying, since the byte count may not fit a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageBytes / (1 << 20));
}

std::string supportedTextureFormats() {
    using engine::PixelFormat;
    std::string names;
    for (const PixelFormat format :
         {PixelFormat::Alpha8, PixelFormat::RGB24, PixelFormat::RGBA32, PixelFormat::ARGB32,
          PixelFormat::ETC_RGB4, PixelFormat::PVRTC_RGB4, PixelFormat::DXT1}) {
        if (engine::deviceSupports(format)) names.append(engine::nameOf(format)).append("++++");
    }
    return names;
}

Screen currentScreen() {
    const Vec2 size = engine::screen::size();
    return {size, engine::screen::dpi(), Rect::between({0, 0}, size)};
}

void adjustCanvas(const Screen& screen) {
    if (!Canvas::current()) return;
    // The reference comes first, because the canvas is fitted and measured against it in the next
    // step.
    chooseReference(*Canvas::current(), screen);
    calcOffsetForSafeArea(screen);
}

void calcOffsetForSafeArea(const Screen& screen) {
    Canvas* canvas = Canvas::current();
    if (!canvas) return Log::info("no canvas?");
    // Fits before measuring, so that size() and scaleFactor() belong to the present screen.
    canvas->fitScreen();
    const Vec2 units = canvas->size();
    // At least one pixel a side, so that a window without area does not divide by zero.
    const Vec2 pixels = glm::max(screen.size, 1.0f);
    // Scales pixels to canvas units by the ratio of the two sizes: with 1280 units across 2560
    // pixels, an edge at pixel 100 lands at unit 50.
    const Rect area =
        Rect::between(screen.safeArea.min() * units / pixels, screen.safeArea.max() * units / pixels);
    g_fitting.safeArea = area;
    g_fitting.screenSize = units;
    g_fitting.size = units / canvas->scaleFactor();
    Log::info("uisafearea=(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", area.x, area.y, area.width,
              area.height);
    Log::info("uiscreensize=({0}, {1})", g_fitting.screenSize.x, g_fitting.screenSize.y);
}

Rect UISafeArea() { return g_fitting.safeArea; }

IVec2 UIScreenSize() { return g_fitting.screenSize; }

IVec2 UISize() { return g_fitting.size; }

int ResolutionLevel() { return g_fitting.level; }

// Built on the first call, so code that runs during static initialisation can connect too.
engine::Signal<>& OnCanvasAdjusted() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& lowmemorydelegate() {
    static engine::Signal<> signal;
    return signal;
}

void OnLowMemery() {
    Log::info("==receive low memery alert");
    lowmemorydelegate().emit();
}

void TestTriggerLowMemory() {
    Log::info("==[test]receive low memery alert");
    lowmemorydelegate().emit();
}

Watcher::Watcher() {
    // Back to level 0 and its sizes, until a scene load chooses another level.
    g_fitting = {};
    const Rect safe = currentScreen().safeArea;
    Log::info("safe area={0},{1},{2},{3}", safe.x, safe.y, safe.right(), safe.top());
    Log::info("texture arrays supported: {0}", isSupportTextureArray());
    calcOffsetForSafeArea();
    Log::info("{0} x {1}", engine::screen::displaySize().x, engine::screen::displaySize().y);

    engine::LoopSignals& loop = engine::loop();
    m_connections = {
        loop.sceneLoaded.connect([] {
            adjustCanvas();
            OnCanvasAdjusted().emit();
        }),
        // The reference stays until the next scene, so that the interface does not jump under a dragged edge.
        loop.resized.connect([] {
            calcOffsetForSafeArea();
            OnCanvasAdjusted().emit();
        }),
        loop.lowMemory.connect(OnLowMemery),
        loop.update.connect([](float) { switchFullscreenOnKey(); }),
    };
}

}  // namespace DeviceHelper
