// The colours of names in rich text.
#pragma once

namespace Cfg {

/// As 0xRRGGBB, or as its six digits.
namespace COLORS {
constexpr int GROUP = 0x51F2FA;             // forces
constexpr int SB = 0xFFF436;                // legions
constexpr int SHESHI = 0xFF0075;            // buildings and facilities
constexpr int HERO = 0x0F98DB;              // heroes and armies
constexpr int ITEM = 0x12FF00;              // items
constexpr int TECH = 0xFF5A00;              // technologies
constexpr int WP = 0x00FFA1;                // weapons
constexpr const char* T_MENU = "12FF00";    // menu names in the tutorial texts
constexpr const char* T_SHESHI = "51F2FA";  // facility names in the tutorial texts
constexpr int NUM = 0xDEB957;               // numbers
}  // namespace COLORS

}  // namespace Cfg
