/*
 * Turns contours into filled shapes that look brushed, by widening a resampled line to both sides
 * by a changing half width. paintMountain roughens its ridge with craggy and then paints from back
 * to front: colour, folds clipped to the body, the crest line, and moss. The Dice are passed by
 * reference through these steps, so adding, dropping or reordering a draw changes the accidents
 * that follow.
 */
#include "art/ink/brushes.h"

#include <algorithm>
#include <numbers>

namespace art {
namespace {

double pressure(Taper taper, double t, double length) {
    switch (taper) {
        case Taper::Swell: return 0.08 + 0.92 * std::pow(std::abs(std::sin(t * std::numbers::pi)), 0.7);
        case Taper::Flick: return std::min(0.45 + t * 5, 1.0) * (1.04 - t * t);
        // Depends on the distance drawn, not on t alone, so a long outline wavers as often per
        // unit as a short one. The factor stays between 0.55 and 1.15.
        case Taper::Waver: return 0.85 + 0.3 * std::sin(t * length / 9) * std::cos(t * length / 23);
    }
    return 1;
}

Contour brushMark(const Contour& contour, double width, Taper taper) {
    const double length = lengthOf(contour);
    const double step = taper == Taper::Waver ? 0.9 : 2.2;
    // The lower limit keeps count - 1 from being zero further down. A length of 100 gives 45, or
    // 111 for Waver.
    const int count = std::clamp(static_cast<int>(length / step), 9, 900);
    const std::vector<Point> spine = resample(contour, count);
    Contour mark{std::vector<Point>(2 * spine.size()), true};
    for (size_t i = 0; i < spine.size(); ++i) {
        const Point heading = spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1];
        const double half = width / 2 * pressure(taper, static_cast<double>(i) / (count - 1), length);
        const Point side = Point{-heading.y, heading.x} * (half / std::max(heading.length(), 1e-9));
        mark.points[i] = spine[i] + side;
        // One side is filled in from the front and the other from the back, so the points run up
        // the spine and down again as one closed outline.
        mark.points[mark.points.size() - 1 - i] = spine[i] - side;
    }
    return mark;
}

/// Breaks a smooth line into crags by displacing midpoints again and again.
Contour craggy(const Contour& line, Dice& dice) {
    constexpr int kCrags = 15, kRounds = 4;
    constexpr double kRoughness = 0.2;
    std::vector<Point> points = resample(line, kCrags);
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Point> finer{points.front()};
        for (size_t i = 1; i < points.size(); ++i) {
            const Point chord = points[i] - points[i - 1];
            // The offset is a share of the chord, so it shrinks as the pieces halve: at most 0.2
            // of it in the first round and 0.14 in the last. Old points stay where they are, the
            // two ends included.
            finer.push_back(between(points[i - 1], points[i], 0.5) +
                            Point{-chord.y, chord.x} * dice.spread(kRoughness - round * 0.02));
            finer.push_back(points[i]);
        }
        points = std::move(finer);
    }
    return {points};
}

/// Creases that run from the ridge down the slopes, each with its shaded side.
void paintFolds(Canvas& canvas, const Contour& ridge, const Bounds& bounds, Color ink, Dice& dice) {
    constexpr int kFolds = 26;
    const double summit = std::ranges::min(ridge.points, {}, &Point::y).x;
    for (int i = 0; i < kFolds; ++i) {
        const Point top = ridge.points[dice.index(ridge.points.size())];
        const double drop = (bounds.high.y - top.y) * dice.between(0.3, 0.75);
        // Folds tend to lean towards the summit: with a drop of 100, one on its left ends between
        // 25 units left and 45 right of its top.
        const double lean = (top.x < summit ? 1 : -1) * dice.between(-0.25, 0.45) * drop;
        const Point foot = top + Point{lean, drop};
        const Contour fold = craggy({{top, top + Point{lean * 0.75, drop * 0.4}, foot}}, dice);
        Contour shade = fold;
        shade.points.push_back(foot + Point{drop * 0.3, 0});
        shade.points.push_back(top + Point{drop * 0.14, drop * 0.15});
        canvas.fill({shade}, {ink.faded(0.2), ink.faded(0), Paint::Flow::Down});
        canvas.fill(brushMarks({fold}, 1.3, Taper::Flick), {ink.faded(0.6), ink.faded(0), Paint::Flow::Down});
    }
}

void paintMoss(Canvas& canvas, const Contour& ridge, const Bounds& bounds, Color ink, Dice& dice) {
    constexpr int kClumps = 22, kDotsPerClump = 7;
    Path dots;
    for (int clump = 0; clump < kClumps; ++clump) {
        const Point centre = ridge.points[dice.index(ridge.points.size())];
        // y grows downwards, so this keeps the upper 60 percent: on a crest from y = 100 to 200, a
        // centre past 160 gets no dots.
        if (centre.y > std::lerp(bounds.low.y, bounds.high.y, 0.6)) continue;
        for (int dot = 0; dot < kDotsPerClump; ++dot) {
            const Point at = centre + Point{dice.spread(7), dice.between(-2, 7)};
            dots.push_back({{at - Point{2.4, 0}, at + Point{2.4, 0}}});
        }
    }
    canvas.fill(brushMarks(dots, 2.2, Taper::Swell), {ink.faded(0.75), ink});
}

}  // namespace

Path brushMarks(const Path& path, double width, Taper taper) {
    Path marks;
    for (const Contour& contour : path) marks.push_back(brushMark(contour, width, taper));
    return marks;
}

Path strandsBetween(const Path& guides, int count, Dice& dice) {
    constexpr int kJoints = 16;
    std::vector<std::vector<Point>> joints;
    for (const Contour& guide : guides) joints.push_back(resample(guide, kJoints));
    Path strands;
    for (int i = 0; i < count; ++i) {
        // Strands share the fan out in equal slots and land at random within them. With 3 guides
        // and 10 strands, i = 7 and a draw of 0.5 give place 1.5, halfway between guides 1 and 2.
        // A lone guide makes at() below throw.
        const double place = (i + dice.unit()) / count * static_cast<double>(guides.size() - 1);
        const auto guide = static_cast<size_t>(place);
        const Point stray{dice.spread(1.2), dice.spread(1.2)};
        const size_t first = dice.index(2), end = kJoints - dice.index(4);
        Contour& strand = strands.emplace_back();
        for (size_t j = first; j < end; ++j) {
            const Point at = between(joints[guide][j], joints.at(guide + 1)[j], place - std::floor(place));
            strand.points.push_back(at + stray * (static_cast<double>(j) / kJoints));
        }
    }
    return strands;
}

void paintMountain(Canvas& canvas, const Contour& ridge, const Paint& paint, Color ink, Dice& dice) {
    const Contour crest = craggy(ridge, dice);
    const Bounds bounds = boundsOf({crest});
    Contour body = crest;
    // The body ends level with the lowest point of the crest, and the gradients below have faded
    // out by there. Halfway down, three coats of an opaque colour still cover 87.5 percent, where
    // one would cover half.
    body.points.push_back({crest.points.back().x, bounds.high.y});
    body.points.push_back({crest.points.front().x, bounds.high.y});

    // The foot's colour lies under the crest's, so that the slope is solid until the mist takes it.
    for (int coat = 0; coat < 3; ++coat)
        canvas.fill({body}, {paint.to, paint.to.faded(0), Paint::Flow::Down});
    canvas.fill({body}, {paint.from, paint.from.faded(0), Paint::Flow::Down});
    canvas.pushClip({body});
    paintFolds(canvas, crest, bounds, ink, dice);
    canvas.popClip();
    canvas.fill(brushMarks({crest}, 1.6, Taper::Waver), {ink, ink.faded(0), Paint::Flow::Down});
    // Painted outside the clip, so dots may stand out above the ridge.
    paintMoss(canvas, crest, bounds, ink, dice);
}

}  // namespace art
