/*
 * Carries out the steps of a drawing through the methods listed in kVerbs. Paths to be painted go
 * through placed, which applies m_matrix and then m_pulls, so Canvas receives points in picture
 * units and widths have to be multiplied by zoom. Verbs with a block change the matrix, the roles
 * or the clip, run the block and put the old state back. Pulls are not taken back, and the dice
 * run on from step to step, so the order of steps decides the accidents.
 */
#include "art/ink/painter.h"

#include <numbers>
#include <stdexcept>

#include "art/ink/brushes.h"
#include "art/ink/verbs.h"

namespace art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// Drags everything near a point, as a thumb does wet clay.
struct Pull {
    Point centre;
    double radius;
    Point shift;

    Point at(Point point) const {
        const Point away = point - centre;
        const double nearness = 1 - (away.x * away.x + away.y * away.y) / (radius * radius);
        // Falls smoothly from the whole shift at the centre to nothing at the radius: with radius
        // 10 and distance 5, 0.75² = 0.5625 of it is left.
        return nearness > 0 ? shift * (nearness * nearness) : Point{};
    }
};

class Painter {
public:
    Painter(const Studio& studio, Canvas& canvas, Roles roles, const std::string& seed)
        : m_studio(studio), m_canvas(canvas), m_roles(std::move(roles)), m_dice(seed) {
        m_roles.emplace("outline", "ink");
    }

    void run(const std::vector<Step>& steps) { runSteps(*this, kVerbs, steps); }

private:
    static const Verbs<Painter> kVerbs;

    // Marks.

    void fill(const Step& step) {
        const Path path = placed(step);
        m_canvas.fill(path, paintOf(step));
        runInside(path, step.block);
    }

    void shape(const Step& step) {
        fill(step);
        // The outline comes after the fill and its block, so marks inside do not cover it.
        const double width = step.numberOr(1, 1) * zoom();
        m_canvas.fill(brushMarks(placed(step), width, Taper::Waver),
                      m_studio.palette.paint("outline", m_roles));
    }

    void soft(const Step& step) { m_canvas.wash(placed(step), paintOf(step), widthOf(step)); }
    void line(const Step& step) { m_canvas.stroke(placed(step), paintOf(step), widthOf(step)); }
    void brush(const Step& step) { mark(placed(step), step, Taper::Swell); }
    void flick(const Step& step) { mark(placed(step), step, Taper::Flick); }
    void grain(const Step& step) { m_canvas.grain(step.number(0)); }

    void strands(const Step& step) {
        mark(strandsBetween(placed(step), static_cast<int>(step.number(2)), m_dice), step, Taper::Swell);
    }

    void mountain(const Step& step) {
        for (const Contour& ridge : placed(step))
            paintMountain(m_canvas, ridge, paintOf(step), m_studio.palette.color(step.word(1), m_roles),
                          m_dice);
    }

    void text(const Step& step) {
        cairo_matrix_t placement = m_matrix;
        // The matrix alone places the text, so pulls do not bend it and its size needs no zoom.
        cairo_matrix_translate(&placement, step.number(2), step.number(3));
        std::string phrase = resolved(step.word(4));
        for (size_t i = 5; i < step.arguments.size(); ++i) phrase += " " + step.word(i);
        m_canvas.write(phrase, paintOf(step), step.number(1), placement);
    }

    // Placing and repeating.

    void clip(const Step& step) { runInside(placed(step), step.block); }

    void at(const Step& step) { runPlacedBy(step, 0, step.block); }

    void use(const Step& step) {
        const std::string name = resolved(step.word(0));
        // Lets a role leave a part out: with style cast as "_none", hat$style resolves to
        // hat_none, and no drawing of that name is looked up.
        if (name.ends_with("_none")) return;
        const std::vector<Step>& steps = m_studio.sketchbook.drawing(name).block;
        if (step.roles.empty()) return runPlacedBy(step, 1, steps);
        const Roles outer = m_roles;
        // Values are worked out from the outer cast, so a role changed earlier in this loop does
        // not affect the next.
        for (const auto& [role, value] : step.roles) m_roles[role] = inherited(value, outer);
        runPlacedBy(step, 1, steps);
        m_roles = outer;
    }

    void mirror(const Step& step) {
        run(step.block);
        // Sends x to 2a - x: with the axis at 50, 30 lands on 70. The dice have moved on since the
        // first run, so chance may treat the two halves differently.
        runMoved({2 * step.number(0), 0}, {-1, 1}, 0, step.block);
    }

    void repeat(const Step& step) {
        const Point stride{step.number(1), step.number(2)};
        for (int i = 0; i < step.number(0); ++i)
            runMoved(stride * i, {1, 1}, step.numberOr(3, 0) * kDegree * i, step.block);
    }

    void along(const Step& step) {
        for (const Contour& contour : step.path) {
            // One stop more than copies, since a copy sits in the middle of each piece. The path
            // is used unplaced because runMoved already adds to the matrix that places the block.
            const std::vector<Point> stops = resample(contour, static_cast<int>(step.number(0)) + 1);
            for (size_t i = 1; i < stops.size(); ++i) {
                const Point heading = stops[i] - stops[i - 1];
                runMoved(between(stops[i - 1], stops[i], 0.5), {1, 1}, std::atan2(heading.y, heading.x),
                         step.block);
            }
        }
    }

    void scatter(const Step& step) {
        const Bounds area = boundsOf(step.path);
        for (int i = 0; i < step.number(0); ++i) {
            const Point spot{m_dice.between(area.low.x, area.high.x),
                             m_dice.between(area.low.y, area.high.y)};
            // Drawn in a statement of its own, before the turn, because the order in which a
            // call's arguments are evaluated is not fixed.
            const double size = m_dice.between(0.65, 1.2);
            runMoved(spot, {size, size}, m_dice.spread(step.numberOr(1, 0)) * kDegree, step.block);
        }
    }

    /// Each of the nine copies meets the same accidents, so what leaves by one edge comes in by the other.
    void seamless(const Step& step) {
        const Dice start = m_dice;
        for (const double y : {-1, 0, 1}) {
            for (const double x : {-1, 0, 1}) {
                // Starting over also leaves the dice, after the last copy, as if the block had run
                // once.
                m_dice = start;
                runMoved(Point{x, y} * step.number(0), {1, 1}, 0, step.block);
            }
        }
    }

    void pull(const Step& step) { addPull(step, 1); }
    void vary(const Step& step) { addPull(step, m_dice.spread(1)); }

    // What the verbs share.

    void addPull(const Step& step, double strength) {
        Point centre{step.number(0), step.number(1)}, shift{step.number(3), step.number(4)};
        cairo_matrix_transform_point(&m_matrix, &centre.x, &centre.y);
        // A shift is a direction, so it is turned and scaled but not moved. Kept in picture units,
        // the pull also acts on paths placed after its block has ended.
        cairo_matrix_transform_distance(&m_matrix, &shift.x, &shift.y);
        m_pulls.push_back({centre, step.number(2) * zoom(), shift * strength});
    }

    void mark(const Path& path, const Step& step, Taper taper) {
        m_canvas.fill(brushMarks(path, widthOf(step), taper), paintOf(step));
    }

    void runInside(const Path& path, const std::vector<Step>& steps) {
        if (steps.empty()) return;
        m_canvas.pushClip(path);
        run(steps);
        m_canvas.popClip();
    }

    /// Runs steps at the "x y scale degrees squeeze" that start at argument `first`. A negative scale flips
    /// them; the squeeze narrows them.
    void runPlacedBy(const Step& step, size_t first, const std::vector<Step>& steps) {
        // For 10 20 -2 90 0.5 the scale is -2, so x is scaled by -2 * 0.5 = -1 and y by 2.
        const double scale = step.numberOr(first + 2, 1);
        runMoved({step.numberOr(first, 0), step.numberOr(first + 1, 0)},
                 {scale * step.numberOr(first + 4, 1), std::abs(scale)},
                 step.numberOr(first + 3, 0) * kDegree, steps);
    }

    void runMoved(Point offset, Point scale, double angle, const std::vector<Step>& steps) {
        const cairo_matrix_t outer = m_matrix;
        // Cairo applies the latest call first: a point is scaled, then turned, then moved, and
        // then taken through the outer matrix. Another order would turn or scale the offset too.
        cairo_matrix_translate(&m_matrix, offset.x, offset.y);
        cairo_matrix_rotate(&m_matrix, angle);
        cairo_matrix_scale(&m_matrix, scale.x, scale.y);
        run(steps);
        m_matrix = outer;
    }

    Path placed(const Step& step) const {
        if (step.path.empty()) throw std::runtime_error(step.verb + " needs a path");
        Path path = step.path;
        for (Contour& contour : path) {
            for (Point& point : contour.points) {
                cairo_matrix_transform_point(&m_matrix, &point.x, &point.y);
                const Point start = point;
                // Pulls are measured from `start` and not from the point as moved so far, so they
                // add up whatever their order.
                for (const Pull& pull : m_pulls) point = point + pull.at(start);
            }
        }
        return path;
    }

    /// A word whose ending "$role" is replaced by that role's value.
    std::string resolved(const std::string& word) const {
        const size_t dollar = word.find('$');
        if (dollar == word.npos) return word;
        const auto role = m_roles.find(word.substr(dollar + 1));
        if (role == m_roles.end()) throw std::runtime_error("nothing is cast as " + word.substr(dollar));
        return word.substr(0, dollar) + role->second;
    }

    // The length of a transformed x unit, so turning and flipping leave it alone while a squeeze
    // makes lines thinner.
    double zoom() const { return std::hypot(m_matrix.xx, m_matrix.yx); }
    double widthOf(const Step& step) const { return step.number(1) * zoom(); }

    Paint paintOf(const Step& step) const {
        Paint paint = m_studio.palette.paint(step.word(0), m_roles);
        const bool mirrored = m_matrix.xx < 0;
        // A gradient over a placed path runs from left to right in the picture and knows nothing
        // of the matrix, so a flipped shape needs its two colours exchanged.
        if (mirrored && paint.flow == Paint::Flow::Across) std::swap(paint.from, paint.to);
        return paint;
    }

    const Studio& m_studio;
    Canvas& m_canvas;
    Roles m_roles;
    Dice m_dice;
    cairo_matrix_t m_matrix{1, 0, 0, 1, 0, 0};
    std::vector<Pull> m_pulls;
};

const decltype(Painter::kVerbs) Painter::kVerbs = {
    {"fill", &Painter::fill},       {"shape", &Painter::shape},       {"soft", &Painter::soft},
    {"line", &Painter::line},       {"brush", &Painter::brush},       {"flick", &Painter::flick},
    {"strands", &Painter::strands}, {"mountain", &Painter::mountain}, {"text", &Painter::text},
    {"grain", &Painter::grain},     {"clip", &Painter::clip},         {"at", &Painter::at},
    {"use", &Painter::use},         {"mirror", &Painter::mirror},     {"repeat", &Painter::repeat},
    {"along", &Painter::along},     {"scatter", &Painter::scatter},   {"pull", &Painter::pull},
    {"vary", &Painter::vary},       {"seamless", &Painter::seamless},
};

}  // namespace

Canvas paintPicture(const Studio& studio, const std::string& name, double scale, const Roles& roles,
                    const std::string& seed) {
    const Step& picture = studio.sketchbook.drawing(name);
    Canvas canvas({picture.number(1), picture.number(2)}, scale);
    // An empty seed falls back to the name, so a picture meets the same accidents each time it is
    // painted.
    Painter(studio, canvas, roles, seed.empty() ? name : seed).run(picture.block);
    return canvas;
}

}  // namespace art
