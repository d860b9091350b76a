// The dialogs of the player's commands. While one of these lives, it answers their port on the scene's
// panels.
#pragma once

#include "ports/command_dialogs.h"
#include "ports/plug.h"

// The methods gather a choice and leave its execution to the caller. In kaifa, shezhi, jieyi and
// jieyin, neither gold nor technique points are deducted, and an empty result means that the
// player went back or had nothing to choose from.
class CommandDialogs final : public ports::CommandDialogsPort {
public:
    // Domestic affairs.
    std::optional<KaifaRs> kaifa(DataCity& city) override;
    std::optional<ZhengbingRs> zhengbing(DataCity& city) override;
    std::optional<BingzhuangRs> bingzhuang(DataCity& city, CONST::WEAPON preselected) override;
    std::optional<HeroList> xuncha(DataCity& city) override;
    std::optional<TradeChoice> shangren(DataCity& city) override;
    std::optional<ResearchChoice> tech(DataCity& city) override;

    std::optional<HeroList> xunlian(DataBuilding& building) override;
    std::optional<ArmyChoice> war(DataArmy& draft) override;
    std::optional<ArmyChoice> trans(DataArmy& draft) override;
    // Everything in `supported` is shown, but a kind that is not in `enabled` cannot be confirmed.
    // The result is the id of the kind, not its place in the span.
    std::optional<int> shezhi(DataArmy& army, std::span<const SheshiInfo* const> enabled,
                              std::span<const SheshiInfo* const> supported) override;

    // Personnel.
    std::optional<MoveChoice> yidong(DataBuilding& from) override;
    std::optional<HeroList> zhaohuan(DataBuilding& to) override;
    DataHero* sousuo(DataBuilding& building) override;
    std::optional<RecruitChoice> dengyong(DataBuilding& building, DataHero* target) override;
    std::optional<HeroList> baojiang(DataBuilding& building) override;

    // Diplomacy and intrigue.
    std::optional<EnvoyChoice> qinshan(DataBuilding& building) override;
    std::optional<EnvoyChoice> tongmeng(DataBuilding& building) override;
    std::optional<EnvoyChoice> tingzhan(DataBuilding& building) override;
    std::optional<ReinforcementChoice> yuanjun(DataBuilding& building) override;
    std::optional<RivalryChoice> erhu(DataBuilding& building) override;
    std::optional<RevoltChoice> quhu(DataBuilding& building) override;
    std::optional<RumourChoice> liuyan(DataBuilding& building) override;

    // The ruler's business.
    std::optional<LegionChoice> juntuan(DataSubGroup& legion) override;
    DataHero* setAdviser(DataBuilding& building, const HeroList& candidates) override;
    std::optional<OfficesChoice> guanzhi(DataGroup& group) override;
    // The elder comes first, followed by one or two younger brothers. Those sworn to him earlier
    // are included, so not every hero returned is new.
    std::optional<HeroList> jieyi(DataGroup& group) override;
    // When there is a result, both spouses are set.
    std::optional<MarriageChoice> jieyin(DataGroup& group) override;
    std::optional<HeroList> liufang(DataBuilding& building, const HeroList& candidates) override;

private:
    ports::Plug<ports::CommandDialogsPort> m_plug{*this};
    // Written as soon as the switch is flipped, so it is remembered even if the player then backs
    // out of the order.
    bool m_anyPlot = false;  // the Develop order's switch keeps its place from one order to the next
};
