/*
 * Builds a sculpture by running a drawing's steps through a table that ties each verb to a method.
 * Solid verbs shape polygons around their own origin and hand them to add, which paints them,
 * moves them by the current matrix and appends them to the current limb. Verbs such as at, use and
 * limb change part of that state, run their block and put the old value back, so the change holds
 * just inside the block. One Sculptor serves one sculpture, since finish moves the work out.
 */
#include "art/clay/sculptor.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "art/clay/solids.h"
#include "art/ink/source.h"
#include "art/ink/verbs.h"

namespace art {
namespace {

using Matrix = glm::dmat4;

constexpr Spot kAcross{1, 0, 0}, kUp{0, 1, 0}, kAway{0, 0, 1};
constexpr int kRoundSides = 6;
constexpr double kFootShade = 0.8;  // how much light reaches the foot of a solid of one colour

Matrix shift(Spot offset) { return glm::translate(Matrix(1), offset); }
Matrix turn(double degrees, Spot axis) { return glm::rotate(Matrix(1), glm::radians(degrees), axis); }

/// Turns y into a direction.
Matrix aim(Spot direction) {
    // The cross product of z with a direction near z would almost vanish, so x stands in from 0.9
    // on. The direction needs a length, as normalize divides by it.
    const Spot y = glm::normalize(direction);
    const Spot x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9 ? kAway : kAcross));
    return glm::dmat3(x, y, glm::cross(x, y));
}

/// A gradient runs from the top of a solid to its foot.
Color colorAt(const Paint& paint, double height) {
    const Spot top{paint.from.r, paint.from.g, paint.from.b};
    const Spot foot =
        paint.flow == Paint::Flow::Flat ? top * kFootShade : Spot{paint.to.r, paint.to.g, paint.to.b};
    const Spot mixed = glm::mix(foot, top, height);
    return {mixed.r, mixed.g, mixed.b};
}

class Sculptor {
public:
    Sculptor(const Studio& studio, Roles roles) : m_studio(studio), m_roles(std::move(roles)) {}

    void run(const std::vector<Step>& steps) { runSteps(*this, kVerbs, steps); }
    Sculpture finish() { return std::move(m_work); }

private:
    static const Verbs<Sculptor> kVerbs;

    // Solids.

    void box(const Step& step) { add(step, art::box(spot(step, 4), value(step, 7, 0))); }

    void roof(const Step& step) {
        const Spot size = spot(step, 4);
        add(step, art::roof(size, value(step, 7, std::max(size.x - size.z * 0.7, 0.0))));
    }

    void drum(const Step& step) {
        const double radius = value(step, 4);
        add(step, art::lathe({{radius, 0}, {value(step, 6, radius), value(step, 5)}}, sides(step, 7), false));
    }

    void lathe(const Step& step) {
        std::vector<Girth> profile;
        for (size_t i = 5; i < step.arguments.size(); i += 2)
            profile.push_back({value(step, i), value(step, i + 1)});
        if (profile.size() < 2) throw std::runtime_error("a lathe needs two girths");
        add(step, art::lathe(profile, sides(step, 4), false));
    }

    void ball(const Step& step) {
        const double r = value(step, 4), h = value(step, 5, r);
        // Unlike a drum, a ball is centred on its spot. The factor 0.7 is close to the sine of 45
        // degrees, which keeps the middle girths near the round.
        add(step, art::lathe({{0, -h}, {r * .7, h * -.7}, {r, 0}, {r * .7, h * .7}, {0, h}}, sides(step, 6),
                             false));
    }

    void rod(const Step& step) {
        const Spot span = spot(step, 4) - spot(step, 1);
        const double radius = value(step, 7);
        const int count = sides(step, 9, 4);
        // The rod is built upright along y, then aim tips it from the first end towards the
        // second, so the top of a gradient lies at the second end.
        add(step, art::lathe({{radius, 0}, {value(step, 8, radius), glm::length(span)}}, count, count > 4),
            aim(span));
    }

    void slab(const Step& step) {
        if (step.path.empty()) throw std::runtime_error("a slab needs an outline");
        for (const Contour& contour : step.path) {
            Polygon outline;
            for (const Point point : contour.points) outline.emplace_back(point.x, point.y, 0);
            add(step, art::slab(outline, value(step, 4)));
        }
    }

    void patch(const Step& step) {
        const double x = value(step, 4) / 2, z = value(step, 5) / 2;
        add(step, {{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}});
    }

    void panel(const Step& step) {
        const double x = value(step, 4) / 2, y = value(step, 5);
        // Wound to face -z, which is towards the viewer at yaw 0; from behind, the likeness leaves
        // it out.
        add(step, {{{-x, 0, 0}, {-x, y, 0}, {x, y, 0}, {x, 0, 0}}});
    }

    void smooth(const Step& step) {
        const bool outer = std::exchange(m_smooth, true);
        run(step.block);
        m_smooth = outer;
    }

    // Placing and repeating.

    void at(const Step& step) { runMoved(placement(step, 0), step.block); }
    void stretch(const Step& step) { runMoved(glm::scale(Matrix(1), spot(step, 0)), step.block); }

    void use(const Step& step) {
        const Roles outer = m_roles;
        // Casts are resolved against the caller's roles and not the map being filled, so the order
        // of the roles does not matter. Roles that are not recast stay as the caller had them.
        for (const auto& [role, cast] : step.roles) m_roles[role] = inherited(cast, outer);
        runMoved(placement(step, 1), m_studio.sketchbook.drawing(step.word(0)).block);
        m_roles = outer;
    }

    void mirror(const Step& step) {
        run(step.block);
        runMoved(glm::scale(Matrix(1), step.word(0) == "x" ? Spot{-1, 1, 1} : Spot{1, 1, -1}), step.block);
    }

    void repeat(const Step& step) {
        // The first copy stays in place: a count of 3 with an offset of 2 along x gives 0, 2 and
        // 4. A count of 2.5 also gives three copies.
        for (double i = 0; i < value(step, 0); ++i) runMoved(shift(spot(step, 1) * i), step.block);
    }

    void ring(const Step& step) {
        const double count = value(step, 0);
        // Without argument 1 the copies share the full circle: six stand 60 degrees apart.
        for (double i = 0; i < count; ++i) runMoved(turn(value(step, 1, 360 / count) * i, kUp), step.block);
    }

    // What moves.

    void limb(const Step& step) {
        // The limb that was current becomes the parent. It is kept by index, as push_back can move
        // the limbs in memory. The pivot goes through the matrix as corners do, so both are in the
        // model's coordinates.
        const size_t outer = std::exchange(m_limb, m_work.limbs.size());
        m_work.limbs.push_back(
            {step.word(0), m_work.limbs[outer].name, m_matrix * glm::dvec4(spot(step, 1), 1)});
        run(step.block);
        m_limb = outer;
    }

    void clip(const Step& step) {
        m_work.clips.push_back(fmt::format("clip {}", fmt::join(step.arguments, " ")));
        for (const Step& track : step.block) {
            // Argument 0 is passed on as a word and each four after it make a line, so nine
            // arguments give two lines. Roles are replaced by their numbers here.
            for (size_t i = 1; i < track.arguments.size(); i += 4) {
                m_work.clips.push_back(fmt::format("{} {} {} {} {} {}", track.verb, track.word(0),
                                                   value(track, i), value(track, i + 1), value(track, i + 2),
                                                   value(track, i + 3)));
            }
        }
    }

    // What the verbs share.

    /// Paints a solid and sets it down: every solid's step opens with "PAINT x y z".
    void add(const Step& step, const Solid& solid, const Matrix& tilt = Matrix(1)) {
        const Paint paint = paintFor(step, "white");
        // The paint is mixed with two team colours; if the red of its top colour changes, it
        // depends on the team. This needs white and ink to differ in red. The white version is
        // kept, since the force's colour multiplies it later.
        const bool team = paint.from.r != paintFor(step, "ink").from.r;
        // Read from the right: the solid tilts about its own origin, shifts to its spot, then
        // follows the enclosing blocks.
        const Matrix matrix = m_matrix * shift(spot(step, 1)) * tilt;
        // Heights are measured before the matrix applies, so a gradient stays with its solid when
        // that is tipped over.
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const Polygon& polygon : solid) {
            for (const Spot corner : polygon) {
                low = std::min(low, corner.y);
                high = std::max(high, corner.y);
            }
        }
        for (const Polygon& polygon : solid) {
            Facet facet{.corners = {}, .team = team, .smooth = m_smooth};
            for (const Spot corner : polygon) {
                // A solid without height, such as a patch, takes the top colour, which avoids
                // dividing by zero.
                facet.corners.push_back({matrix * glm::dvec4(corner, 1),
                                         colorAt(paint, high > low ? (corner.y - low) / (high - low) : 1)});
            }
            // A mirroring matrix turns the winding round, and the likeness would then drop the
            // facets that face the viewer. Two mirrorings cancel out and need no reversal.
            if (glm::determinant(matrix) < 0) std::ranges::reverse(facet.corners);
            m_work.limbs[m_limb].facets.push_back(std::move(facet));
        }
    }

    Paint paintFor(const Step& step, const char* teamColor) const {
        const Roles team{{"team", teamColor}};
        Roles roles = team;
        for (const auto& [role, cast] : m_roles) roles[role] = inherited(cast, team);
        return m_studio.palette.paint(step.word(0), roles);
    }

    /// "x y z scale yaw pitch roll", from argument `first` on. The pitch lifts +x.
    Matrix placement(const Step& step, size_t first) const {
        const auto at = [&](size_t i, double fallback = 0) { return value(step, first + i, fallback); };
        // A point is rolled, pitched, yawed, scaled and shifted, in that order. Arguments left out
        // count as 0, or as 1 for the scale.
        return glm::scale(shift({at(0), at(1), at(2)}), Spot(at(3, 1))) * turn(at(4), kUp) *
               turn(at(5), kAway) * turn(at(6), kAcross);
    }

    void runMoved(const Matrix& move, const std::vector<Step>& steps) {
        const Matrix outer = std::exchange(m_matrix, m_matrix * move);
        run(steps);
        m_matrix = outer;
    }

    /// A number, "$role", or a multiple of a role: "-0.5$stride".
    double value(const Step& step, size_t index) const {
        const std::vector<std::string> factors = split(step.word(index), '$');
        if (factors.size() == 1) return number(factors[0]);
        const auto role = m_roles.find(factors[1]);
        if (role == m_roles.end()) throw std::runtime_error("nothing is cast as $" + factors[1]);
        // With stride cast as 4, "-0.5$stride" gives -2, and "$stride", whose first factor is
        // empty, gives 4.
        return (factors[0].empty() ? 1 : number(factors[0])) * number(role->second);
    }
    // The fallback covers only arguments missing at the end, so a drum that sets its sides must
    // also give its upper radius.
    double value(const Step& step, size_t index, double fallback) const {
        return index < step.arguments.size() ? value(step, index) : fallback;
    }
    Spot spot(const Step& step, size_t first) const {
        return {value(step, first), value(step, first + 1), value(step, first + 2)};
    }
    int sides(const Step& step, size_t index, int fallback = kRoundSides) const {
        const int count = static_cast<int>(value(step, index, fallback));
        if (count < 3) throw std::runtime_error("a solid needs three sides");
        return count;
    }

    const Studio& m_studio;
    Roles m_roles;
    // The first limb has no parent and takes the solids that stand outside a limb step.
    Sculpture m_work{.limbs = {{"body", ""}}, .clips = {}};
    size_t m_limb = 0;
    Matrix m_matrix{1};
    bool m_smooth = false;
};

const Verbs<Sculptor> Sculptor::kVerbs = {
    {"box", &Sculptor::box},         {"roof", &Sculptor::roof},     {"drum", &Sculptor::drum},
    {"lathe", &Sculptor::lathe},     {"ball", &Sculptor::ball},     {"rod", &Sculptor::rod},
    {"slab", &Sculptor::slab},       {"patch", &Sculptor::patch},   {"panel", &Sculptor::panel},
    {"smooth", &Sculptor::smooth},   {"at", &Sculptor::at},         {"use", &Sculptor::use},
    {"stretch", &Sculptor::stretch}, {"mirror", &Sculptor::mirror}, {"repeat", &Sculptor::repeat},
    {"ring", &Sculptor::ring},       {"limb", &Sculptor::limb},     {"clip", &Sculptor::clip},
};

}  // namespace

Sculpture sculpt(const Studio& studio, const std::string& name, const Roles& roles) {
    Sculptor sculptor(studio, roles);
    sculptor.run(studio.sketchbook.drawing(name).block);
    return sculptor.finish();
}

}  // namespace art
