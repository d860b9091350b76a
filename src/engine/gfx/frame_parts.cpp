#include "engine/gfx/frame_parts.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace engine::gl {
namespace {

// Every part costs each call that reaches it once more, so two are drawn as one where that draws no more
// pixels beyond them than this; and changes in more parts than are worth drawing apart are joined.
constexpr float kPixelsAPart = 64.f * 64.f;
constexpr std::size_t kMostParts = 12;
// Changes scattered over more groups than this are drawn again in one rectangle around them all.
constexpr std::size_t kMostGroups = 24;
// Beyond so many rectangles apart, neighbours are not sought: the groups are joined first.
constexpr std::size_t kMostNeighbours = 48;

float area(const Rect& rect) { return rect.width * rect.height; }

Rect around(const Rect& a, const Rect& b) {
    return Rect::between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// The pixels that one rectangle around both draws beyond what either holds.
float waste(const Rect& a, const Rect& b) {
    return area(around(a, b)) - area(a) - area(b) + area(a.intersection(b));
}

// Each change joins the groups that it is better drawn with as one, and those that the result is, in turn:
// a text's glyphs become one group at once. Groups may overlap.
std::vector<Rect> grouped(std::span<const Rect> changes) {
    std::vector<Rect> groups;
    for (Rect group : changes) {
        for (std::size_t i = 0; i < groups.size();) {
            if (waste(group, groups[i]) > kPixelsAPart) {
                ++i;
                continue;
            }
            group = around(group, groups[i]);
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        groups.push_back(group);
        if (groups.size() > kMostGroups) return {};
    }
    return groups;
}

// The pixels that the groups cover, as rectangles that do not overlap: the groups' edges cut the screen into
// a grid of cells, the covered cells of each band of the grid make runs, and a run goes on a part of the band
// below with the same edges.
std::vector<Rect> apart(std::span<const Rect> groups) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Rect& group : groups) {
        xs.insert(xs.end(), {group.x, group.right()});
        ys.insert(ys.end(), {group.y, group.top()});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::ranges::unique(*edges).begin(), edges->end());
    }
    const auto indexOf = [](const std::vector<float>& edges, float edge) {
        return static_cast<std::size_t>(std::ranges::lower_bound(edges, edge) - edges.begin());
    };
    const std::size_t columns = xs.size() - 1;
    std::vector<bool> covered(columns * (ys.size() - 1));
    for (const Rect& group : groups) {
        for (std::size_t row = indexOf(ys, group.y); row < indexOf(ys, group.top()); ++row) {
            for (std::size_t column = indexOf(xs, group.x); column < indexOf(xs, group.right()); ++column)
                covered[row * columns + column] = true;
        }
    }
    std::vector<Rect> parts;
    std::vector<std::size_t> below;  // the parts that reach the top of the band below
    std::vector<std::size_t> reaching;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        reaching.clear();
        for (std::size_t column = 0; column < columns;) {
            if (!covered[row * columns + column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && covered[row * columns + column]) ++column;
            const auto on = std::ranges::find_if(below, [&](std::size_t part) {
                return parts[part].x == xs[first] && parts[part].right() == xs[column];
            });
            if (on != below.end()) {
                parts[*on].height = ys[row + 1] - parts[*on].y;
                reaching.push_back(*on);
            } else {
                reaching.push_back(parts.size());
                parts.push_back(Rect::between({xs[first], ys[row]}, {xs[column], ys[row + 1]}));
            }
        }
        std::swap(below, reaching);
    }
    return parts;
}

// Neighbouring parts, such as a sliver left where two groups met, are joined where one rectangle around both
// draws few pixels more and overlaps no other part.
void joinNeighbours(std::vector<Rect>& parts) {
    const auto joinable = [&](std::size_t a, std::size_t b) {
        if (waste(parts[a], parts[b]) > kPixelsAPart) return false;
        const Rect both = around(parts[a], parts[b]);
        for (std::size_t other = 0; other < parts.size(); ++other) {
            if (other != a && other != b && !both.intersection(parts[other]).empty()) return false;
        }
        return true;
    };
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (!joinable(a, b)) continue;
            parts[a] = around(parts[a], parts[b]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
            b = a;
        }
    }
}

}  // namespace

std::vector<Rect> partsCovering(std::span<const Rect> changes) {
    if (changes.empty()) return {};
    std::vector<Rect> groups = grouped(changes);
    if (groups.empty()) {
        Rect all = changes.front();
        for (const Rect& change : changes) all = around(all, change);
        return {all};
    }
    // Too many parts apart: the two groups that cost the fewest pixels more as one are joined, until few are.
    for (;;) {
        std::vector<Rect> parts = apart(groups);
        if (parts.size() <= kMostNeighbours) joinNeighbours(parts);
        if (parts.size() <= kMostParts) return parts;
        std::size_t joined = 0;
        std::size_t into = 1;
        float least = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < groups.size(); ++a) {
            for (std::size_t b = a + 1; b < groups.size(); ++b) {
                if (waste(groups[a], groups[b]) >= least) continue;
                least = waste(groups[a], groups[b]);
                joined = b;
                into = a;
            }
        }
        groups[into] = around(groups[into], groups[joined]);
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(joined));
    }
}

}  // namespace engine::gl
