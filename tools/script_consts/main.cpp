// Lays out the built-in scripts of scenarios in a folder: copies those written by hand, and writes the
// constant script, which names the game's enumerations, from the game's own tables so that the two cannot
// drift apart.
//
//     meridox-script-consts FOLDER [SCRIPT.js]...
#include <iostream>
#include <string>
#include <vector>

#include "base/files.h"
#include "state/records/const.h"
#include "state/records/const/enum_names.h"

namespace {

/// The tactics and technologies reach scripts as their names, so that is what their constants hold.
enum class Spelling { Number, Name };

// One object inside CONST. The second string of a member is its value as script source, quotes
// included, so script() can paste it without knowing its type.
struct Group {
    std::string name;
    std::vector<std::pair<std::string, std::string>> members;
};

template <class E>
Group enumeration(std::string name, Spelling spelling) {
    Group group{std::move(name), {}};
    // The value E{} only selects the table of the right enumeration. An enumerator X with the
    // value 3 becomes X: 3 when spelled as a number, and X: "X" when spelled as a name.
    for (const EnumName<E>& entry : enumNames(E{})) {
        const std::string value = spelling == Spelling::Name
                                      ? "\"" + std::string(entry.name) + "\""
                                      : std::to_string(static_cast<long long>(entry.value));
        group.members.emplace_back(std::string(entry.name), value);
    }
    return group;
}

// For constants that belong to no enumeration table, so their names are written out by the caller.
// The list is taken by value, which allows the names to be moved out of it.
Group ids(std::string name, std::vector<std::pair<std::string, int>> values) {
    Group group{std::move(name), {}};
    for (auto& [member, value] : values) group.members.emplace_back(std::move(member), std::to_string(value));
    return group;
}

// Collects what the script will contain, in the order in which it will appear. A new enumerator of
// an enumeration listed here arrives through its table, but a new enumeration has to be added by
// hand. The string is the name that scripts use and may differ from the C++ type, as SHESHITYPE
// does from SHESHITYPE_EENUM, so renaming a type here need not break scripts, while changing the
// string does.
std::vector<Group> groups() {
    namespace C = CONST;
    return {
        ids("ARMY", {{"ID_INVALID", C::ARMY::ID_INVALID}}),
        ids("CITY", {{"ID_INVALID", C::CITY::ID_INVALID}}),
        ids("GROUP", {{"ID_INVALID", C::GROUP::ID_INVALID}}),
        ids("HERO", {{"ID_INVALID", C::HERO::ID_INVALID}}),
        ids("SHESHI", {{"ID_INVALID", C::SHESHI::ID_INVALID}}),
        ids("SUBGROUP", {{"ID_INVALID", C::SUBGROUP::ID_INVALID}, {"ID_1", C::SUBGROUP::ID_1}}),
        ids("TASK", {{"ID_INVALID", C::TASK::ID_INVALID}}),
        enumeration<CONST::AI_ACTION>("AI_ACTION", Spelling::Number),
        enumeration<CONST::ALLYGROUP_FANGZHEN>("ALLYGROUP_FANGZHEN", Spelling::Number),
        enumeration<CONST::ARMYDELEGATE>("ARMYDELEGATE", Spelling::Number),
        enumeration<CONST::ARMYFORMAT>("ARMYFORMAT", Spelling::Number),
        enumeration<CONST::ARMYHUDSTATE>("ARMYHUDSTATE", Spelling::Number),
        enumeration<CONST::ARMYSTATE>("ARMYSTATE", Spelling::Number),
        enumeration<CONST::ARMYTYPE>("ARMYTYPE", Spelling::Number),
        enumeration<CONST::BATTLE_DEAD>("BATTLE_DEAD", Spelling::Number),
        enumeration<CONST::CITYSPEC>("CITYSPEC", Spelling::Number),
        enumeration<CONST::DATA_ATTR>("DATA_ATTR", Spelling::Number),
        enumeration<CONST::DIYUAN>("DIYUAN", Spelling::Number),
        enumeration<CONST::EVENT_TYPE>("EVENT_TYPE", Spelling::Number),
        enumeration<CONST::FLYNUMBERTYPE>("FLYNUMBERTYPE", Spelling::Number),
        enumeration<CONST::FLYTEXTTYPE>("FLYTEXTTYPE", Spelling::Number),
        enumeration<CONST::GROUPRELATION>("GROUPRELATION", Spelling::Number),
        enumeration<CONST::GROUP_OPTYPE>("GROUP_OPTYPE", Spelling::Number),
        enumeration<CONST::GUANZHI>("GUANZHI", Spelling::Number),
        enumeration<CONST::GUANZHI_ATTR>("GUANZHI_ATTR", Spelling::Number),
        enumeration<CONST::HERO5W>("HERO5W", Spelling::Number),
        enumeration<CONST::HEROATTR>("HEROATTR", Spelling::Number),
        enumeration<CONST::HERODEADREASON>("HERODEADREASON", Spelling::Number),
        enumeration<CONST::HEROHURTLEVEL>("HEROHURTLEVEL", Spelling::Number),
        enumeration<CONST::HEROQIYONG>("HEROQIYONG", Spelling::Number),
        enumeration<CONST::HEROSTATE>("HEROSTATE", Spelling::Number),
        enumeration<CONST::HEROTALK>("HEROTALK", Spelling::Number),
        enumeration<CONST::HEROXINGGE>("HEROXINGGE", Spelling::Number),
        enumeration<CONST::HEROYILI>("HEROYILI", Spelling::Number),
        enumeration<CONST::ITEMATTR>("ITEMATTR", Spelling::Number),
        enumeration<CONST::ITEMSTATE>("ITEMSTATE", Spelling::Number),
        enumeration<CONST::ITEMTYPE>("ITEMTYPE", Spelling::Number),
        enumeration<CONST::JUEWEI>("JUEWEI", Spelling::Number),
        enumeration<CONST::L2CMD>("L2CMD", Spelling::Number),
        enumeration<CONST::LIFE>("LIFE", Spelling::Number),
        enumeration<CONST::MAP_DIR>("MAP_DIR", Spelling::Number),
        enumeration<CONST::MYSTERY_TYPE>("MYSTERY_TYPE", Spelling::Number),
        enumeration<CONST::PULISH_1SOLDIER>("PULISH_1SOLDIER", Spelling::Number),
        enumeration<CONST::RELATIONLEVEL>("RELATIONLEVEL", Spelling::Number),
        enumeration<CONST::RELATIONSTATE>("RELATIONSTATE", Spelling::Number),
        enumeration<CONST::SB_FANGZHEN>("SB_FANGZHEN", Spelling::Number),
        enumeration<CONST::SEASON>("SEASON", Spelling::Number),
        enumeration<CONST::SHARE_VIEW_LEVEL>("SHARE_VIEW_LEVEL", Spelling::Number),
        enumeration<CONST::SHESHICLASS>("SHESHICLASS", Spelling::Number),
        enumeration<CONST::SHESHITYPE_EENUM>("SHESHITYPE", Spelling::Number),
        enumeration<CONST::SKILLID>("SKILLID", Spelling::Number),
        enumeration<CONST::SKILLTYPE>("SKILLTYPE", Spelling::Number),
        enumeration<CONST::STORYDIFF>("STORYDIFF", Spelling::Number),
        enumeration<CONST::SZ_CARD_ID>("SZ_CARD_ID", Spelling::Number),
        enumeration<CONST::SZ_CARD_TYPE>("SZ_CARD_TYPE", Spelling::Number),
        enumeration<CONST::TASKTYPE>("TASKTYPE", Spelling::Number),
        enumeration<CONST::TECHID>("TECHID", Spelling::Name),
        enumeration<CONST::TECHTYPE>("TECHTYPE", Spelling::Number),
        enumeration<CONST::TERRAIN>("TERRAIN", Spelling::Number),
        enumeration<CONST::WEAPON>("WEAPON", Spelling::Number),
        enumeration<CONST::WEAPONCAP>("WEAPONCAP", Spelling::Number),
        enumeration<CONST::WEAPONTYPE>("WEAPONTYPE", Spelling::Number),
        enumeration<CONST::ZAIHAI>("ZAIHAI", Spelling::Number),
        enumeration<CONST::ZHANFAID>("ZHANFAID", Spelling::Name),
        enumeration<CONST::ZHANLUE>("ZHANLUE", Spelling::Number),
        enumeration<ZHANFU_RS>("ZHANFU_RS", Spelling::Number),
    };
}

// Writes each group on a line of its own: a group G with A = 1 and B = 2 becomes "G: {A: 1, B:
// 2},". Names go in unquoted and unescaped, so each must be a valid JavaScript identifier.
std::string script() {
    std::string text =
        "// The game's enumerations by name. Made from the game's own tables by meridox-script-consts.\n"
        "var CONST = {\n";
    for (const Group& group : groups()) {
        text += "    " + group.name + ": {";
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            // The separator goes before each member but the first, so a group without members
            // gives a plain "{}".
            text += i == 0 ? "" : ", ";
            text += group.members[i].first + ": " + group.members[i].second;
        }
        // The last group gets a comma as well, which JavaScript allows in an object literal.
        text += "},\n";
    }
    return text + "};\n";
}

}  // namespace

constexpr const char* kUsage =
    "Writes the constant script into FOLDER, and copies the other built-in scripts beside it.\n\n"
    "usage: meridox-script-consts FOLDER [SCRIPT.js]...\n";

// Exit code 0 means that everything was written or help was asked for, 1 that a script could not
// be read, and 2 that the folder was missing from the command line.
int main(int argc, char** argv) {
    // Help is recognised only as the first argument. Further on, the same word would be taken for
    // the path of a script.
    if (argc >= 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    const Files::Path folder = argv[1];
    // Written before the copies, so a script that is itself called const.js would go to this same
    // path after it. With a folder alone on the command line, this is the only file made.
    Files::write(folder / "const.js", script());
    for (int i = 2; i < argc; ++i) {
        const Files::Path source = argv[i];
        const std::optional<std::string> text = Files::read(source);
        // Stops at the first script that cannot be read. The constant script and the copies made
        // before it stay in the folder, so a failed run can leave an incomplete set, and the exit
        // code is what tells the caller.
        if (!text) {
            std::cerr << "cannot read " << source << "\n";
            return 1;
        }
        // Only the file name is kept: a/x.js and b/x.js would both go to x.js in the folder, so
        // the scripts given must differ in name and not just in path.
        Files::write(folder / source.filename(), *text);
    }
    return 0;
}
