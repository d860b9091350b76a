#include <algorithm>
#include <map>
#include <sstream>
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
