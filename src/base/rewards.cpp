/*
 * Keeps the earned bonuses as a set in memory: add and remove change it, exist asks it, and init,
 * clear and nextXun empty it. The table of items is separate and constant, so add does not check
 * that a type is listed there.
 */
#include "base/rewards.h"

#include <algorithm>
#include <set>

#include "base/log.h"

using enum REWARDS_TYPE;

std::span<const EnumName<REWARDS_TYPE>> enumNames(REWARDS_TYPE) {
    // Static, because the returned span points into it after the call.
    static constexpr EnumName<REWARDS_TYPE> kNames[] = {
        {INVALID, "INVALID"},
        {ADD_CRITICAL_RATE, "ADD_CRITICAL_RATE"},
        {ADD_ZHANFA_SUCC_RATE, "ADD_ZHANFA_SUCC_RATE"},
        {ADD_DENGYONG_RATE, "ADD_DENGYONG_RATE"},
        {ADD_JIMOU_RATE, "ADD_JIMOU_RATE"},
        {ADD_WAIJIAO_RATE, "ADD_WAIJIAO_RATE"},
    };
    return kNames;
}

std::span<const EnumName<ADSHOW_RS>> enumNames(ADSHOW_RS) {
    static constexpr EnumName<ADSHOW_RS> kNames[] = {
        {ADSHOW_RS::COMPLETED, "COMPLETED"},
        {ADSHOW_RS::CANCELED, "CANCELED"},
        {ADSHOW_RS::FAILD, "FAILD"},
    };
    return kNames;
}

namespace Rewards {
namespace {

// Types without a row here, such as ADD_JIMOU_RATE, make GetRewardItem return null.
constexpr RewardItem kItems[] = {
    {ADD_CRITICAL_RATE, "REWARD.CRITICAL", "REWARD.CRITICAL_DETAIL"},
    {ADD_ZHANFA_SUCC_RATE, "REWARD.TACTICS", "REWARD.TACTICS_DETAIL"},
    {ADD_DENGYONG_RATE, "REWARD.RECRUIT", "REWARD.RECRUIT_DETAIL"},
};

// Earning a bonus twice keeps one entry, and a single remove ends it.
std::set<REWARDS_TYPE> rewards_got;

}  // namespace

std::span<const RewardItem> rewards_info() { return kItems; }

const RewardItem* GetRewardItem(REWARDS_TYPE rw) {
    const RewardItem* item = std::ranges::find(kItems, rw, &RewardItem::rw_type);
    return item == std::end(kItems) ? nullptr : item;
}

void init() { rewards_got.clear(); }

bool exist(REWARDS_TYPE rw) { return rewards_got.contains(rw); }

void add(REWARDS_TYPE rw) {
    Log::info("reward:get {0}", rw);
    rewards_got.insert(rw);
}

void remove(REWARDS_TYPE rw) { rewards_got.erase(rw); }

void clear() {
    Log::info("reward:clear");
    rewards_got.clear();
}

void nextXun() { clear(); }

void DebugPrint() {
    std::string line = "REWARDS GOT:";
    // Follows the order of the enumerators, not the order of earning.
    for (const REWARDS_TYPE rw : rewards_got) line += enumToString(rw) + "//";
    Log::warning(line);
}

}  // namespace Rewards
