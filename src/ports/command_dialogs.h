// The dialogs in which the player settles a command. Each waits, changes nothing in the game, and answers
// with nothing, or null, when he goes back.
#pragma once

#include <optional>
#include <span>

#include "ports/command_choices.h"

namespace ports {

class CommandDialogsPort {
public:
    virtual ~CommandDialogsPort() = default;

    // Domestic affairs.
    virtual std::optional<KaifaRs> kaifa(DataCity& city) = 0;
    virtual std::optional<ZhengbingRs> zhengbing(DataCity& city) = 0;
    virtual std::optional<BingzhuangRs> bingzhuang(DataCity& city, CONST::WEAPON preselected) = 0;
    virtual std::optional<HeroList> xuncha(DataCity& city) = 0;
    virtual std::optional<TradeChoice> shangren(DataCity& city) = 0;
    virtual std::optional<ResearchChoice> tech(DataCity& city) = 0;

    // War. `draft` is a new, empty army of `draft.sheshi->building`, not yet on the map. The dialog may try
    // choices out on it to show their strength; the command then overwrites it with the answer.
    virtual std::optional<HeroList> xunlian(DataBuilding& building) = 0;
    virtual std::optional<ArmyChoice> war(DataArmy& draft) = 0;
    virtual std::optional<ArmyChoice> trans(DataArmy& draft) = 0;
    /// The type of facility that an army is to build: all `supported` are shown, the `enabled` can be chosen.
    virtual std::optional<int> shezhi(DataArmy& army, std::span<const SheshiInfo* const> enabled,
                                      std::span<const SheshiInfo* const> supported) = 0;

    // Personnel.
    virtual std::optional<MoveChoice> yidong(DataBuilding& from) = 0;
    virtual std::optional<HeroList> zhaohuan(DataBuilding& to) = 0;
    virtual DataHero* sousuo(DataBuilding& building) = 0;
    /// With a `target`, only the recruiter is left to choose.
    virtual std::optional<RecruitChoice> dengyong(DataBuilding& building, DataHero* target) = 0;
    virtual std::optional<HeroList> baojiang(DataBuilding& building) = 0;

    // Diplomacy and intrigue.
    virtual std::optional<EnvoyChoice> qinshan(DataBuilding& building) = 0;
    virtual std::optional<EnvoyChoice> tongmeng(DataBuilding& building) = 0;
    virtual std::optional<EnvoyChoice> tingzhan(DataBuilding& building) = 0;
    virtual std::optional<ReinforcementChoice> yuanjun(DataBuilding& building) = 0;
    virtual std::optional<RivalryChoice> erhu(DataBuilding& building) = 0;
    virtual std::optional<RevoltChoice> quhu(DataBuilding& building) = 0;
    virtual std::optional<RumourChoice> liuyan(DataBuilding& building) = 0;

    // The ruler's business.
    /// `legion` may be an empty slot that its force does not hold yet.
    virtual std::optional<LegionChoice> juntuan(DataSubGroup& legion) = 0;
    virtual DataHero* setAdviser(DataBuilding& building, const HeroList& candidates) = 0;
    virtual std::optional<OfficesChoice> guanzhi(DataGroup& group) = 0;
    /// The elder brother first, and no empty slots.
    virtual std::optional<HeroList> jieyi(DataGroup& group) = 0;
    virtual std::optional<MarriageChoice> jieyin(DataGroup& group) = 0;
    virtual std::optional<HeroList> liufang(DataBuilding& building, const HeroList& candidates) = 0;
};

CommandDialogsPort& commandDialogs();

/// The windows of the system and information menus.
class SystemDialogsPort {
public:
    virtual ~SystemDialogsPort() = default;

    /// Waits for the slot to save into, or to load from.
    virtual std::optional<int> saveSlot(bool saving) = 0;
    virtual void minimap(DataGroup& group) = 0;
};

SystemDialogsPort& systemDialogs();

}  // namespace ports
