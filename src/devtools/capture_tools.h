// Pictures taken of the screen and of cameras, and resizing and compressing them, for trying things out.
#pragma once

#include <filesystem>

#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace engine {
class Camera;
class Node;
class Widget;
}  // namespace engine

namespace CaptureHelper {

/// Waits for the end of the frame and gives the widget's rectangle of the screen.
engine::Image screenPicture(const engine::Widget& widget);

/// Waits for the end of the frame, takes the widget's rectangle of the screen and writes it as "test_ui.png"
/// into the data folder.
engine::Image CaptureByUI(const engine::Widget& widget);

}  // namespace CaptureHelper

namespace RTCameraHelper {

/// Draws the camera once and writes its picture as "test.png" into the data folder.
engine::Image Capture(const engine::Node& root, engine::Camera& camera);
/// Each new pixel the mean of a square of `divisor` by `divisor`, worked out on the processor.
engine::Image ResizeByComputeShader(const engine::Image& picture, int divisor);
engine::Image ResizeByRT(const engine::Image& picture, int width, int height);

}  // namespace RTCameraHelper

namespace testgpucompress {

/// The top left 512 by 512 pixels of the picture as an ETC texture; null when the encoder fails.
engine::TexturePtr compress(const engine::Image& org_tex);

}  // namespace testgpucompress
