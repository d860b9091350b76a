/*
 * Maps POOLITEM values to the names of the prefab templates that effects are made from. templateOf
 * uses the value as an index into kNames and puts a shared path prefix before the name it finds,
 * while treeItem turns a small tree number into a value that templateOf accepts. Nothing here
 * keeps state, so the mapping rests on the enum and the table standing in the same order.
 */
#include "map3d/effects/pool_items.h"

namespace {

// One name for each enumerator, in the order of POOLITEM. An enumerator put into the middle of the
// enum needs its name at the same place here, or the items after it get their neighbour's
// template.
constexpr const char* kNames[] = {"ARCH_LAUNCHER",
                                  "ARCH_RIPPLES",
                                  "CONFUSE",
                                  "LIE",
                                  "ATTACK_ARMY_LIGHT",
                                  "ATTACK_SHESHI_LIGHT",
                                  "MOVE_SMOKE",
                                  "MOVE_WAVE",
                                  "UNDERATTACK_BLOOD",
                                  "STARTZHANFA",
                                  "ZHANFAFAIL",
                                  "FIRE",
                                  "FIRE1",
                                  "FIRE3",
                                  "SHESHI_FIRE",
                                  "EXPLOSION",
                                  "SPLASH_LAUNCHER",
                                  "FIREWORK",
                                  "CLOUD",
                                  "UPGRADE",
                                  "SHESHI_COMPLETED",
                                  "ZF_JI_1",
                                  "ZF_JI_2",
                                  "ZF_JI_3",
                                  "ZF_QIANG_1",
                                  "ZF_QIANG_3",
                                  "ZF_QI",
                                  "QILI_ADD",
                                  "JUNYUETAI_EFFECT",
                                  "ARMY_DEAD",
                                  "PK_ATTACK_EFFECT",
                                  "FUBING",
                                  "FANGSHE",
                                  "SHITOU",
                                  "SHADOW_CITY",
                                  "SHADOW_STATION_H",
                                  "SHADOW_STATION_V",
                                  "SHADOW_HARBOR",
                                  "SHADOW_ZHEN",
                                  "SHADOW_BINGSHE_L1",
                                  "SHADOW_ARMY",
                                  "HITDUST",
                                  "YAOSHU",
                                  "LUOLEI",
                                  "MYSTERY",
                                  "BUF_DEST",
                                  "BUF_SOURCE",
                                  "BUF_LINK",
                                  "IDLE_SMOKE",
                                  "SIEGE_BGM",
                                  "VOICE",
                                  "MGUN_FIRE_1",
                                  "TREE_1",
                                  "TREE_2",
                                  "TREE_3",
                                  "TREE_4",
                                  "TREE_5",
                                  "TREE_6",
                                  "TREE_2_1",
                                  "TREE_2_2",
                                  "TREE_2_3",
                                  "TREE_2_4",
                                  "TREE_2_5"};
// Compares the count alone, taking TREE_2_5 as the last enumerator: a forgotten name stops the
// build, but two swapped names pass.
static_assert(std::size(kNames) == static_cast<std::size_t>(POOLITEM::TREE_2_5) + 1);

}  // namespace

// FIRE gives prefabs/map/map_FIRE. The value is not checked, so a number cast from outside the
// enum would read past the table.
std::string templateOf(POOLITEM kind) {
    return std::string("prefabs/map/map_") + kNames[static_cast<int>(kind)];
}

POOLITEM treeItem(int id) {
    // Numbers outside 1 to 5, 0 among them, fall back to TREE_1.
    if (id < 1 || id > 5) return POOLITEM::TREE_1;
    // Relies on TREE_2_1 to TREE_2_5 being consecutive: 3 gives TREE_2_1 + 2, which is TREE_2_3.
    return static_cast<POOLITEM>(static_cast<int>(POOLITEM::TREE_2_1) + id - 1);
}
