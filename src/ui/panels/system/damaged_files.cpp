/*
 * Takes the list of files set aside, turns each into a translated line and shows them all in one
 * notice.
 */
#include "ui/panels/system/damaged_files.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/strings.h"
#include "base/translate.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/panels/registry.h"

namespace {

/// A file of the data folder by its name there, which is what the player finds in the folder.
std::string nameOf(const Files::Path& file) {
    // With a data folder /d, /d/save/a becomes save/a. A file /x/b gives ../x/b, which starts with
    // "..", so its full path is shown, as it is when no relative path can be formed.
    const Files::Path relative = file.lexically_relative(Platform::dataDir());
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return inside ? relative.string() : file.string();
}

}  // namespace

std::vector<std::string> damagedFileLines(const std::vector<Files::SetAside>& files) {
    std::vector<std::string> lines;
    lines.reserve(files.size());
    for (const Files::SetAside& entry : files) {
        lines.push_back(
            entry.kept ? Translate::StrFormat("SYS.FILE_SET_ASIDE", nameOf(entry.file), entry.kept->string())
                       : Translate::StrFormat("SYS.FILE_LEFT_DAMAGED", nameOf(entry.file)));
    }
    return lines;
}

void tellOfDamagedFiles() {
    // Taking the list also uses it up, so a file is named in one notice and not again in the next.
    const std::vector<Files::SetAside> files = Files::takeSetAside();
    if (files.empty()) return;
    Log::info("the player is told of {0} damaged files", files.size());
    panel<ui_notice>().Show(tr("SYS.DAMAGED_FILES"), Strings::join(damagedFileLines(files), "\n\n"));
}
