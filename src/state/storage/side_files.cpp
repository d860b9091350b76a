#include "state/storage/side_files.h"

#include <optional>
#include <vector>

#include "base/codec.h"
#include "base/json_fields.h"
#include "base/local_time.h"
#include "base/log.h"
#include "base/resources.h"
#include "base/strings.h"
#include "state/records/hero.h"
#include "state/records/res_pack.h"
#include "state/records/statics.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"

namespace GameDB {
namespace {

constexpr int kBuiltInPack = 1;
constexpr char kCustomHeroFile[] = "customheros.dat";
constexpr char kPlayerHeroFile[] = "playerheros.dat";
constexpr char kPlayerHeroMetaFile[] = "playerheros.meta";
constexpr char kHistoryFolder[] = "record";

std::string packFile(int rid) { return strFormat("res_pack_{0}.dat", rid); }

template <class T>
T decodeRecord(std::string_view coded) {
    return fromJsonText<T>(decode(coded));
}

// The pictures of a table of them, moved out of the tree where each is a text under a number; otherwise the
// table is left to the pack's own reading, and its errors.
Table<int, std::string> takePictures(Json& tree, std::string_view name) {
    Json* table = tree.find(name);
    if (!table || !table->isObject()) return {};
    std::vector<int> keys;
    try {
        for (const auto& [key, value] : table->members()) {
            if (!value.isString()) return {};
            keys.push_back(fromJson<int>(key));
        }
    } catch (const JsonError&) {
        return {};
    }
    Table<int, std::string> pictures;
    auto key = keys.begin();
    for (auto& member : table->members()) pictures.set(*key++, std::move(member.second.text()));
    tree.set(name, Json::Object{});
    return pictures;
}

// A pack carries pictures and sounds of megabytes, nearly all of it, which are moved from the tree.
std::shared_ptr<DataResPack> decodePack(Json tree) {
    Table<int, std::string> faces = takePictures(tree, "faces");
    Table<int, std::string> items = takePictures(tree, "items");
    auto pack = std::make_shared<DataResPack>(fromJson<DataResPack>(tree));
    if (!faces.empty()) pack->faces = std::move(faces);
    if (!items.empty()) pack->items = std::move(items);
    return pack;
}

// A file of megabytes in the storage encoding, parsed as it is read and inflated: its text, its bytes and
// what they inflate to are never held whole, only the tree of values that is made of them.
Json readLarge(const Files::Path& file) {
    Files::Pieces coded(file);
    CompressUtil::Base64Inflater inflater([&coded] { return coded.next(); });
    return Json::parsePieces([&inflater] { return inflater.next(); });
}

template <class Heroes>
Heroes decodeHeroFile(std::string_view coded) {
    // A download arrives inside a JSON text, which may have escaped its slashes.
    auto file = decodeRecord<Heroes>(Strings::replaceAll(coded, "\\/", "/"));
    for (const auto& [id, hero] : file.heros.entries()) {
        hero->heroinfo = file.herofixs.valueOr(id);
        if (hero->id != id || !hero->heroinfo) throw JsonError(strFormat("hero {0} has no hero info", id));
    }
    return file;
}

template <class Heroes>
std::optional<Heroes> loadHeroFile(const char* name) {
    std::optional<Heroes> loaded;
    readOrSetAside(GetPersistenPath() / name,
                   [&](const std::string& coded) { loaded = decodeHeroFile<Heroes>(coded); });
    return loaded;
}

// A pack's version, which it gives at the start of its text: read from there without inflating its pictures,
// and from the whole pack otherwise.
int versionOf(const std::string& coded) {
    constexpr std::size_t kStart = 4096;  // characters of Base64, which make whole bytes
    if (coded.size() > kStart) {
        try {
            const std::string packed = Misc::Base64Decode(std::string_view(coded).substr(0, kStart));
            const std::string start = CompressUtil::DecompressStart(packed, kStart);
            if (const std::optional<Json> version = Json::leadingMember(start, "ver"))
                return fromJson<int>(*version);
        } catch (const std::exception&) {
            // read whole below
        }
    }
    return decodeRecord<DataResPack>(coded).ver;
}

void installDefaultResPack(const std::string& builtIn) {
    // The installed pack is read whole, so that a damaged one is set aside, and let go at once.
    std::optional<int> installed;
    if (const auto pack = getResPack(kBuiltInPack)) installed = pack->ver;
    if (installed) {
        const int version = versionOf(builtIn);
        if (*installed >= version) {
            return Log::info("res_pack_1.dat ver {0} is newer than inapp ver {1}, ignore...", *installed,
                             version);
        }
        Log::info("overwrite res_pack_1.dat ver {0} -> {1}", *installed, version);
    } else {
        Log::info("COPY res_pack_1.dat to {0}", pathOf(packFile(kBuiltInPack)).string());
    }
    storeResPack(kBuiltInPack, builtIn);
}

}  // namespace

void InitDefaultResPack() {
    const std::string builtIn = Resources::read("database/res_pack_1").value_or("");
    try {
        if (!builtIn.empty()) installDefaultResPack(builtIn);
    } catch (const FileError& error) {
        Log::warning("cannot install the resource pack: {0}", error.what());
    }
}

Table<int, std::shared_ptr<DataResPack>> getExistResPackList() {
    return keepExistResPacks(readExistResPacks());
}

std::vector<ReadResPack> readExistResPacks() {
    return readEach<DataResPack>(Files::list(GetPersistenPath(), "res_pack_", ".dat"),
                                 [](const Files::Path& file) -> std::shared_ptr<DataResPack> {
                                     if (!Files::isFile(file)) return nullptr;
                                     return decodePack(readLarge(file));
                                 });
}

Table<int, std::shared_ptr<DataResPack>> keepExistResPacks(std::vector<ReadResPack> read) {
    Table<int, std::shared_ptr<DataResPack>> packs;
    for (ReadResPack& entry : read) {
        Log::info("load res:{0}", entry.file.string());
        if (entry.record && packs.contains(entry.record->rid))
            entry.fault = strFormat("pack {0} is there twice", entry.record->rid);
        if (!entry.fault.empty()) setAside(entry.file, entry.fault);
        else if (entry.record) packs.set(entry.record->rid, entry.record);
    }
    return packs;
}

std::shared_ptr<DataResPack> getResPack(int rid) {
    std::shared_ptr<DataResPack> pack;
    readOrSetAside(GetPersistenPath() / packFile(rid),
                   [&](const std::string& coded) { pack = decodePack(Json::parse(decode(coded))); });
    return pack;
}

void storeResPack(int rid, std::string_view coded) { writeTextFile(packFile(rid), coded); }

void removeResPack(int rid) { removeFile(packFile(rid)); }

DataCustomHero loadCustomHeros() {
    if (auto stored = loadHeroFile<DataCustomHero>(kCustomHeroFile)) return std::move(*stored);
    DataCustomHero none;
    try {
        if (!Files::isFile(pathOf(kCustomHeroFile))) saveCustomHeros(none);
    } catch (const FileError& error) {
        Log::warning("cannot start {0}: {1}", kCustomHeroFile, error.what());
    }
    return none;
}

void saveCustomHeros(const DataCustomHero& heroes) {
    writeTextFile(kCustomHeroFile, encode(toJsonText(heroes)));
}

std::optional<DataPlayerHero> loadPlayerHeros() { return loadHeroFile<DataPlayerHero>(kPlayerHeroFile); }

bool savePlayerHeros(std::string_view coded) {
    try {
        decodeHeroFile<DataPlayerHero>(coded);
    } catch (const std::exception& error) {
        Log::warning("player heroes that cannot be read are not stored: {0}", error.what());
        return false;
    }
    try {
        writeTextFile(kPlayerHeroFile, coded);
    } catch (const FileError& error) {
        Log::warning("player heroes were not stored: {0}", error.what());
        return false;
    }
    return true;
}

std::optional<DataPlayerHeroMeta> GetPlayerHeroMeta() {
    std::optional<DataPlayerHeroMeta> meta;
    readOrSetAside(GetPersistenPath() / kPlayerHeroMetaFile,
                   [&](const std::string& json) { meta = fromJsonText<DataPlayerHeroMeta>(json); });
    return meta;
}

void DeletePlayerHeros() {
    removeFile(kPlayerHeroFile);
    removeFile(kPlayerHeroMetaFile);
}

void SaveHistoryRecord(const DataStatics& statics) {
    const std::string name =
        strFormat("{0}/{1}-{2}.dat", kHistoryFolder, statics.storyid, LocalTime::now().digits());
    writeTextFile(name, encode(toJsonText(statics)));
}

std::vector<DataStatics> LoadHistoryRecord() {
    std::vector<DataStatics> games;
    for (const Files::Path& file : Files::list(GetPersistenPath() / kHistoryFolder, "", ".dat")) {
        Log::info("load history record:{0}", file.string());
        readOrSetAside(file,
                       [&](const std::string& coded) { games.push_back(decodeRecord<DataStatics>(coded)); });
    }
    return games;
}

}  // namespace GameDB
