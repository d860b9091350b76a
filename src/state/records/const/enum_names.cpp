// The names are read off the compiler's own spelling of each value, so that they cannot drift from the code.
#include "state/records/const/enum_names.h"

#include <utility>
#include <vector>

#include "state/records/const.h"

namespace {

// Enumerators lie below this, but for the markers 255 and 500.
constexpr int kDenseValues = 129;

// Ends in "= CONST::SEASON::SPRING]" for an enumerator, and in "= (CONST::SEASON)7]" for a mere number.
template <auto Value>
constexpr const char* spelling() {
    // GCC and Clang provide this string, with the template argument written out in it. It has
    // static storage, so the returned pointer, and views into it, stay valid after the call.
    return __PRETTY_FUNCTION__;
}

// Drops the closing bracket, then cuts at the last colon or parenthesis. "CONST::SEASON::SPRING"
// stops at a colon and gives "SPRING"; "(CONST::SEASON)7" stops at the parenthesis and gives an
// empty view, which marks a value without an enumerator.
std::string_view enumeratorIn(std::string_view text) {
    text.remove_suffix(1);
    const size_t separator = text.find_last_of(":)");
    return text[separator] == ':' ? text.substr(separator + 1) : std::string_view();
}

// The caller names E, while Dense is deduced from the sequence argument as 0 to 128.
template <class E, int... Dense>
std::vector<EnumName<E>> findNames(std::integer_sequence<int, Dense...>) {
    // A scoped enumeration has int beneath it unless told otherwise, so E{255} is a valid constant
    // even where E declares no such value. An enumerator outside 0 to 128, 255 and 500 would be
    // left out without any error.
    static constexpr std::pair<int, const char*> candidates[] = {
        {Dense, spelling<E{Dense}>()}..., {255, spelling<E{255}>()}, {500, spelling<E{500}>()}};

    std::vector<EnumName<E>> names;
    for (const auto& [value, text] : candidates) {
        const std::string_view name = enumeratorIn(text);
        // Gaps in the numbering are harmless: HEROSTATE yields 1 and 3 to 8, with 2 dropped here.
        // The result stays in ascending order of value.
        if (!name.empty()) names.push_back({E{value}, name});
    }
    return names;
}

}  // namespace

namespace CONST {

// The argument serves only to pick E; its value is ignored, so any value of the type gets the
// whole list.
template <class E>
EnumNames<E> enumNames(E) {
    // Built once for each E, on the first call. The returned span points into this vector, so it
    // must stay static and unchanged.
    static const auto names = findNames<E>(std::make_integer_sequence<int, kDenseValues>());
    return names;
}

// The header only declares the template, so other source files link against these instantiations.
// A type without one compiles there but fails to link.
template EnumNames<AI_ACTION> enumNames(AI_ACTION);
template EnumNames<ALLYGROUP_FANGZHEN> enumNames(ALLYGROUP_FANGZHEN);
template EnumNames<ARMYDELEGATE> enumNames(ARMYDELEGATE);
template EnumNames<ARMYFORMAT> enumNames(ARMYFORMAT);
template EnumNames<ARMYHUDSTATE> enumNames(ARMYHUDSTATE);
template EnumNames<ARMYSTATE> enumNames(ARMYSTATE);
template EnumNames<ARMYTYPE> enumNames(ARMYTYPE);
template EnumNames<BATTLE_DEAD> enumNames(BATTLE_DEAD);
// YUSHI, 128, is the reason the dense range has to reach 128. Combined bits such as 3 have no
// name.
template EnumNames<CITYSPEC> enumNames(CITYSPEC);
template EnumNames<DATA_ATTR> enumNames(DATA_ATTR);
template EnumNames<DIYUAN> enumNames(DIYUAN);
template EnumNames<EVENT_TYPE> enumNames(EVENT_TYPE);
template EnumNames<FLYNUMBERTYPE> enumNames(FLYNUMBERTYPE);
template EnumNames<FLYTEXTTYPE> enumNames(FLYTEXTTYPE);
template EnumNames<GROUPRELATION> enumNames(GROUPRELATION);
template EnumNames<GROUP_OPTYPE> enumNames(GROUP_OPTYPE);
// Yields the single entry NONE, 81; offices that come from the rule database get no name here.
template EnumNames<GUANZHI> enumNames(GUANZHI);
template EnumNames<GUANZHI_ATTR> enumNames(GUANZHI_ATTR);
template EnumNames<HERO5W> enumNames(HERO5W);
template EnumNames<HEROATTR> enumNames(HEROATTR);
template EnumNames<HERODEADREASON> enumNames(HERODEADREASON);
template EnumNames<HEROHURTLEVEL> enumNames(HEROHURTLEVEL);
template EnumNames<HEROQIYONG> enumNames(HEROQIYONG);
template EnumNames<HEROSTATE> enumNames(HEROSTATE);
template EnumNames<HEROTALK> enumNames(HEROTALK);
template EnumNames<HEROXINGGE> enumNames(HEROXINGGE);
template EnumNames<HEROYILI> enumNames(HEROYILI);
template EnumNames<ITEMATTR> enumNames(ITEMATTR);
template EnumNames<ITEMSTATE> enumNames(ITEMSTATE);
template EnumNames<ITEMTYPE> enumNames(ITEMTYPE);
template EnumNames<JUEWEI> enumNames(JUEWEI);
template EnumNames<L2CMD> enumNames(L2CMD);
template EnumNames<LIFE> enumNames(LIFE);
template EnumNames<MAP_DIR> enumNames(MAP_DIR);
template EnumNames<MYSTERY_TYPE> enumNames(MYSTERY_TYPE);
template EnumNames<PULISH_1SOLDIER> enumNames(PULISH_1SOLDIER);
template EnumNames<RELATIONLEVEL> enumNames(RELATIONLEVEL);
template EnumNames<RELATIONSTATE> enumNames(RELATIONSTATE);
template EnumNames<SB_FANGZHEN> enumNames(SB_FANGZHEN);
template EnumNames<SEASON> enumNames(SEASON);
template EnumNames<SHARE_VIEW_LEVEL> enumNames(SHARE_VIEW_LEVEL);
template EnumNames<SHESHICLASS> enumNames(SHESHICLASS);
template EnumNames<SHESHITYPE_EENUM> enumNames(SHESHITYPE_EENUM);
template EnumNames<SKILLID> enumNames(SKILLID);
template EnumNames<SKILLTYPE> enumNames(SKILLTYPE);
template EnumNames<STORYDIFF> enumNames(STORYDIFF);
template EnumNames<SZ_CARD_ID> enumNames(SZ_CARD_ID);
template EnumNames<SZ_CARD_TYPE> enumNames(SZ_CARD_TYPE);
template EnumNames<TASKTYPE> enumNames(TASKTYPE);
template EnumNames<TECHID> enumNames(TECHID);
template EnumNames<TECHTYPE> enumNames(TECHTYPE);
template EnumNames<TERRAIN> enumNames(TERRAIN);
template EnumNames<WEAPON> enumNames(WEAPON);
template EnumNames<WEAPONCAP> enumNames(WEAPONCAP);
template EnumNames<WEAPONTYPE> enumNames(WEAPONTYPE);
template EnumNames<ZAIHAI> enumNames(ZAIHAI);
template EnumNames<ZHANFAID> enumNames(ZHANFAID);
template EnumNames<ZHANLUE> enumNames(ZHANLUE);

}  // namespace CONST

// These enumerations lie outside CONST, where an unqualified call would not find the template by
// its argument's namespace. Each plain overload forwards to it, and that call instantiates it
// here, so no line in the list above is needed.
EnumNames<AI_BUILDING_STATE> enumNames(AI_BUILDING_STATE value) { return CONST::enumNames(value); }
EnumNames<BGM> enumNames(BGM value) { return CONST::enumNames(value); }
EnumNames<HistoryRecordType> enumNames(HistoryRecordType value) { return CONST::enumNames(value); }
EnumNames<ResType> enumNames(ResType value) { return CONST::enumNames(value); }
EnumNames<ZHANFU_RS> enumNames(ZHANFU_RS value) { return CONST::enumNames(value); }
