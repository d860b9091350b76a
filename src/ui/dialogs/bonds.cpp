// Sworn brotherhood and marriage.
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "ui/dialogs/candidates.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/style.h"

namespace {

// Positions count from 0. Null means that the elder has no sworn brother at that place yet.
DataHero* swornBrother(const DataHero& elder, int position) {
    return position < elder.brotherCount() ? elder.brlist[position] : nullptr;
}

}  // namespace

std::optional<HeroList> CommandDialogs::jieyi(DataGroup& group) {
    // Slots 1 and 2 are for the younger brothers. `elder` refers into this list, so its size must
    // not change while the form is in use.
    HeroList brothers(kCrewSize, nullptr);  // the elder first
    DataHero*& elder = brothers.front();
    // Closed until an elder is chosen, and where he already has a brother. An elder with one sworn
    // brother has slot 1 closed and slot 2 open.
    const auto isOpen = [&](int slot) { return elder && !swornBrother(*elder, slot - 1); };

    OrderForm& form = beginOrder("jieyi", tr("COMMON.JIEYI"));
    form.crew(brothers);
    form.picker(
        "elder", "ORDER.ELDER", [&] { return nameOr(elder); },
        [&] {
            if (!chooseHero(elder, Candidates::elderBrothers(group), tr("TITLE.SELECT_OLDERBROTHER"))) return;
            // Overwrites both slots, with null where there is no brother, so nobody picked for a
            // previous elder stays behind.
            for (const int slot : {1, 2}) brothers[slot] = swornBrother(*elder, slot - 1);
        });
    for (const int slot : {1, 2}) {
        const auto choose = [&, slot] {
            // The other younger slot: 3 - 1 = 2, and 3 - 2 = 1.
            const DataHero* other = brothers[kCrewSize - slot];
            chooseHero(brothers[slot], Candidates::youngerBrothers(*elder, other),
                       tr("TITLE.SELECT_YOUNGBROTHER"));
        };
        form.picker(
            strFormat("younger{0}", slot), "ORDER.YOUNGER", [&, slot] { return nameOr(brothers[slot]); },
            choose, [&, slot] { return isOpen(slot); });
    }
    form.cost("sp", "icon_tech", [&] { return outOf(Cfg::SP::SUB_JIEYI, group.sp); });
    // At least one brother must be new. Those filled in from the elder's list do not count, since
    // their slots are not open.
    form.okWhen([&] { return (isOpen(1) && brothers[1]) || (isOpen(2) && brothers[2]); });
    form.backSound(EFFECT::BTN);
    if (!form.ask()) return std::nullopt;
    // Leaves two or three heroes, with brothers already sworn among them.
    std::erase(brothers, nullptr);
    return brothers;
}

std::optional<MarriageChoice> CommandDialogs::jieyin(DataGroup& group) {
    HeroList couple(2, nullptr);
    DataHero*& husband = couple[0];
    DataHero*& wife = couple[1];
    bool lastPickMade = false;  // a picker left by Back leaves the couple unconfirmed

    OrderForm& form = beginOrder("jieyin", tr("COMMON.JIEYIN"));
    form.crew(couple);
    form.picker(
        "husband", "ORDER.HUSBAND", [&] { return nameOr(husband); },
        [&] {
            // The list is narrowed by the wife chosen so far, as hers is by the husband. With both
            // set, reopening this picker and going back clears the flag, and OK stays shut until a
            // pick is completed.
            lastPickMade = chooseHero(husband, Candidates::husbands(group, wife), tr("TITLE.SELECT_HUSBAND"));
        });
    form.picker(
        "wife", "ORDER.WIFE", [&] { return nameOr(wife); },
        [&] { lastPickMade = chooseHero(wife, Candidates::wives(group, husband), tr("TITLE.SELECT_WIFE")); });
    form.cost("sp", "icon_tech", [&] { return outOf(Cfg::SP::SUB_JIEYIN, group.sp); });
    form.okWhen([&] { return husband && wife && lastPickMade; });
    if (!form.ask()) return std::nullopt;
    return MarriageChoice{husband, wife};
}
