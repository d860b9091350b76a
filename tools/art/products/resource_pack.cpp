/*
 * Paints the subjects of a gallery and delivers them either as an encoded JSON pack or as one
 * sheet for viewing. Both ways go through Gallery::paint(), which casts the subject's roles and
 * paints the gallery's single drawing with them. A sheet therefore shows the pictures as they are
 * before the pack's JPEG compression.
 */
#include "art/products/resource_pack.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/codec.h"
#include "base/worker_pool.h"

namespace art {
namespace {

/// Raise this with every release that changes a picture: a game replaces its installed pack only by a newer
/// one.
constexpr int kPackVersion = 1;
constexpr int kJpegQuality = 84;
constexpr size_t kSheetColumns = 10;

/// The members of a JSON object from picture number to data URI.
std::string pictureTable(const Studio& studio, const Gallery& gallery) {
    // One slot for each subject lets the workers write without a lock and keeps the entries in the
    // order of the subjects.
    std::vector<std::string> entries(gallery.subjects.size());
    WorkerPool::shared().forEach(static_cast<int>(entries.size()), [&](int i) {
        const Subject& subject = gallery.subjects[i];
        entries[i] = fmt::format(R"("{}":"data:image/jpeg;base64,{}")", subject.number,
                                 Misc::Base64Encode(gallery.paint(studio, subject).jpeg(kJpegQuality)));
    });
    return fmt::format("{}", fmt::join(entries, ","));
}

}  // namespace

Canvas Gallery::paint(const Studio& studio, const Subject& subject) const {
    return paintPicture(studio, picture, scale, casting.rolesOf(subject), std::to_string(subject.number));
}

std::string encodeResourcePack(const Studio& studio, const Gallery& faces, const Gallery& items) {
    // A tripled brace is a literal brace around a field, so a gallery without subjects still
    // yields a valid empty object.
    const std::string json = fmt::format(
        R"({{"rid":1,"title":"Meridox","ver":{},"author":"QELVOR","faces":{{{}}},"items":{{{}}},"bgm":{{}}}})",
        kPackVersion, pictureTable(studio, faces), pictureTable(studio, items));
    return Misc::Base64Encode(CompressUtil::compressBytes(json));
}

Canvas contactSheet(const Studio& studio, const Gallery& gallery, size_t first, size_t count) {
    // This must precede the subtraction below, which is unsigned and would wrap round for a start
    // beyond the end.
    if (first >= gallery.subjects.size() || count == 0) throw std::runtime_error("no pictures in that range");
    // With 25 subjects, first 20 and count 10 leave 5 pictures.
    count = std::min(count, gallery.subjects.size() - first);
    const Step& picture = studio.sketchbook.drawing(gallery.picture);
    const size_t rows = (count + kSheetColumns - 1) / kSheetColumns;
    Canvas sheet({picture.number(1) * kSheetColumns, picture.number(2) * rows}, gallery.scale);
    for (size_t i = 0; i < count; ++i) {
        const Canvas cell = gallery.paint(studio, gallery.subjects[first + i]);
        sheet.paste(cell, cell.width() * static_cast<int>(i % kSheetColumns),
                    cell.height() * static_cast<int>(i / kSheetColumns), 0);
    }
    return sheet;
}

}  // namespace art
