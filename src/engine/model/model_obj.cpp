#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <tiny_obj_loader.h>

#include "engine/model/model.h"

namespace engine {
namespace {

/// Element `index` of a flat array of vectors; nothing when there is none.
template <class V>
std::optional<V> element(const std::vector<tinyobj::real_t>& values, int index) {
    const auto width = static_cast<std::size_t>(V::length());
    if (index < 0 || static_cast<std::size_t>(index) >= values.size() / width) return std::nullopt;
    V result{};
    std::copy_n(&values[static_cast<std::size_t>(index) * width], width, &result.x);
    return result;
}

std::optional<Vertex> vertexAt(const tinyobj::attrib_t& pools, const tinyobj::index_t& corner) {
    constexpr Vec3 kMirror(-1.f, 1.f, 1.f);
    const std::optional<Vec3> position = element<Vec3>(pools.vertices, corner.vertex_index);
    if (!position) return std::nullopt;
    return Vertex{*position * kMirror,
                  element<Vec3>(pools.normals, corner.normal_index).value_or(Vec3(0.f)) * kMirror,
                  element<Vec2>(pools.texcoords, corner.texcoord_index).value_or(Vec2(0.f))};
}

/// Cutting a face of n corners into triangles takes some n^2 steps, which for a face of 100,000 corners is
/// half a minute. This is several faces of 2,000 corners, a few milliseconds.
constexpr std::int64_t kMostPolygonWork = 1 << 24;

/// The corners of the face that a line gives, or 0 for a line of another kind.
std::int64_t cornersOf(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == line.npos || line[start] != 'f' || start + 1 >= line.size() ||
        (line[start + 1] != ' ' && line[start + 1] != '\t'))
        return 0;
    std::int64_t corners = 0;
    bool inCorner = false;
    for (const char c : line.substr(start + 1)) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inCorner) ++corners;
        inCorner = !blank;
    }
    return corners;
}

/// Triangles and quadrangles are cut at once; larger faces count with the square of their corners.
void boundPolygons(std::string_view text) {
    std::int64_t work = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end =
            std::min(text.find_first_of("\r\n", at), text.size());  // as the reader ends lines
        const std::int64_t corners = cornersOf(text.substr(at, end - at));
        if (corners > 4) work += corners * corners;
        if (work > kMostPolygonWork) throw std::runtime_error("its faces have too many corners");
        at = end + 1;
    }
}

std::optional<MeshData> meshOf(const tinyobj::attrib_t& pools, const tinyobj::mesh_t& source) {
    MeshData mesh;
    std::map<std::tuple<int, int, int>, std::uint32_t> known;
    for (const tinyobj::index_t& corner : source.indices) {
        const auto [entry, isNew] =
            known.try_emplace({corner.vertex_index, corner.normal_index, corner.texcoord_index},
                              static_cast<std::uint32_t>(mesh.vertices.size()));
        if (isNew) {
            const std::optional<Vertex> vertex = vertexAt(pools, corner);
            if (!vertex) return std::nullopt;
            mesh.vertices.push_back(*vertex);
        }
        mesh.indices.push_back(entry->second);
    }
    // Mirroring has turned every triangle inside out.
    std::ranges::reverse(mesh.indices);
    if (std::ranges::count(mesh.vertices, Vec3(0.f), &Vertex::normal) > 0) mesh.computeNormals();
    return mesh;
}

}  // namespace

std::optional<Model> parseObj(std::string_view text) {
    tinyobj::attrib_t pools;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warnings;
    std::string errors;
    boundPolygons(text);
    std::istringstream stream{std::string(text)};
    if (!tinyobj::LoadObj(&pools, &shapes, &materials, &warnings, &errors, &stream)) return std::nullopt;

    Model model;
    for (const tinyobj::shape_t& shape : shapes) {
        if (shape.mesh.indices.empty()) continue;
        std::optional<MeshData> mesh = meshOf(pools, shape.mesh);
        if (!mesh) return std::nullopt;
        model.parts.push_back({.name = shape.name, .mesh = std::make_shared<Mesh>(std::move(*mesh))});
    }
    return model.parts.empty() ? std::nullopt : std::optional(std::move(model));
}

}  // namespace engine
