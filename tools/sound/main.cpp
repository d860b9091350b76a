// meridox-sound: plays the scores of content/sound into the game's music and effects.

#include "base/command_line.h"
#include "base/files.h"
#include "base/worker_pool.h"
#include "sound/mixing.h"
#include "sound/mp3.h"

namespace {

// Handles one .score file at a time, so only that file's tracks are in memory together. Each score
// becomes an MP3 named after it.
int run(const CommandLine& options) {
    if (!options.has("--out")) throw UsageError("--out is needed");
    const std::filesystem::path content = options.text("--content").value_or("content");
    // The check for --out has to come first, since an empty optional must not be dereferenced.
    const std::filesystem::path out = *options.text("--out");
    for (const std::filesystem::path& file : Files::list(content / "sound", {}, ".score")) {
        const std::vector<sound::Score> scores = sound::readScores(file);
        // Sized before the workers start, so each writes to its own element and none needs a lock.
        // The order of the scores is kept whichever finishes first.
        std::vector<sound::Samples> tracks(scores.size());
        WorkerPool::shared().forEach(static_cast<int>(scores.size()),
                                     [&](int i) { tracks[i] = sound::mix(scores[i]); });
        // One at a time: encoders share tables that they fill without a lock.
        for (size_t i = 0; i < scores.size(); ++i)
            Files::write(out / "sound" / (scores[i].name + ".mp3"), sound::encodeMp3(tracks[i]));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(argc, argv, "Plays the scores of content/sound into MP3 files.",
                            {{"--content", "DIR", "the content folder (default: content)"},
                             {"--out", "DIR", "where the folder \"sound\" goes"}},
                            run);
}
