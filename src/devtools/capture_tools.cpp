/*
 * Takes pictures of the screen or of a camera, writes some of them as PNG files, and shrinks,
 * scales or compresses images. Screen pictures depend on a finished frame and so wait for one,
 * while Capture draws into a target of its own and does not. The remaining functions return new
 * pictures and leave the one handed in as it was.
 */
#include "devtools/capture_tools.h"

#include <algorithm>

#include "base/files.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "engine/app/app.h"
#include "engine/gfx/render_target.h"
#include "engine/scene/camera.h"
#include "engine/widgets/widget.h"
#include "services/textures/etc1_util.h"
#include "services/textures/texture_helper.h"

using namespace engine;

namespace {

// ETC1 packs blocks of 4 by 4 pixels, and 512 divides evenly into 128 of them a side.
constexpr int kCompressedSide = 512;

void writePicture(const char* name, const Image& picture) {
    Files::write(Platform::dataDir() / name, encodePng(picture));
}

}  // namespace

namespace CaptureHelper {

Image screenPicture(const Widget& widget) {
    tasks::nextFrame();
    const Image screen = App::current().capture();
    // Read after the wait, so that the rectangle belongs to the frame that was captured.
    const Rect rect = widget.screenRect();
    Image picture(static_cast<int>(rect.width), static_cast<int>(rect.height), PixelFormat::RGB24);
    // The screen's rows run from the bottom, the widgets' from the top.
    const int bottom = screen.height() - static_cast<int>(rect.y + rect.height);
    // On a screen 1080 high, a widget at y 100 and 200 high gives a bottom of 780, the first row
    // to copy.
    TextureHelper::textureCrop(screen, static_cast<int>(rect.x), bottom, picture);
    return picture;
}

Image CaptureByUI(const Widget& widget) {
    Image picture = screenPicture(widget);
    writePicture("test_ui.png", picture);
    return picture;
}

}  // namespace CaptureHelper

namespace RTCameraHelper {

Image Capture(const Node& root, Camera& camera) {
    const auto target = RenderTarget::temporary(camera.pixelSize(), Depth::Buffered);
    App::current().renderer().drawCamera(root, camera, *target);
    const Image picture = target->read();
    writePicture("test.png", picture);
    return picture;
}

// Columns and rows left over are dropped: a width of 10 with divisor 3 gives 3 pixels, made of
// columns 0 to 8. A picture smaller than the divisor comes out with a side of zero.
Image ResizeByComputeShader(const Image& picture, int divisor) {
    // Zero and negative divisors count as 1, which copies the picture and avoids a division by
    // zero.
    divisor = std::max(divisor, 1);
    const int width = picture.width() / divisor, height = picture.height() / divisor;
    Image resized(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int dy = 0; dy < divisor; ++dy) {
                for (int dx = 0; dx < divisor; ++dx) {
                    const Color one = toColor(picture.pixel(x * divisor + dx, y * divisor + dy));
                    sum = {sum.r + one.r, sum.g + one.g, sum.b + one.b, sum.a + one.a};
                }
            }
            const float count = static_cast<float>(divisor * divisor);
            // Alpha is averaged like the colours and does not weight them, so a transparent
            // pixel's colour counts in full.
            resized.setPixel(x, y, toColor32({sum.r / count, sum.g / count, sum.b / count, sum.a / count}));
        }
    }
    return resized;
}

Image ResizeByRT(const Image& picture, int width, int height) {
    return TextureHelper::scaleTexture(picture, width, height);
}

}  // namespace RTCameraHelper

namespace testgpucompress {

TexturePtr compress(const Image& org_tex) {
    Image square(kCompressedSide, kCompressedSide);
    TextureHelper::textureCrop(org_tex.converted(PixelFormat::RGBA32), 0, 0, square);
    return etc1util::compress(square);
}

}  // namespace testgpucompress
