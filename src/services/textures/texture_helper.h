// Filling, turning, resizing and cropping pictures. A result has the format of its source.
#pragma once

#include "engine/gfx/image.h"

namespace TextureHelper {

void writeColor(engine::Image& picture, engine::Color color);

/// Turns a picture anticlockwise about its centre, into one just large enough; the corners stay transparent.
engine::Image rotareTextureOri(const engine::Image& image, float degree);
/// The same by moving each pixel to its nearest new place, which can leave holes.
engine::Image rotateTextureDis(const engine::Image& image, float degree);

/// A bilinear resize that starts on the first pixel and stops short of the last.
engine::Image scaleTextureV2(const engine::Image& source, int width, int height);
/// A resize by `Image::sample`.
engine::Image scaleTexture(const engine::Image& source, int width, int height);

/// Fills the whole of `dest` from `source`, starting at the given pixel.
void textureCrop(const engine::Image& source, int fromX, int fromY, engine::Image& dest);

}  // namespace TextureHelper

namespace ImageUtil {

/// A resize in which each new pixel is the mean of the area it covers.
engine::Image Scale(const engine::Image& image, int width, int height);

}  // namespace ImageUtil
