/*
 * Finds resources by trying a name with each known extension under one root folder, which is
 * worked out on first use unless setRoot replaces it.
 */
#include "base/resources.h"

#include "base/files.h"

namespace fs = std::filesystem;

namespace Resources {
namespace {

// Tried in this order: the name as given wins, and "a" finds a.png before a.json.
constexpr std::string_view kExtensions[] = {"",     ".png", ".jpg", ".dat", ".json",
                                            ".txt", ".js",  ".mp3", ".wav", ".obj"};

fs::path defaultRoot() {
    std::error_code error;
    // Two steps up from the program: /opt/game/bin/run gives /opt/game. The error codes keep a
    // failed lookup from throwing.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/meridox";
    return fs::is_directory(installed, error) ? installed : prefix / "resources";
}

fs::path& rootFolder() {
    static fs::path folder = defaultRoot();
    return folder;
}

}  // namespace

const fs::path& root() { return rootFolder(); }

void setRoot(fs::path folder) { rootFolder() = std::move(folder); }

std::optional<fs::path> find(std::string_view name) {
    for (const std::string_view extension : kExtensions) {
        auto path = Files::resolve(root(), std::string(name).append(extension));
        if (path && Files::isFile(*path)) return path;
    }
    return std::nullopt;
}

bool exists(std::string_view name) { return find(name).has_value(); }

std::optional<std::string> read(std::string_view name) {
    const auto path = find(name);
    return path ? Files::read(*path) : std::nullopt;
}

}  // namespace Resources
