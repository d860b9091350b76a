// The bonuses that a rewarded advert earns. They last until the next turn and are not saved.
#pragma once

#include <span>
#include <string_view>

#include "base/enum_names.h"

enum class REWARDS_TYPE {
    INVALID,
    ADD_CRITICAL_RATE,
    ADD_ZHANFA_SUCC_RATE,
    ADD_DENGYONG_RATE,
    ADD_JIMOU_RATE,
    ADD_WAIJIAO_RATE,
};
std::span<const EnumName<REWARDS_TYPE>> enumNames(REWARDS_TYPE);

/// How a rewarded advert ended.
enum class ADSHOW_RS { COMPLETED, CANCELED, FAILD };
std::span<const EnumName<ADSHOW_RS>> enumNames(ADSHOW_RS);

struct RewardItem {
    REWARDS_TYPE rw_type;
    std::string_view title;
    std::string_view description;
};

namespace Rewards {

/// The bonuses that can be earned.
std::span<const RewardItem> rewards_info();
/// Null for a type that cannot be earned.
const RewardItem* GetRewardItem(REWARDS_TYPE rw);

void init();
bool exist(REWARDS_TYPE rw);
void add(REWARDS_TYPE rw);
void remove(REWARDS_TYPE rw);
void clear();
void nextXun();
void DebugPrint();

}  // namespace Rewards
