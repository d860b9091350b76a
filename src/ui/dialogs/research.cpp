// Research: the dialog, and the tree of technologies in three pages of three branches.
#include <cmath>
#include <functional>

#include "base/numeric.h"
#include "engine/widgets/widgets.h"
#include "rules/effects/workshops.h"
#include "rules/formulas/hero_ranking.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/group.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"
#include "turn/tasks/domestic.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/lists/lists.h"
#include "ui/framework/style.h"

using namespace engine;
using CONST::TECHID;

namespace {

constexpr int kPages = 3;
constexpr int kBranchesOnAPage = 3;
constexpr int kLevels = 4;
constexpr Color kGlowColor{1, 235.f / 255, 4.f / 255, 1};
constexpr float kGlowPeriod = 2;  // seconds, from white to yellow and back

/// Makes its button glow from white to yellow and back while it is the chosen one.
class Glow : public Widget {
public:
    Glow(Button& button, std::function<bool()> chosen)
        : Widget("glow"), m_button(button), m_chosen(std::move(chosen)) {
        passThrough();
    }

    static float mixAt(float seconds) {
        return 1 - std::abs(std::fmod(seconds, kGlowPeriod) - kGlowPeriod / 2) * 2 / kGlowPeriod;
    }

protected:
    void fixedUpdate(float seconds) override {
        m_seconds += seconds;
        const float mix = m_chosen() ? mixAt(m_seconds) : 0;
        m_button.color(Color{1 + (kGlowColor.r - 1) * mix, 1 + (kGlowColor.g - 1) * mix,
                             1 + (kGlowColor.b - 1) * mix, 1});
    }

private:
    Button& m_button;
    std::function<bool()> m_chosen;
    float m_seconds = 0;
};

class TechTree {
public:
    explicit TechTree(const DataCity& city)
        : m_city(city), m_form(beginDetail("tech_set", tr("ORDER.TECHNOLOGY"))) {}

    const TechInfo* ask() {
        addPageTabs();
        for (int page = 0; page < kPages; ++page)
            for (int branch = 0; branch < kBranchesOnAPage; ++branch) addBranch(page, branch);
        m_form.field("sp", "ORDER.TECH_POINTS", [&] { return m_shown ? toText(m_shown->sp) : ""; });
        m_form.field("gold", "ORDER.GOLD", [&] { return m_shown ? toText(m_shown->cost) : ""; });
        m_form.field("time", "ORDER.TIME", [&] { return m_shown ? days(m_shown->time) : ""; });
        Label& effect = m_form.right().add<Label>("effect").wrap().height(72).align(Align::TopLeft);
        m_form.onRefresh([&] { effect.text(m_shown ? m_shown->Detail() : ""); });
        m_form.okWhen([&] { return isChosen(); });
        return m_form.ask() ? m_shown : nullptr;
    }

private:
    void addPageTabs() {
        Widget& tabs = m_form.right().addRow("pages", 6);
        for (int page = 0; page < kPages; ++page) {
            const std::string caption = Translate::StrFormat("COMMON.PAGE_0", page + 1);
            Button& tab = m_form.button(tabs, strFormat("page{0}", page), caption, [this, page] {
                // Another page forgets the choice; the page shown forgets only what cannot be started.
                if (std::exchange(m_page, page) != page || !isChosen()) m_shown = nullptr;
            });
            m_form.onRefresh([this, &tab, page] { tab.look(page == m_page ? "tab_on" : "tab"); });
        }
    }

    void addBranch(int page, int branch) {
        Widget& row = m_form.right().addRow("branch", 6);
        m_form.onRefresh([this, &row, page] { row.visible(page == m_page); });
        Label& title = row.add<Label>("title").width(130).bold().color(style::kLacquer);
        for (int level = 1; level <= kLevels; ++level) {
            const auto id = static_cast<TECHID>((page * kBranchesOnAPage + branch) * kLevels + level);
            if (const TechInfo* tech = Datacenter::getTechInfo(id)) {
                title.text(ui_helper::techtype2str(tech->type));
                addTech(row, *tech);
            }
        }
    }

    void addTech(Widget& row, const TechInfo& tech) {
        const bool owned = m_city.group->hasTech(tech.id);
        const bool withinReach = owned || LogicHelper::techCanSelect(m_city, tech.id);
        if (tech.level > 1)
            row.add<Picture>("next", "arrow_right").size(16, 16).contain().opacity(withinReach ? 1 : 0);

        Button& button = m_form.button(row, strFormat("tech{0}", toInt(tech.id)), tech.Name(),
                                       [this, &tech] { m_shown = &tech; });
        button.fontSize(style::kSmallText).height(56).padding({14, 4}).grow().grey(!withinReach);
        if (owned) button.add<Picture>("owned", "check").at(Align::TopRight).size(24, 24).contain();
        // One that cannot be started shows what it is, but is not marked as chosen.
        const auto chosen = [this, &tech] { return m_shown == &tech && isChosen(); };
        button.add<Glow>(button, chosen);
        m_form.onRefresh([&button, chosen] { button.look(chosen() ? "button" : "button_paper"); });
    }

    bool isChosen() const { return m_shown && LogicHelper::techCanSelect(m_city, m_shown->id); }

    const DataCity& m_city;
    OrderForm& m_form;
    int m_page = 0;
    const TechInfo* m_shown = nullptr;
};

}  // namespace

std::optional<ResearchChoice> CommandDialogs::tech(DataCity& city) {
    HeroList crew = DataHelper::getTopWorkFreeHeroList(city, CONST::HEROATTR::TONG, true, kCrewSize,
                                                       CONST::SKILLID::ZHIDAO);
    const TechInfo* subject = nullptr;
    const auto canStart = [&] {
        return subject && !crew.empty() && city.gold >= TaskHelper::researchCost(*subject, crew) &&
               city.subgroup->mp >= Cfg::MP::YANJIUJIQIAO;
    };

    OrderForm& form = beginOrder("tech", tr("COMMON.YANJIUJIQIAO"));
    form.crew(crew, [&] {
        chooseCrew(crew, city, tr("TITLE.SELECT_EXE_HERO"), ui_listv3_helper::ForYanjiujiqiaoHeros);
    });
    form.picker(
        "technology", "ORDER.TECHNOLOGY", [&] { return nameOr(subject, "----"); },
        [&] {
            if (const TechInfo* picked = TechTree(city).ask()) subject = picked;
        });
    form.field("sp", "ORDER.TECH_POINTS", [&] { return subject ? toText(subject->sp) : ""; });
    form.field("time", "ORDER.TIME", [&] { return canStart() ? days(subject->time) : ""; });
    form.cost("gold", "icon_gold",
              [&] { return subject ? toText(TaskHelper::researchCost(*subject, crew)) : ""; });
    form.commandPoints(Cfg::MP::YANJIUJIQIAO, city);
    form.okWhen(canStart);
    if (!form.ask()) return std::nullopt;
    return ResearchChoice{subject->id, crew};
}
