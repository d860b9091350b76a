// Reads any bytes as the JSON text of a saved game in a slot, lists the slots and loads that game, as the
// game does with its player's files. Run with MERIDOX_FUZZ_SEEDS=DIR, it first writes a real save there.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "fuzz/game_process.h"
#include "setup/saves.h"
#include "state/storage/data_folder.h"
#include "state/storage/encoding.h"
#include "state/storage/save_files.h"
#include "support/world.h"

namespace {

constexpr int kSlot = 2;

World& world() {
    static World* instance = [] {
        auto* started = new World;  // lives as long as the fuzzer
        started->addTwoRealms();
        started->addArmy(1, {6, 8}, {2});
        started->start();
        return started;
    }();
    return *instance;
}

void writeSeed(const char* folder) {
    world().run([] { Datacenter::saveAsync(kSlot); });
    std::ofstream(std::string(folder) + "/save.json")
        << GameDB::decode(GameDB::readSaveRaw(kSlot).value_or(""));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    prepareGameProcess();
    world();
    if (const char* folder = std::getenv("MERIDOX_FUZZ_SEEDS")) writeSeed(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    GameDB::writeTextFile(strFormat("save_{0}.dat", kSlot), GameDB::encode(json));
    try {
        Datacenter::loadRawSaves();
        Datacenter::loadSave(kSlot);
    } catch (const std::runtime_error&) {  // the game says that the slot cannot be loaded
    }
    return 0;
}
