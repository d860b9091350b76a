/*
 * Finds the sketchbook's face parts by the prefix of their names, paints them in parallel and
 * writes them into one JSON text, which is compressed and then Base64 encoded. A worker fills only
 * the slots of its own index. The grouping runs afterwards on the calling thread, so the order of
 * items within a group follows the sketchbook and not the order in which workers finish.
 */
#include "art/products/face_parts.h"

#include <fmt/format.h>

#include "base/codec.h"
#include "base/table.h"
#include "base/worker_pool.h"

namespace art {
namespace {

constexpr std::string_view kPrefix = "facepart_";
constexpr int kPartsVersion = 1;
constexpr int kNormal = 1;  // drawn once, where it stands

struct Part {
    std::string group;
    std::string id;
    std::string name;
};

std::vector<Part> partsOf(const Studio& studio) {
    std::vector<Part> parts;
    for (const std::string& name : studio.sketchbook.pictures()) {
        if (!name.starts_with(kPrefix)) continue;
        const std::string rest = name.substr(kPrefix.size());
        // The first underscore ends the group, so an id may hold more of them: "facepart_eye_01_b"
        // gives group "eye" and id "01_b".
        const std::size_t split = rest.find('_');
        if (split == std::string::npos) throw std::runtime_error(name + " names no group and id");
        parts.push_back({rest.substr(0, split), rest.substr(split + 1), name});
    }
    return parts;
}

std::string itemJson(const Part& part, const Canvas& picture) {
    return fmt::format(
        R"({{"id":"{}","w":{},"h":{},"type":{},"groupid":"{}","data":"data:image/png;base64,{}"}})", part.id,
        picture.width(), picture.height(), kNormal, part.group, Misc::Base64Encode(picture.png()));
}

}  // namespace

std::string encodeFaceParts(const Studio& studio, double scale, const Roles& sitter) {
    const std::vector<Part> parts = partsOf(studio);
    if (parts.empty()) throw std::runtime_error("there are no face parts");
    // Both vectors get their full size before the workers start. Growing them inside the loop
    // would move elements that other threads are writing.
    std::vector<std::string> painted(parts.size());
    std::vector<std::pair<int, int>> sizes(parts.size());
    WorkerPool::shared().forEach(static_cast<int>(parts.size()), [&](int i) {
        const Canvas picture = paintPicture(studio, parts[i].name, scale, sitter);
        painted[i] = itemJson(parts[i], picture);
        sizes[i] = {picture.width(), picture.height()};
    });

    Table<std::string, std::vector<std::string>> groups;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!groups.contains(parts[i].group)) groups.set(parts[i].group, {});
        groups.at(parts[i].group).push_back(painted[i]);
    }
    std::vector<std::string> members;
    // The table's order of iteration decides the layers: the group met first gets sort_layer 0,
    // the next 1.
    for (int layer = 0; const auto& [group, items] : groups) {
        members.push_back(
            fmt::format(R"("{0}":{{"id":"{0}","title":"{0}","sort_layer":{1},"type":{2},"items":[{3}]}})",
                        group, layer++, kNormal, fmt::join(items, ",")));
    }
    // The canvas takes the size of the first part, which the check for an empty list guarantees to
    // exist; each item still states its own width and height.
    const std::string json =
        fmt::format(R"({{"version":{},"canvas_w":{},"canvas_h":{},"groups":{{{}}}}})", kPartsVersion,
                    sizes.front().first, sizes.front().second, fmt::join(members, ","));
    return Misc::Base64Encode(CompressUtil::compressBytes(json));
}

}  // namespace art
