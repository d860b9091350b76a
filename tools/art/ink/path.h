// Outlines as chains of points, and the short notation that drawings give them in.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

namespace art {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Contour {
    std::vector<Point> points;
    bool closed = false;
};
using Path = std::vector<Contour>;

struct Bounds {
    Point low, high;

    Point size() const { return high - low; }
};

/// Contours separated by ';'. Each is "rect x y w h [radius]", "oval x y rx [ry]", "poly" and points joined
/// by straight lines, or just points ("x,y") on a smooth curve, of which those ending in '!' are corners.
Path parsePath(std::string_view text, bool closed);

Bounds boundsOf(const Path& path);
double lengthOf(const Contour& contour);
/// `count` (two or more) points at even distances from the contour's start to its end.
std::vector<Point> resample(const Contour& contour, int count);
inline Point between(Point a, Point b, double t) { return a + (b - a) * t; }

}  // namespace art
