/*
 * Builds resource names from sound enumerators. Each overload pairs a folder with a table, and
 * nameIn uses the enumerator's value as the index into it. A new enumerator therefore needs its
 * string at the same position, or the later sounds shift to wrong names.
 */
#include "services/sound/sound_names.h"

#include <array>

#include "base/format.h"

namespace SoundNames {
namespace {

// Each in the order of its enumeration.
constexpr std::array kInterface = {"cancel", "btn",       "select_cell", "next",
                                   "sucess", "attention", "faild",       "hover"};
// "horse_step" is in the duel table as well; the folder keeps the two resources apart.
constexpr std::array kRealm = {"dev", "kill", "horse_step", "master_dead"};
constexpr std::array kBattle = {"attack_normal", "attack_gongjian", "move",   "attack_tuji", "recover",
                                "bad_down",      "critical",        "fire",   "luoshi",      "shiqi_up",
                                "shuiji",        "tengjia_defend",  "yaoshu", "leiji",       "zf_start",
                                "landwp_move",   "posui",           "toushi"};
constexpr std::array kDuel = {"arch_end", "arch_start", "attack_1",      "attack_2",
                              "attack_3", "attack_4",   "attack_defend", "horse_1",
                              "horse_2",  "horse_down", "horse_step",    "shiqi_up"};
constexpr std::array kMusic = {"open", "battle_safe", "battle_battle", "pk", "ai_turn"};

// A negative value becomes a huge index in the cast, so at() throws for it as it does for one past
// the end.
std::string nameIn(const char* folder, const auto& names, auto value) {
    return strFormat("sound/{0}/{1}", folder, names.at(static_cast<std::size_t>(value)));
}

}  // namespace

std::string of(EFFECT sound) { return nameIn("ui", kInterface, sound); }
std::string of(STRATEGY_COMMON sound) { return nameIn("realm", kRealm, sound); }
std::string of(BATTLE_EFFECT sound) { return nameIn("battle", kBattle, sound); }
std::string of(PK_EFFECT sound) { return nameIn("duel", kDuel, sound); }
std::string of(BGM music) { return nameIn("music", kMusic, music); }

// Order, female and take 2 give "sound/voice/female_order_2". SoundManager::pickVoice counts on
// successive takes differing only in the last number.
std::string of(Voice voice, bool male, int take) {
    return strFormat("sound/voice/{0}_{1}_{2}", male ? "male" : "female",
                     voice == Voice::Order ? "order" : "response", take);
}

}  // namespace SoundNames
