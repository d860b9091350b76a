/*
 * Keeps each game in a numbered slot file in the storage encoding. Reading goes from text to a
 * JSON tree, which is upgraded and only then turned into a DataSave. Writing takes finished JSON
 * text, checks its size, encodes it and replaces the slot's file.
 */
#include "state/storage/save_files.h"

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "state/records/cfg/limits.h"
#include "state/records/save.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/upgrade.h"

namespace GameDB {
namespace {

constexpr int kSlotsInEditor = 16;

std::string fileOf(int slotid) { return strFormat("save_{0}.dat", slotid); }

}  // namespace

int saveSlotCount() { return Platform::inEditor() ? kSlotsInEditor : Cfg::SYS::MAX_SAVE_NUM; }

std::vector<std::shared_ptr<DataSave>> getSaves() {
    // Entries start as null, and a slot whose file is missing or damaged stays so, while the loop
    // goes on to the next.
    std::vector<std::shared_ptr<DataSave>> saves(saveSlotCount());
    for (int slot = 0; slot < saveSlotCount(); ++slot) {
        const Files::Path file = GetPersistenPath() / fileOf(slot);
        readOrSetAside(
            file,
            [&](const std::string& coded) {
                Json document = Json::parse(decode(coded));
                // The upgrade works on the tree, before the typed reading, which expects the
                // present layout.
                DBUpgrade::check_and_upgrade_save(document, file);
                saves[slot] = std::make_shared<DataSave>(fromJson<DataSave>(document));
            },
            "load save {0} err:\n{1}");
    }
    return saves;
}

void save(int slotid, std::string_view json) {
    // Measured before compression, because the limit applies to what decode inflates. The shift by
    // 20 rounds down to whole MB: 70,000,000 bytes are told as 66.
    if (json.size() > CompressUtil::kMaxInflatedSize)
        throw FileError(strFormat("the game is too large to be saved ({0} MB, {1} MB at most)",
                                  json.size() >> 20, CompressUtil::kMaxInflatedSize >> 20));
    // In the editor a readable copy is written first; if that fails, the exception leaves the slot
    // untouched.
    if (Platform::inEditor()) writeTextFile(strFormat("save_dbg_{0}.txt", slotid), json);
    writeTextFile(fileOf(slotid), encode(json));
}

void saveDev(const DataSave& save) {
    const DataStorySetting& today = save.setting;
    // Scenario 100 in year 190, month 1, xun 2 goes to save_dev/save_100_190_1_2.dat. A second
    // save on the same date replaces the first.
    const Files::Path file = pathOf(
        strFormat("save_dev/save_{0}_{1}_{2}_{3}.dat", save.storyid, today.year, today.month, today.xun));
    Log::info("dev save path_to_save_dev={0}", file.parent_path().string());
    Log::info("dev save path={0}", file.string());
    Files::write(file, encode(toJsonText(save)));
}

void removeSave(int slotid) { removeFile(fileOf(slotid)); }

// Returns the text still encoded, so even a save that cannot be decoded can be handed on.
std::optional<std::string> readSaveRaw(int slotid) { return readTextFile(fileOf(slotid)); }

int getSaveSize(int slotid) { return fileSize(fileOf(slotid)); }

}  // namespace GameDB
