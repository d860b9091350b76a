// The files of resource packs, custom and player heroes, and finished games.
// Whichever of them cannot be read is renamed aside, and counts as missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "state/records/custom.h"
#include "state/storage/read_files.h"

namespace GameDB {

/// Installs the built-in pack, unless the one in the data folder is as new.
void InitDefaultResPack();
Table<int, std::shared_ptr<DataResPack>> getExistResPackList();
using ReadResPack = ReadFile<DataResPack>;
/// The packs in the data folder, each read and decoded, or with what is wrong with it. Changes nothing, and
/// so may run on another thread.
std::vector<ReadResPack> readExistResPacks();
/// The packs that were read, by id. A damaged one, or one whose id came before, is set aside.
Table<int, std::shared_ptr<DataResPack>> keepExistResPacks(std::vector<ReadResPack> read);
std::shared_ptr<DataResPack> getResPack(int rid);  // null when there is none
void storeResPack(int rid, std::string_view coded);
void removeResPack(int rid);

/// Starts an empty file when there is none. Each hero comes with his `heroinfo`.
DataCustomHero loadCustomHeros();
void saveCustomHeros(const DataCustomHero& heroes);

std::optional<DataPlayerHero> loadPlayerHeros();
/// Stores a downloaded file of player heroes, only if it can be read and written: false, and nothing
/// changes, otherwise.
bool savePlayerHeros(std::string_view coded);
std::optional<DataPlayerHeroMeta> GetPlayerHeroMeta();
void DeletePlayerHeros();

void SaveHistoryRecord(const DataStatics& statics);
std::vector<DataStatics> LoadHistoryRecord();

}  // namespace GameDB
