// The numbers of battles, fire, duels and debates, and of the skills and technologies that bear on them.
#pragma once

namespace Cfg {

/// Battle.
namespace Battle {
constexpr float JIMOU_CRITICAL_RATE_MAX = 0.3f;   // highest critical chance of a stratagem
constexpr float JIMOU_CRITICAL_RATE_MIN = 0.0f;   // lowest critical chance of a stratagem
constexpr float CRITICAL_DAMAGE_MULTI = 1.5f;     // damage factor of a critical stratagem
constexpr int HUO_DAMAGE_ARMY_BASE = 350;         // base fire damage to an army
constexpr int HUO_DAMAGE_SHESHI_BASE = 100;       // base fire damage to a facility
constexpr int HUO_NAIJIU_DAMAGE_BASE = 100;       // base fire damage to durability
constexpr float ZHANFA_EXTRA_DAMAGE_RATE = 0.1f;  // extra damage share of a tactic
}  // namespace Battle

/// Fire on the map.
namespace FIRE {
constexpr int MAX_FIRE_TURNS = 7;  // longest burning of a cell, in turns
}  // namespace FIRE

/// Values of hero skills.
namespace SKILL_EFFECT {
constexpr int SAODANG_QILI_MINUS = 5;           // morale taken by SAODANG
constexpr int WEIFENG_QILI_MINUS = 20;          // morale taken by WEIFENG
constexpr int ANYANG_QILI_ADD = 10;             // morale gained when an enemy army is destroyed
constexpr float GONGXIN_ADD_RATE = 0.15f;       // share of the damage dealt that returns as soldiers
constexpr int JINGANG_DAMAGE_THRESHOLD = 500;   // damage below which JINGANG may block a hit
constexpr float JINGANG_DAMAGE_RATE = 0.5f;     // chance that JINGANG blocks it
constexpr int BUQU_DAMAGE_THRESHOLD = 3000;     // soldiers below which BUQU may block a normal attack
constexpr float BUQU_DAMAGE_RATE = 0.5f;        // chance that BUQU blocks it
constexpr int NUFA_QILI_ADD = 5;                // morale gained by NUFA
constexpr int ZOUYUE_QILI_ADD = 5;              // morale gained each turn by ZOUYUE
constexpr int SIXIANG_QILI_ADD_MULT = 2;        // morale factor of SIXIANG
constexpr float MINGSHENG_SOLDIER_MULT = 1.5f;  // conscription factor of MINGSHENG
}  // namespace SKILL_EFFECT

/// Values of technologies.
namespace TECH_EFFECT {
constexpr float JI_L2_ARCH_MIS_RATE = 0.3f;                   // chance that arrows miss an army with JI_L2
constexpr float JI_L3_NORMAL_ATTACK_MIS_RATE = 0.3f;          // chance that a normal attack misses
constexpr int JUNMA_L2_MOVE_ADD = 4;                          // movement added by JUNMA_L2
constexpr int JUNZHIGAIGE_SOLDIER_EXTRA = 3000;               // army soldier limit added by JUNZHIGAIGE
constexpr float YUNTI_DAMAGE_SOLDIER_MUL = 1.4f;              // damage factor on soldiers with YUNTI
constexpr float YUNTI_DAMAGE_HP_MUL = 1.4f;                   // damage factor on durability with YUNTI
constexpr int FAMING_QIANGHUACHEZHOU_MOVE_ADD = 4;            // movement added to siege engines
constexpr float FANGYU_PEIXUNGONGBING_HP_RECOVER_MUL = 2.5f;  // durability recovery factor
constexpr int FANGYU_QIANGHUAFANGWEI_SHESHI_ATTACK_MUL = 2;   // attack factor of facilities
}  // namespace TECH_EFFECT

/// Duels.
namespace PK {
constexpr int REQUEST_DENY_SOURCE_ADD_QILI = 10;  // morale gained by a refused challenger
constexpr int REQUEST_DENY_DEST_MINUS_QILI = 5;   // morale lost by the refusing army
constexpr int WIN_ADD_QILI = 20;                  // morale gained by the winner
constexpr int LOST_MINUS_QILI = 20;               // morale lost by the loser
constexpr int MAX_TURN = 30;                      // most rounds of a duel
}  // namespace PK

/// Debates.
namespace SZ {
constexpr int MAX_TURN = 30;  // most rounds of a debate
}  // namespace SZ

}  // namespace Cfg
