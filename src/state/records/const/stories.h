// Enumerations of scenarios, their options and their resources.
#pragma once

#include "state/records/const/enum_names.h"

namespace CONST {

/// Difficulty.
enum class STORYDIFF { DIFF_1 = 1, DIFF_2 = 2, DIFF_3 = 3, DIFF_4 = 4 };

/// Heroes dying in battle.
enum class BATTLE_DEAD { NONE = 0, LOW = 1, HIGH = 2 };

/// Life-span option.
enum class LIFE { REAL = 0, NORMAL = 1, INFINIT = 2 };

/// Scenario event kind.
enum class EVENT_TYPE { PRIVATE = 0, PUBLIC = 1 };

}  // namespace CONST

/// What an entry of the play history tells.
enum class HistoryRecordType {
    GAME_START = 1,
    GAME_WIN = 2,
    GAME_LOST = 3,
    GET_BUILDING = 4,
    LOST_BUILDING = 5,
    HERO_GET_BY_DENGYONG_ZAIYE = 6,
    HERO_GET_BY_DENGYONG_GROUP = 7,
    HERO_GET_BY_FOLLOW = 8,
    HERO_GET_BY_ARMY = 9,
    HERO_LOST_BY_DENGYONG = 10,
    HERO_DEAD_BY_OLD = 11,
    HERO_DEAD_BY_BATTLE = 12,
    NEW_MASTER = 13,
    SET_JUNSHI = 14
};
EnumNames<HistoryRecordType> enumNames(HistoryRecordType);

/// Kind of a scenario resource.
enum class ResType { NONE = 0, TEX = 1, AUDIO = 2, SCRIPT = 3, MODEL = 4, UI = 5, MAT = 6 };
EnumNames<ResType> enumNames(ResType);

/// Who sees a scenario on the server.
enum class STORY_PUBLIC_STATE { HIDE = 0, PUBLIC = 1, PRE = 2 };

/// Music slots.
enum class BGM { OPEN = 0, BATTLE_SAFE = 1, BATTLE_BATTLE = 2, PK = 3, AI_TURN = 4, INVALID = 255 };
EnumNames<BGM> enumNames(BGM);
