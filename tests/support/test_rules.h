// A complete rule database in round numbers, so that tests can work their expectations out by hand and do not
// move when the real one is tuned. Records are named after their enumerators: "QIANG", "SHICHANGL1".
#pragma once

#include "state/records/fix.h"

/// Offices, best first. The better four need the force's rank to be at least as given.
namespace TestOffice {
constexpr CONST::GUANZHI Chancellor{1};  // 15000 soldiers, Zheng +5, pay 50, merit 30000, rank HUANGDI
constexpr CONST::GUANZHI Marshal{2};     // 12000 soldiers, Tong +5, pay 40, merit 20000, rank WANG
constexpr CONST::GUANZHI General{3};     // 10000 soldiers, Tong +3, pay 30, merit 10000, rank ZHOUMU
constexpr CONST::GUANZHI Colonel{4};     // 8000 soldiers, pay 20, merit 2000, rank ZHOUCISHI
constexpr CONST::GUANZHI Captain{5};     // 6000 soldiers, pay 10, open to all
}  // namespace TestOffice

/// Provinces 1 and 2 make up region 1, province 3 region 2. There are no items: World::addItem makes them.
DataFix testRules();
