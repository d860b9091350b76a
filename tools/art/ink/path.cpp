/*
 * Turns path notation into chains of points and measures them. parsePath cuts the text into
 * contours, and parseContour hands each to rectangle, oval or curveThrough, which flatten curves
 * into short straight pieces. The measuring functions therefore deal with points only. A closed
 * contour from parsePath ends by repeating its first point, which is how lengthOf and resample
 * come to include the closing side.
 */
#include "art/ink/path.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <stdexcept>

#include "art/ink/source.h"

namespace art {
namespace {

using Words = std::span<const std::string>;

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kCurveStep = 2.0;  // length of the straight pieces that stand for a curve

struct Knot {
    Point at;
    bool corner = false;
};

double argument(Words args, size_t index) {
    if (index >= args.size()) throw std::runtime_error("too few numbers in a path");
    return number(args[index]);
}

void addQuarter(Contour& contour, Point centre, Point radii, int quarter) {
    // Larger arcs get more pieces, by the root of the radius: 25 gives 3 + 10 = 13. A radius of 0
    // gives three pieces of no length, which is how a sharp corner comes out.
    const int steps = 3 + static_cast<int>(std::sqrt(std::max(radii.x, radii.y)) * 2);
    for (int step = 0; step <= steps; ++step) {
        const double angle = (quarter + static_cast<double>(step) / steps) * kQuarterTurn;
        contour.points.push_back(centre + Point{std::cos(angle) * radii.x, std::sin(angle) * radii.y});
    }
}

Contour oval(Words args) {
    // Without a fourth number the x radius serves for y too, which makes a circle.
    const Point radii{argument(args, 2), argument(args, args.size() > 3 ? 3 : 2)};
    Contour contour{{}, true};
    for (int quarter = 0; quarter < 4; ++quarter)
        addQuarter(contour, {argument(args, 0), argument(args, 1)}, radii, quarter);
    return contour;
}

Contour rectangle(Words args) {
    const double radius = args.size() > 4 ? argument(args, 4) : 0;
    const Point low{argument(args, 0) + radius, argument(args, 1) + radius};
    // A width of 10 with radius 2 leaves the centres 10 - 4 = 6 apart, so the arcs just reach the
    // outer edges.
    const Point high = low + Point{argument(args, 2) - 2 * radius, argument(args, 3) - 2 * radius};
    Contour contour{{}, true};
    int quarter = 0;
    // Quarter 0 sweeps from +x to +y and so belongs to the corner where both coordinates are high.
    // The other centres must follow in the order of the angles, or the arcs would bulge the wrong
    // way.
    for (const Point centre : {high, Point{low.x, high.y}, low, Point{high.x, low.y}})
        addQuarter(contour, centre, {radius, radius}, quarter++);
    return contour;
}

std::vector<Knot> parseKnots(Words args, bool allCorners) {
    std::vector<Knot> knots;
    for (std::string_view word : args) {
        const bool marked = word.ends_with('!');
        if (marked) word.remove_suffix(1);
        const std::vector<std::string> xy = split(word, ',');
        knots.push_back({{argument(xy, 0), argument(xy, 1)}, marked || allCorners});
    }
    if (knots.size() < 2) throw std::runtime_error("a contour needs two points");
    return knots;
}

/// The curve's direction at a knot, of unit length; zero at corners and open ends.
Point headingAt(const std::vector<Knot>& knots, size_t i, bool closed) {
    const size_t count = knots.size();
    if (knots[i].corner || (!closed && (i == 0 || i + 1 == count))) return {};
    // The line between the two neighbours gives the direction, and the modulo makes the first and
    // last knots of a closed contour neighbours.
    const Point chord = knots[(i + 1) % count].at - knots[(i + count - 1) % count].at;
    return chord.length() > 0 ? chord * (1 / chord.length()) : Point{};
}

Contour curveThrough(const std::vector<Knot>& knots, bool closed) {
    Contour contour{{knots.front().at}, closed};
    for (size_t i = 0; i < knots.size() - (closed ? 0 : 1); ++i) {
        const size_t next = (i + 1) % knots.size();
        const Point a = knots[i].at, d = knots[next].at;
        const double reach = (d - a).length();
        // Each piece is a cubic Bezier curve from a to d. A zero heading drops the control point
        // onto its knot, so a piece between two corners is a straight line.
        const Point b = a + headingAt(knots, i, closed) * (reach * 0.36);
        const Point c = d - headingAt(knots, next, closed) * (reach * 0.36);
        // A reach of 20 gives 10 pieces; short ones still get 5, and from 48 upwards the number
        // stays at 24.
        const int steps = std::clamp(static_cast<int>(reach / kCurveStep), 5, 24);
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps, s = 1 - t;
            contour.points.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) +
                                     d * (t * t * t));
        }
    }
    return contour;
}

Contour parseContour(Words args, bool closed) {
    if (args.empty()) throw std::runtime_error("an empty contour");
    // "rect" and "oval" come out closed even when the caller asks for open contours.
    if (args[0] == "rect") return rectangle(args.subspan(1));
    if (args[0] == "oval") return oval(args.subspan(1));
    const bool straight = args[0] == "poly";
    return curveThrough(parseKnots(args.subspan(straight ? 1 : 0), straight), closed);
}

}  // namespace

Path parsePath(std::string_view text, bool closed) {
    Path path;
    for (const std::string& part : split(text, ';')) {
        Contour contour = parseContour(words(part), closed);
        // For a rectangle this adds its last straight side. A closed curve is already back at its
        // start, so there it adds a piece of no length, which resample has to cope with.
        if (contour.closed) contour.points.push_back(contour.points.front());
        path.push_back(std::move(contour));
    }
    return path;
}

Bounds boundsOf(const Path& path) {
    // Starts inside out so that the first point sets both ends; a path without points returns it
    // like this.
    Bounds bounds{{HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL}};
    for (const Contour& contour : path) {
        for (const Point point : contour.points) {
            bounds.low = {std::min(bounds.low.x, point.x), std::min(bounds.low.y, point.y)};
            bounds.high = {std::max(bounds.high.x, point.x), std::max(bounds.high.y, point.y)};
        }
    }
    return bounds;
}

double lengthOf(const Contour& contour) {
    double length = 0;
    for (size_t i = 1; i < contour.points.size(); ++i)
        length += (contour.points[i] - contour.points[i - 1]).length();
    return length;
}

std::vector<Point> resample(const Contour& contour, int count) {
    const std::vector<Point>& points = contour.points;
    // Both ends are sampled, so a length of 12 with a count of 4 gives a spacing of 4 and goals at
    // 0, 4, 8 and 12.
    const double spacing = lengthOf(contour) / (count - 1);
    std::vector<Point> samples;
    size_t piece = 0;
    double walked = 0;
    const auto pieceLength = [&] { return (points[piece + 1] - points[piece]).length(); };
    for (int i = 0; i < count; ++i) {
        const double goal = spacing * i;
        // Goals only grow, so the walk never turns back. Stopping at the last piece keeps
        // points[piece + 1] in range, provided the contour has two points or more.
        for (; piece + 2 < points.size() && walked + pieceLength() < goal; ++piece) walked += pieceLength();
        const double t = pieceLength() > 0 ? (goal - walked) / pieceLength() : 0;
        samples.push_back(between(points[piece], points[piece + 1], t));
    }
    return samples;
}

}  // namespace art
