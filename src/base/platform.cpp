/*
 * Holds the process-wide facts and data folder in function-local statics. The setters overwrite
 * these in place, so a reference from `facts` or `dataDir` shows later changes.
 */
#include "base/platform.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "base/dbg.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as none.
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path defaultDataDir() {
    const fs::path dataHome = folderFromEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) return dataHome / "meridox";
    // Without a usable HOME the path is relative, and is resolved against the working directory.
    return fs::absolute(folderFromEnvironment("HOME") / ".local/share/meridox");
}

Facts& currentFacts() {
    static Facts instance;
    return instance;
}

fs::path& currentDataDir() {
    static fs::path folder = defaultDataDir();
    return folder;
}

}  // namespace

// Asked once: the system reads a file for it each time.
int detectProcessorCount() {
    // hardware_concurrency may return 0 when the count is unknown.
    static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return count;
}

const Facts& facts() { return currentFacts(); }

void setFacts(Facts facts) {
    Dbg::Inst.setAll(facts.editor);
    currentFacts() = std::move(facts);
}

bool inEditor() { return facts().editor; }
bool isMobile() { return facts().system == System::Android || facts().system == System::IOS; }

const fs::path& dataDir() { return currentDataDir(); }
// Made absolute, so that a later change of working directory does not move it.
void setDataDir(const fs::path& folder) { currentDataDir() = fs::absolute(folder); }

}  // namespace Platform
