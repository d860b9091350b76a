// meridox-art: paints the game's pictures from the drawings in content/art.

#include <fmt/format.h>

#include "art/products/atlas.h"
#include "art/products/face_parts.h"
#include "art/products/models.h"
#include "art/products/resource_pack.h"
#include "art/products/subjects.h"
#include "base/command_line.h"
#include "base/files.h"
#include "base/worker_pool.h"

namespace {

using namespace art;
using Folder = std::filesystem::path;

// Scales are pixels to the unit: at 1.2, a picture 100 units wide comes out 120 pixels wide.
constexpr double kPortraitScale = 1.2;
constexpr double kFacePartScale = 2.4;      // the composer halves it, and shows the middle as a face
constexpr std::size_t kFacePartSitter = 0;  // whose skin and ground the face parts take
constexpr double kItemScale = 2.5;
constexpr double kPictureScale = 1.5;
constexpr int kPictureQuality = 88;
constexpr int kDefaultSheetCount = 40;
constexpr int kDefaultSheetSpan = 3;

/// A studio with the shared motifs and the drawings of some files or folders of content/art.
Studio openStudio(const Folder& content, std::initializer_list<const char*> sources) {
    Studio studio{Palette(content / "art/palette.txt"), {}};
    // The motifs go in first and share one set of names with the sources, so a source that reuses
    // a motif's name makes reading throw.
    studio.sketchbook.read(content / "art/motifs.ink");
    for (const char* source : sources) studio.sketchbook.read(content / "art" / source);
    return studio;
}

// Joins the table of officers with the looks file for their casting. The picture name "portrait"
// also begins the file name of the contact sheet.
Gallery portraits(const Folder& content) {
    return {"portrait", kPortraitScale, Casting(content / "art/portraits/looks.txt"),
            readSitters(content / "officers/officers.csv")};
}

Gallery treasures(const Folder& content) {
    return {"item", kItemScale, Casting(content / "art/items/looks.txt"),
            readTreasures(content / "officers/items.csv")};
}

// The image and its index share a name and must be written from the same atlas, since the index
// holds positions within that very sheet.
void writeAtlas(const Folder& out, const std::string& name, const Atlas& atlas) {
    Files::write(out / "atlas" / (name + ".png"), atlas.sheet.png());
    Files::write(out / "atlas" / (name + ".json"), atlas.index);
}

void makeInterface(const Folder& content, const Folder& out) {
    const Studio studio = openStudio(content, {"interface"});
    writeAtlas(out, "ui_atlas", packAtlas(studio));

    std::vector<std::string> colors;
    // The map is sorted by name, so the same palette gives the same file each time. hex() leaves
    // opacity out, and palette.txt has no way to give any.
    for (const auto& [name, color] : studio.palette.colors())
        colors.push_back(fmt::format(R"("{}":"{}")", name, color.hex()));
    // Doubled braces print as one: the outer pairs become the braces of the JSON object, and the
    // inner {} takes the joined entries.
    Files::write(out / "palette.json", fmt::format("{{{}}}\n", fmt::join(colors, ",\n")));
}

// Paints each picture that the sketchbook lists, including any that the motifs or the scenery
// declare, and not just those of `drawings`.
void makePictures(const Folder& content, const Folder& out, const char* drawings) {
    const Studio studio = openStudio(content, {"pictures/scenery.ink", drawings});
    const std::vector<std::string>& names = studio.sketchbook.pictures();
    // One slot for each picture, sized before the work starts. Each task fills only its own slot,
    // so the workers need no lock and the vector never moves its elements.
    std::vector<std::string> files(names.size());
    WorkerPool::shared().forEach(static_cast<int>(names.size()), [&](int i) {
        files[i] = paintPicture(studio, names[i], kPictureScale).jpeg(kPictureQuality);
    });
    // Writing begins only after the pictures are painted, so an error while painting leaves no
    // part of the set written. The price is that all the encoded files are held in memory at once.
    for (size_t i = 0; i < names.size(); ++i) Files::write(out / "pictures" / (names[i] + ".jpg"), files[i]);
}

void makeTerrain(const Folder& content, const Folder& out) {
    // One seed for all, so that a stone keeps its place through the seasons and a wave through its frames.
    const Studio studio =
        openStudio(content, {"terrain/ground.ink", "terrain/water.ink", "terrain/flag.ink"});
    const std::vector<std::string>& names = studio.sketchbook.pictures();
    WorkerPool::shared().forEach(static_cast<int>(names.size()), [&](int i) {
        // Here each task writes its own file. Names are unique within a sketchbook, so no two
        // tasks share a path.
        Files::write(out / "terrain" / (names[i] + ".png"),
                     paintPicture(studio, names[i], 1, {}, "land").png());
    });
    // packAtlas takes each picture of its studio, so trees and clouds get studios of their own.
    // Read into the one above, they would share a sheet with the ground and water tiles.
    writeAtlas(out, "tree_atlas", packAtlas(openStudio(content, {"terrain/trees.ink"})));
    writeAtlas(out, "map_atlas", packAtlas(openStudio(content, {"terrain/clouds.ink"})));
}

/// Models have no use for the flat motifs, and may take their names.
Studio openWorkshop(const Folder& content) {
    Studio studio{Palette(content / "art/palette.txt"), {}};
    // Reads a folder, so a new .ink file in it is picked up without a change here. Its subfolders
    // are not searched.
    studio.sketchbook.read(content / "art/models");
    return studio;
}

// The models and the soldiers' atlas come from the same studio, so the folder is parsed once for
// both.
void makeModels(const Folder& content, const Folder& out) {
    const Studio studio = openWorkshop(content);
    writeModels(studio, out);
    writeAtlas(out, "army_atlas", drawSoldiers(studio));
}

void makeModelSheet(const Folder& content, const Folder& out, const CommandLine& options) {
    // Without --prefix the empty text is passed on, and every name begins with that.
    const Canvas sheet = modelSheet(openWorkshop(content), options.text("--prefix").value_or(""),
                                    options.number("--span").value_or(kDefaultSheetSpan));
    Files::write(out / "model_sheet.png", sheet.png());
}

void makePack(const Folder& content, const Folder& out) {
    // Both folders share one sketchbook, so a portrait drawing and an item drawing may not have
    // the same name.
    const Studio studio = openStudio(content, {"portraits", "items"});
    Files::write(out / "database/res_pack_1.txt",
                 encodeResourcePack(studio, portraits(content), treasures(content)));
    // The two default pictures are painted without roles, so their colour names come straight from
    // the palette. Each uses the scale of its gallery, which keeps it the size of its fellows if
    // the drawings measure the same.
    Files::write(out / "face/head_def.png", paintPicture(studio, "head_def", kPortraitScale).png());
    Files::write(out / "item/item_def.png", paintPicture(studio, "item_def", kItemScale).png());
}

void makeFaceParts(const Folder& content, const Folder& out) {
    const Studio studio = openStudio(content, {"portraits"});
    const Gallery sitters = portraits(content);
    // One sitter's roles colour the whole set, which lets parts be combined without a change of
    // skin. Changing kFacePartSitter therefore recolours them all.
    const Roles colours = sitters.casting.rolesOf(sitters.subjects.at(kFacePartSitter));
    Files::write(out / "database/faceres.txt", encodeFaceParts(studio, kFacePartScale, colours));
}

void makeSheet(const Folder& content, const Folder& out, const Gallery& gallery, const CommandLine& options) {
    // Opens portraits and items alike, so the same function serves either gallery. The gallery
    // decides which picture is painted and which table the rows come from.
    const Canvas sheet = contactSheet(openStudio(content, {"portraits", "items"}), gallery,
                                      options.number("--first").value_or(0),
                                      options.number("--count").value_or(kDefaultSheetCount));
    Files::write(out / (gallery.picture + "_sheet.png"), sheet.png());
}

// Chooses the one product to make. Each branch opens the drawings it needs, so an error in the
// terrain files does not stop the portraits. The galleries are likewise read only in the branches
// that use them.
int run(const CommandLine& options) {
    // This check has to come first, because the lines below dereference both options without
    // looking again.
    if (!options.has("--make") || !options.has("--out")) throw UsageError("--make and --out are needed");
    const std::string kind = *options.text("--make");
    const Folder content = options.text("--content").value_or("content"), out = *options.text("--out");
    if (kind == "interface") makeInterface(content, out);
    else if (kind == "pictures") makePictures(content, out, "pictures/screens.ink");
    else if (kind == "covers") makePictures(content, out, "pictures/covers.ink");
    else if (kind == "pack") makePack(content, out);
    else if (kind == "face-parts") makeFaceParts(content, out);
    else if (kind == "terrain") makeTerrain(content, out);
    else if (kind == "models") makeModels(content, out);
    else if (kind == "model-sheet") makeModelSheet(content, out, options);
    else if (kind == "portrait-sheet") makeSheet(content, out, portraits(content), options);
    else if (kind == "item-sheet") makeSheet(content, out, treasures(content), options);
    else throw UsageError("cannot make " + kind);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults in these help texts are written by hand: 40 and 3 repeat kDefaultSheetCount and
    // kDefaultSheetSpan, and "content" repeats the fallback in run. Change them together. A new
    // kind likewise needs both a branch in run and a word in the list here.
    return CommandLine::run(argc, argv, "Paints the game's pictures from the drawings in content/art.",
                            {{"--make", "KIND",
                              "interface, pictures, covers, pack, face-parts, terrain, models, or portrait-, "
                              "item- or model-sheet"},
                             {"--content", "DIR", "the content folder (default: content)"},
                             {"--out", "DIR", "where the files go"},
                             {"--first", "N", "a sheet's first row of the table, from 0"},
                             {"--count", "N", "how many pictures a sheet shows (default: 40)"},
                             {"--prefix", "TEXT", "how the names on a sheet of models begin"},
                             {"--span", "N", "the units that a cell of that sheet covers (default: 3)"}},
                            run);
}
