// Facts about the device, and the fitting of the interface to its screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/signal.h"

namespace DeviceHelper {

bool SupportMultuThreading();
int MaxBackGroudThreadingNum();
bool isDesktopPlatform();
bool isMobilePlatform();
bool isSupportTextureArray();
/// The major version in the upper 16 bits and the minor in the lower, in hexadecimal: "30002" for 3.2.
/// "0", after a warning, when it cannot be read.
std::string getGLESVersion();
/// The processor's highest frequency, and the memory of the system; 0 when the system does not tell.
int processorMHz();
int systemMemoryMB();
/// The names of the picture formats that the device can draw, each followed by "++++".
std::string supportedTextureFormats();

/// What the interface is fitted to. Lengths are pixels.
struct Screen {
    engine::Vec2 size;
    float dpi;  ///< 0 when unknown.
    engine::Rect safeArea;
};

/// The window. No notch covers any of it.
Screen currentScreen();

/// Gives the scene's canvas the reference resolution that suits the screen's size in inches.
void adjustCanvas(const Screen& screen = currentScreen());
void calcOffsetForSafeArea(const Screen& screen = currentScreen());

/// The part of the canvas that no notch covers, in canvas units.
engine::Rect UISafeArea();
/// The canvas's size in its own units, and that divided by its scale factor.
engine::IVec2 UIScreenSize();
engine::IVec2 UISize();
/// 0 for 1136 x 640, 1 for 1920 x 1080 and 2 for 2560 x 1440.
int ResolutionLevel();

/// After every scene load, and whenever the window has changed its size.
engine::Signal<>& OnCanvasAdjusted();

engine::Signal<>& lowmemorydelegate();
void OnLowMemery();
void TestTriggerLowMemory();

/// The application holds one. While it lives every scene's canvas is adjusted, the system's low-memory
/// warning is passed on, and on a desktop F4 switches full screen.
class Watcher {
public:
    Watcher();

private:
    std::vector<engine::Connection> m_connections;
};

}  // namespace DeviceHelper
