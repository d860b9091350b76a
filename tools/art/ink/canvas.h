// A picture being painted: the marks Cairo can make on it, and its PNG and JPEG forms.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

#include "art/ink/palette.h"
#include "art/ink/path.h"

namespace art {

class Canvas {
public:
    /// A transparent canvas of `size` drawing units, each `scale` pixels wide.
    Canvas(Point size, double scale);

    int width() const { return cairo_image_surface_get_width(m_surface.get()); }
    int height() const { return cairo_image_surface_get_height(m_surface.get()); }

    void fill(const Path& path, const Paint& paint);
    /// Fills with an edge that fades over about `radius` units.
    void wash(const Path& path, const Paint& paint, double radius);
    void stroke(const Path& path, const Paint& paint, double width);
    /// Writes text centred on the origin of `placement`.
    void write(const std::string& text, const Paint& paint, double size, const cairo_matrix_t& placement);
    /// Roughens what is painted so far like the fibres of paper; `strength` is in levels of 255.
    void grain(double strength);
    void setPixels(const std::function<Color(int x, int y)>& colorAt);

    void pushClip(const Path& path);
    void popClip();

    /// Copies another canvas to a pixel position and repeats its edge `bleed` pixels outward.
    void paste(const Canvas& other, int x, int y, int bleed);

    std::string png() const;
    std::string jpeg(int quality) const;

private:
    void setPaint(const Paint& paint, const Bounds& bounds);

    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    double m_scale;
    Surface m_surface;
    Context m_context;
    std::vector<Path> m_clips;
};

}  // namespace art
