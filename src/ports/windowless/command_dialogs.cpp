/*
 * Answers the command and system dialogs from the queue that a test has filled, without showing
 * anything. Each command dialog passes its result type and name to `answer`, which writes the name
 * to the transcript, takes the front of the queue and hands it over if the type fits. One queue
 * serves all these dialogs, `saveSlot` included, so answers must be lined up in the order in which
 * the game will ask. A plugged view takes over from the windowless form of its port.
 */
#include "ports/command_dialogs.h"

#include "ports/plug.h"
#include "ports/windowless/command_answers.h"
#include "ports/windowless/queue.h"
#include "ports/windowless/transcript.h"
#include "state/records/group.h"

namespace ports {
namespace {

// `Choice` must be exactly one of the alternatives of `DialogAnswer`, or `std::get_if` does not
// compile. A new kind of result therefore has to be added to that variant first.
template <class Choice>
std::optional<Choice> answer(const char* dialog) {
    // Noted before the queue is read, so a dialog that gets no answer still shows in the
    // transcript.
    note({"dialog", dialog});
    // An empty queue gives `std::monostate`, which matches no `Choice`. An answer is used up even
    // if its type is wrong: with an `int` in front, `war` goes back and the next dialog gets the
    // answer after it.
    const DialogAnswer given = takeOr(commandAnswers().dialog, {});
    const Choice* choice = std::get_if<Choice>(&given);
    return choice ? std::optional(*choice) : std::nullopt;
}

class WindowlessCommandDialogs final : public CommandDialogsPort {
    std::optional<KaifaRs> kaifa(DataCity&) override { return answer<KaifaRs>("kaifa"); }
    std::optional<ZhengbingRs> zhengbing(DataCity&) override { return answer<ZhengbingRs>("zhengbing"); }
    std::optional<BingzhuangRs> bingzhuang(DataCity&, CONST::WEAPON) override {
        return answer<BingzhuangRs>("bingzhuang");
    }
    std::optional<HeroList> xuncha(DataCity&) override { return answer<HeroList>("xuncha"); }
    std::optional<TradeChoice> shangren(DataCity&) override { return answer<TradeChoice>("shangren"); }
    std::optional<ResearchChoice> tech(DataCity&) override { return answer<ResearchChoice>("tech"); }
    std::optional<HeroList> xunlian(DataBuilding&) override { return answer<HeroList>("xunlian"); }
    std::optional<ArmyChoice> war(DataArmy&) override { return answer<ArmyChoice>("war"); }
    std::optional<ArmyChoice> trans(DataArmy&) override { return answer<ArmyChoice>("trans"); }
    std::optional<int> shezhi(DataArmy&, std::span<const SheshiInfo* const>,
                              std::span<const SheshiInfo* const>) override {
        return answer<int>("shezhi");
    }
    std::optional<MoveChoice> yidong(DataBuilding&) override { return answer<MoveChoice>("yidong"); }
    std::optional<HeroList> zhaohuan(DataBuilding&) override { return answer<HeroList>("zhaohuan"); }
    // No answer and a lined-up null pointer come out the same here: the caller gets null.
    DataHero* sousuo(DataBuilding&) override { return answer<DataHero*>("sousuo").value_or(nullptr); }
    std::optional<RecruitChoice> dengyong(DataBuilding&, DataHero*) override {
        return answer<RecruitChoice>("dengyong");
    }
    std::optional<HeroList> baojiang(DataBuilding&) override { return answer<HeroList>("baojiang"); }
    // This and the next two take the same type, so only the order of the queue tells their answers
    // apart.
    std::optional<EnvoyChoice> qinshan(DataBuilding&) override { return answer<EnvoyChoice>("qinshan"); }
    std::optional<EnvoyChoice> tongmeng(DataBuilding&) override { return answer<EnvoyChoice>("tongmeng"); }
    std::optional<EnvoyChoice> tingzhan(DataBuilding&) override { return answer<EnvoyChoice>("tingzhan"); }
    std::optional<ReinforcementChoice> yuanjun(DataBuilding&) override {
        return answer<ReinforcementChoice>("yuanjun");
    }
    std::optional<RivalryChoice> erhu(DataBuilding&) override { return answer<RivalryChoice>("erhu"); }
    std::optional<RevoltChoice> quhu(DataBuilding&) override { return answer<RevoltChoice>("quhu"); }
    std::optional<RumourChoice> liuyan(DataBuilding&) override { return answer<RumourChoice>("liuyan"); }
    std::optional<LegionChoice> juntuan(DataSubGroup&) override { return answer<LegionChoice>("juntuan"); }
    DataHero* setAdviser(DataBuilding&, const HeroList&) override {
        return answer<DataHero*>("setAdviser").value_or(nullptr);
    }
    std::optional<OfficesChoice> guanzhi(DataGroup&) override { return answer<OfficesChoice>("guanzhi"); }
    std::optional<HeroList> jieyi(DataGroup&) override { return answer<HeroList>("jieyi"); }
    std::optional<MarriageChoice> jieyin(DataGroup&) override { return answer<MarriageChoice>("jieyin"); }
    std::optional<HeroList> liufang(DataBuilding&, const HeroList&) override {
        return answer<HeroList>("liufang");
    }
};

class WindowlessSystemDialogs final : public SystemDialogsPort {
    std::optional<int> saveSlot(bool) override { return answer<int>("saveSlot"); }
    // Asks nothing, so it leaves the queue alone; the entry carries the group's id.
    void minimap(DataGroup& group) override { note({.what = "minimap", .id = group.id}); }
};

}  // namespace

CommandDialogsPort& commandDialogs() {
    static WindowlessCommandDialogs windowless;
    return Plug<CommandDialogsPort>::currentOr(windowless);
}

SystemDialogsPort& systemDialogs() {
    static WindowlessSystemDialogs windowless;
    return Plug<SystemDialogsPort>::currentOr(windowless);
}

}  // namespace ports
