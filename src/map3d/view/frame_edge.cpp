/*
 * Finds the edges worth drawing on a model and hands them to the line renderer as pairs of points.
 * Each triangle side is looked up by its rounded end points, which joins the faces on both sides
 * of it, and the angle between those faces then decides. The result is kept by model name for the
 * life of the program.
 */
#include "map3d/view/frame_edge.h"

#include <glm/matrix.hpp>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr float kCreaseDegrees = 2.f;
constexpr float kTolerance = 1e-5f;
constexpr float kLineWidth = 0.025f;

struct MeshLine {
    Vec3 point1, point2;
    Vec3 firstApex;
    std::optional<Vec3> secondApex{};
};

using Spot = std::array<long, 3>;

// Rounding to a grid lets corners match by place and not by index, since meshes often repeat a
// vertex for each face.
Spot spotOf(Vec3 point) {
    return {std::lround(point.x / kTolerance), std::lround(point.y / kTolerance),
            std::lround(point.z / kTolerance)};
}

Vec3 unitOrZero(Vec3 vector) { return glm::length(vector) > kTolerance ? glm::normalize(vector) : Vec3(0.f); }

// The second cross product has its factors swapped, so two faces that lie flat give equal normals
// and a dot product of 1, above cos 2°, and no line. A right angle gives 0 and is drawn, as is an
// edge of a face without area, whose normal is zero.
bool isDrawn(const MeshLine& line) {
    if (!line.secondApex) return true;
    const Vec3 edge = line.point2 - line.point1;
    const Vec3 first = unitOrZero(glm::cross(edge, line.firstApex - line.point1));
    const Vec3 second = unitOrZero(glm::cross(*line.secondApex - line.point1, edge));
    return glm::dot(first, second) < std::cos(toRadians(kCreaseDegrees));
}

}  // namespace

std::vector<Vec3> ViewObjectFrameEdge::outlineOf(const MeshData& mesh) {
    std::vector<MeshLine> lines;
    std::map<std::pair<Spot, Spot>, std::size_t> known;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](std::size_t step) {
            // Wraps within the triangle: for i = 5 and step 1 it reads index 3, the first corner
            // of the second triangle.
            return mesh.vertices[mesh.indices[i / 3 * 3 + (i + step) % 3]].position;
        };
        // Neighbouring faces run along a shared edge in opposite directions, so the ends are put
        // in order to give one key.
        const auto [entry, isNew] =
            known.try_emplace(std::minmax({spotOf(corner(0)), spotOf(corner(1))}), lines.size());
        if (isNew) lines.push_back({corner(0), corner(1), corner(2)});
        else if (!lines[entry->second].secondApex) lines[entry->second].secondApex = corner(2);
    }
    std::vector<Vec3> outline;
    for (const MeshLine& line : lines) {
        if (isDrawn(line)) outline.insert(outline.end(), {line.point1, line.point2});
    }
    return outline;
}

void ViewObjectFrameEdge::Init(const std::string& model) {
    static std::map<std::string, std::vector<Vec3>> drawLists;
    const auto [outline, isNew] = drawLists.try_emplace(model);
    // The first object of a model settles the outline for all later ones, even if it finds no
    // meshes. The points are in the node's own space, so they fit wherever the next object stands.
    if (isNew) {
        MeshData whole;
        const Mat4 toLocal = glm::inverse(node().worldMatrix());
        for (const MeshRenderer* part : node().all<MeshRenderer>()) {
            if (part->mesh) whole.append(part->mesh->data(), toLocal * part->node().worldMatrix());
        }
        outline->second = outlineOf(whole);
    }
    points = outline->second;
    pairs = true;
    style.width = Curve<float>::constant(kLineWidth);
    style.color = Gradient::constant(kBlack);
}
