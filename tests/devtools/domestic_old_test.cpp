/*
 * Clicks through the old dialog in which a city picks a facility and its builders, and checks what
 * is greyed, what the gold label says and how the dialog closes. The fixture starts the built-in
 * story and clears the records afterwards. A test sets the city's gold first, then calls open(),
 * and from there works on the canvas by node path while reading the panel's own fields for the
 * outcome.
 */
#include "devtools/domestic_old.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/translate.h"
#include "engine/widgets/label.h"
#include "state/records/building.h"
#include "state/records/hero.h"
#include "state/records/place_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "support/built_in_story.h"
#include "support/screen/panel_screen.h"
#include "support/world.h"
#include "ui/panels/dialogs/hero_widgets.h"

namespace {

constexpr int kLeague = 2;
constexpr int kPingyuan = 5;  // neither a great city nor a fishing town
constexpr int kNanpi = 4;     // a fishing town
// The position in the panel's list, which also forms the node name: 4 is item4, 0 is item0.
constexpr std::size_t kFishing = 4;
constexpr std::size_t kMarket = 0;

class OldDomesticPanel : public testing::Test {
protected:
    OldDomesticPanel() { startBuiltInStory(kLeague); }
    ~OldDomesticPanel() override { resetGameState(); }

    Asked<std::monostate> open(int city) {
        // The panel's open gives no value, hence the monostate; done() tells that the call has
        // returned. The city is captured by number and looked up inside the call.
        return screen.ask([city] { panel<ui_kaifa>().open(*Datacenter::getCity(city)); });
    }

    ui_kaifa& kaifa() const { return panel<ui_kaifa>(); }
    bool entryEnabled(std::size_t index) const {
        return screen.canvas().get("kaifa_old/items/item" + std::to_string(index)).enabled();
    }

    PanelScreen screen{LANG::EN};
};

TEST_F(OldDomesticPanel, GreysWhatTheCityCannotHaveAndWantsAKindBeforeOk) {
    // Plenty of gold, so that a grey OK can only be due to the kind not yet chosen.
    Datacenter::getCity(kPingyuan)->setGold(100000);
    const auto asked = open(kPingyuan);
    EXPECT_FALSE(entryEnabled(kFishing));
    EXPECT_TRUE(entryEnabled(kMarket));
    // Builders are proposed as soon as the panel opens, before anything is clicked.
    EXPECT_FALSE(kaifa().m_3hero.herolist.empty());
    EXPECT_FALSE(screen.canvas().get("kaifa_old/ok").enabled());

    screen.click("kaifa_old/items/item0");
    EXPECT_EQ(kaifa().SelectSheshiType, CONST::SHESHITYPE::SHICHANGL1);
    EXPECT_TRUE(screen.canvas().get("kaifa_old/ok").enabled());
    // Six figures of gold fit at the label's own size.
    const auto& gold = screen.canvas().get<engine::Label>("kaifa_old/gold");
    EXPECT_EQ(gold.text(),
              strFormat("{0}/100000", Datacenter::getSheshiInfo(CONST::SHESHITYPE::SHICHANGL1)->cost));
    // A laid-out size equal to the label's own shows that the text was not shrunk to fit.
    EXPECT_EQ(gold.textLayout().fontSize, gold.fontSize());
    screen.snapshot("old_domestic_panel");
    screen.click("kaifa_old/ok");
    EXPECT_TRUE(asked.done());
    // The answer stays readable on the panel after it has closed.
    EXPECT_TRUE(kaifa().YesClicked);
    EXPECT_FALSE(screen.isShown("kaifa_old"));
}

TEST_F(OldDomesticPanel, ShowsTheGoldItLacksInRedAndKeepsTheBuildersWhenTheListIsCancelled) {
    DataCity& nanpi = *Datacenter::getCity(kNanpi);
    // One short of the cost, the largest sum that is still too little.
    nanpi.setGold(Datacenter::getSheshiInfo(CONST::SHESHITYPE::SHICHANGL1)->cost - 1);
    const auto asked = open(kNanpi);
    EXPECT_TRUE(entryEnabled(kFishing));
    // A copy, so that the comparison below does not follow changes made to the panel's own list.
    const HeroList builders = kaifa().m_3hero.herolist;

    screen.click("kaifa_old/items/item0");
    // The colour is part of the label's rich text, so it is looked for in the text itself.
    EXPECT_THAT(screen.text("kaifa_old/gold"), testing::HasSubstr("ff0000"));
    EXPECT_FALSE(screen.canvas().get("kaifa_old/ok").enabled());
    screen.click("kaifa_old/selecthero");
    screen.click("list/back");
    // Opening the list and going back must not empty or replace the builders proposed before.
    EXPECT_EQ(kaifa().m_3hero.herolist, builders);
    screen.click("kaifa_old/back");
    EXPECT_TRUE(asked.done());
    EXPECT_TRUE(kaifa().NoClicked);
}

}  // namespace
