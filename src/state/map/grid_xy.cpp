/*
 * Writes positions as text, such as [3,5]; in a list a comma follows each one.
 */
#include "state/map/grid_xy.h"

std::string GridXY::ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

std::string GridXY::PrintGridList(std::span<const GridXY> list) {
    std::string text;
    for (const GridXY xy : list) text += xy.ToString() + ",";
    return text;
}
