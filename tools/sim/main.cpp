// meridox-sim: plays a game without a window, through the same code as the real one.

#include <iostream>

#include "base/command_line.h"
#include "base/dbg.h"
#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/preference.h"
#include "base/random.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "ports/script.h"
#include "script/host/script_step.h"
#include "setup/new_game.h"
#include "setup/saves.h"
#include "setup/startup.h"
#include "sim/simulation.h"
#include "state/records/save.h"
#include "state/storage/encoding.h"
#include "state/storage/upgrade.h"
#include "state/store/datacenter.h"
#include "state/store/library.h"
#include "support/temp_dir.h"

namespace {

// The help text in main states the defaults for turns and seed in words, so a change here needs
// one there.
constexpr int kDefaultTurns = 36;
constexpr int kDefaultSeed = 1;
constexpr int kNoAutosave = 0;

void showDecisions() {
    Log::setConsoleLevel(Log::Level::Info);
    Dbg::Inst.ai_neizheng_switch = true;
    Dbg::Inst.ai_junshi_switch = true;
    Dbg::Inst.ai_army_deletgate_switch = true;
    Dbg::Inst.ks_switch = true;  // the scenario's script log
}

void applySettings(const CommandLine& options) {
    // A missing option counts as "on"; another word than the two throws before any setting has
    // been changed.
    const std::string threads = options.text("--threads").value_or("on");
    if (threads != "on" && threads != "off") throw UsageError("--threads is on or off");
    Preference::setMultiThreadingEnable(threads == "on");
    Preference::setAutoSaveOption(kNoAutosave);
    // This has to come before showDecisions, which raises the level to Info; in the other order
    // --verbose would lose its log.
    Log::setConsoleLevel(Log::Level::Error);
    if (options.has("--verbose")) showDecisions();
    Translate::setLanguage(LANG::EN);
    Translate::LoadLanguage();
}

// The file takes the place of the first slot, in memory only. It is read as the game reads its slots.
void loadFile(const std::string& file) {
    const std::optional<std::string> coded = Files::read(file);
    if (!coded) throw FileError("there is no file " + file);
    Json document = Json::parse(GameDB::decode(*coded));
    // The upgrade gets the parsed JSON before fromJson builds the records, so an old layout is
    // dealt with before any field is read into a DataSave.
    DBUpgrade::check_and_upgrade_save(document, file);
    // loadSave is given only the slot's number, so the slot must be filled first.
    Datacenter::rawSaves[0] = std::make_shared<DataSave>(fromJson<DataSave>(document));
    Datacenter::loadSave(0);
}

// The text is made from curGame as it stands on the last line, so the scripts' save handler, the
// script data and the stamp all have to come before the encoding.
void saveFile(const std::string& file) {
    tasks::run([] { ports::script().Handle_OnStorySave(); });
    ports::script().SaveData();
    Datacenter::stamp(*Datacenter::curGame, "saving to a file...cur:{0},total:{1}");
    Files::write(std::filesystem::absolute(file), GameDB::encode(toJsonText(*Datacenter::curGame)));
}

// None when the forces of a loaded game are to keep their seats.
std::optional<int> playerOf(const CommandLine& options) {
    // No value and 0 mean different things to sim::play: 0 takes the seat from every force, while
    // no value leaves the seats as the save has them.
    if (!options.has("--keep-seats")) return options.number("--player").value_or(0);
    if (!options.has("--load") || options.has("--player"))
        throw UsageError("--keep-seats goes with --load alone");
    return std::nullopt;
}

int run(const CommandLine& options) {
    // Comparing the two answers catches both mistakes at once: neither option given, or both.
    if (options.has("--story") == options.has("--load")) throw UsageError("give either --story or --load");
    // A local of run, so that the folder lasts until the game has been played, saved and reported.
    const TempDir scratch;  // the player's own files are used only when he names their folder
    // The folder is set before applySettings and initOnce, so that whatever they look up there is
    // sought in the right place.
    if (!options.has("--data-dir")) Platform::setDataDir(scratch.path());
    applySettings(options);
    Datacenter::initOnce();

    // Seeding comes before the scenario or save is loaded, so that random draws made while loading
    // follow the seed too.
    Rng::seedAll(options.number("--seed").value_or(kDefaultSeed));
    // The check at the top of run leaves exactly one of the two options, so without --story the
    // text of --load is there to be dereferenced.
    if (const auto story = options.number("--story")) Datacenter::loadStory(*story, false);
    else loadFile(*options.text("--load"));

    const sim::Report report = sim::play(options.number("--turns").value_or(kDefaultTurns), playerOf(options),
                                         options.has("--census"));
    if (const auto file = options.text("--save")) saveFile(*file);
    ScriptStep::close();  // the script's storage goes into the save
    std::cout << report.toJson() << '\n';
    // Findings of the consistency checks are part of errors, so a game that played to its end can
    // still give exit status 1. A UsageError or FileError leaves run before this point, without a
    // report.
    return report.errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run(
        argc, argv, "Plays a game without a window, and prints a summary as JSON.",
        {{"--story", "N", "start this scenario"},
         {"--load", "FILE", "or go on with this saved game"},
         {"--turns", "T", "how many turns to play; 36, a year, by default"},
         {"--seed", "S", "the seed that decides the game; 1 by default"},
         {"--player", "FORCE", "a force that is the player's, and only ends its turns"},
         {"--keep-seats", "",
          "with --load: the forces that the saved game gives to players keep them, and only end their turns"},
         {"--threads", "on|off", "whether the computer may think on several threads; on by default"},
         {"--verbose", "",
          "write the log, with the computer's decisions and the script log, to standard error"},
         {"--save", "FILE", "save the game here at the end"},
         {"--census", "",
          "count what every container of the game holds when the game is opened and after its last turn, "
          "and time each turn"}},
        run);
}
