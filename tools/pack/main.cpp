// meridox-pack: builds the game's database from the readable sources.

#include "base/command_line.h"
#include "base/files.h"
#include "pack/database.h"

namespace {

int run(const CommandLine& options) {
    const auto content = options.text("--content");
    if (!content) throw UsageError("--content is needed");

    // Without --covers the path is empty, which packDatabase takes to mean no covers.
    const pack::PackedFiles files = pack::packDatabase(*content, options.text("--covers").value_or(""));
    // The whole table exists before the first file is written, so a fault in the sources leaves
    // the output folder untouched. Without --output the same work is done and only the result is
    // dropped.
    if (const auto output = options.text("--output"))
        for (const auto& [name, bytes] : files) Files::write(Files::Path(*output) / name, bytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(
        argc, argv, "Packs the rules, the map, the officers and the scenarios for the game.",
        {{"--content", "FOLDER", "the sources: the project's content folder"},
         {"--covers", "FOLDER", "the scenarios' covers, as meridox-art paints them"},
         {"--output", "FOLDER", "where to write; without it the sources are only checked"}},
        run);
}
