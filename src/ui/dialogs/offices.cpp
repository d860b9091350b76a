// The official posts of a force, all edited at once and handed over together.
#include <algorithm>

#include "base/lists.h"
#include "base/numeric.h"
#include "engine/widgets/widgets.h"
#include "rules/formulas/court.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/rule_lookups.h"
#include "state/text/descriptions.h"
#include "state/text/labels.h"
#include "ui/dialogs/choosing.h"
#include "ui/dialogs/command_dialogs.h"
#include "ui/dialogs/order_form.h"
#include "ui/framework/style.h"

using namespace engine;
using CONST::GUANZHI;

namespace {

// The number of widths fixes how many texts addColumns accepts. A new column needs a width here, a
// heading in ask and a text in addPost; a text left out would show as an empty cell.
constexpr float kColumnWidths[] = {305, 95, 100, 80, 135, 185};
constexpr float kListHeight = 400;

/// A smaller number is a higher rank, and 0 is none.
std::string promotionMark(GUANZHI from, GUANZHI to) {
    // A fall from rank 5 to rank 3 passes true, as does 0 to 4, a first post. Going from 3 to 5,
    // or from 3 to 0, passes false, and an equal rank gets no mark. The test for 0 comes first
    // because 0 would otherwise count as the highest rank.
    const int before = Datacenter::getGuanzhiInfo(from)->jw;
    const int after = Datacenter::getGuanzhiInfo(to)->jw;
    return after == before ? "" : ui_helper::updown2arrow(after != 0 && (before == 0 || after < before));
}

/// Returns the last label.
Label& addColumns(Widget& row, const std::array<std::string, std::size(kColumnWidths)>& texts) {
    row.height(40).padding({12, 0});
    Label* label = nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i)
        label = &row.add<Label>("cell", texts[i]).width(kColumnWidths[i]).fontSize(style::kSmallText);
    return *label;
}

// Edits a copy of the force's posts and hands it back on OK, so the force itself is not written to
// here. Row clicks set the selection and the two flags, the buttons change the copy, and the
// form's refresh then redraws the rows from it.
class ui_guanzhi {
public:
    explicit ui_guanzhi(const DataGroup& force)
        : m_force(force), m_form(beginOrder("guanzhi", tr("ORDER.POSTS"))) {
        reset();
        m_highlighted = GUANZHI::NONE;
    }

    std::optional<OfficesChoice> ask() {
        addColumns(m_form.right().addRow("header").background("list_header"),
                   {tr("ORDER.POSTS"), tr("ORDER.MERIT"), tr("ORDER.SOLDIERS"), tr("ORDER.PAY"),
                    tr("ORDER.BONUS"), tr("ORDER.OFFICER")});
        Widget& list = m_form.right().add<ScrollView>("posts").height(kListHeight).content().column();
        for (const GUANZHI post : Datacenter::getGuanzhiList(m_force)) addPost(list, post);
        addButtons();
        m_form.okWhen([this] { return m_dirty; });
        return m_form.ask() ? std::optional(m_gzmap) : std::nullopt;
    }

private:
    void addPost(Widget& list, GUANZHI post) {
        const GuanzhiInfo& info = *Datacenter::getGuanzhiInfo(post);
        Widget& row = list.addRow(strFormat("post{0}", toInt(post)));
        Label& holder = addColumns(row, {info.Name(), toText(info.gj), toText(info.soldier), toText(info.pay),
                                         ui_helper::guanzhiAttr2str(info), ""});
        // A post that is not open to the force is dimmed and gets no click handler, so it cannot
        // become the selected post.
        if (m_force.isGuanzhiAvalid(post)) row.onClick(m_form.acting([this, post] { select(post); }));
        else row.opacity(0.45f);

        // The mark compares the post the hero holds now with this row's post, so a hero left where
        // he was shows none.
        m_form.onRefresh([this, &row, &holder, post] {
            const DataHero* hero = m_gzmap.valueOr(post);
            row.background(post == m_highlighted ? "row_selected" : "row");
            holder.text(hero ? hero->Name() + promotionMark(hero->guanzhiid, post) : "");
        });
    }

    // Appointing and dismissing follow the choice of a post and what is done to it, not what the
    // automatic appointment or clearing all does to it afterwards.
    void select(GUANZHI post) {
        m_selected = m_highlighted = post;
        // After a click exactly one of the two flags is true: a filled post can be emptied and an
        // empty one filled.
        m_mayDismiss = m_gzmap.valueOr(post) != nullptr;
        m_mayAppoint = !m_mayDismiss;
    }

    void addButtons() {
        Widget& row = m_form.right().addRow("actions", 8).pack(Align::Center);
        m_form.button(
            row, "appoint", tr("ORDER.APPOINT"), [this] { appoint(); }, [this] { return m_mayAppoint; });
        m_form.button(
            row, "dismiss", tr("ORDER.DISMISS"),
            [this] {
                // The entry is kept with a null hero, not erased, so the result still names the
                // post as vacant. The button is enabled only after a selection, so m_selected is a
                // real post here.
                edited()[m_selected] = nullptr;
                m_mayAppoint = true;
                m_mayDismiss = false;
            },
            [this] { return m_mayDismiss; });
        // Replaces the whole copy, including posts already changed by hand.
        m_form.button(row, "auto", tr("ORDER.AUTOMATIC"),
                      [this] { edited() = DataHelper::calcAutoGuanzhi(m_force); });
        m_form.button(row, "clear", tr("ORDER.CLEAR_ALL"), [this] {
            for (auto& entry : edited()) entry.second = nullptr;
        });
        m_form.button(row, "reset", tr("ORDER.RESET"), [this] { reset(); }, [this] { return m_dirty; });
    }

    // Looks in the edited copy and not at the hero's own record, so an officer dismissed on this
    // form can be appointed again at once, and one just appointed is not offered twice.
    bool hasGuanzhi(const DataHero* hero) const {
        return std::ranges::any_of(m_gzmap, [hero](const auto& entry) { return entry.second == hero; });
    }

    void appoint() {
        const GuanzhiInfo& post = *Datacenter::getGuanzhiInfo(m_selected);
        // Merit equal to the post's requirement is enough: with a gj of 500, an exp of 500
        // qualifies and 499 does not.
        const HeroList worthy = filtered(m_force.heros, [&](const DataHero* hero) {
            return hero->exp >= post.gj && !hero->isMaster() && !hasGuanzhi(hero);
        });
        DataHero* hero = nullptr;
        // Backing out of the list leaves before edited() is called, so it does not by itself
        // enable OK or Reset.
        if (!chooseHero(hero, worthy, Translate::StrFormat("TITLE.SELECT_GUANZHI_HERO", post.Name()))) return;
        edited()[m_selected] = hero;
        m_mayAppoint = false;
        m_mayDismiss = true;
    }

    // Asking for the map is what marks the form as changed. Code that merely reads should use
    // m_gzmap.
    OfficesChoice& edited() {
        m_dirty = true;
        return m_gzmap;
    }

    /// The post last clicked stays marked, though none is chosen.
    void reset() {
        m_gzmap = m_force.m_guanzhimap;
        m_gzmap.erase(GUANZHI::NONE);
        m_selected = GUANZHI::NONE;
        // With m_selected back at NONE neither button may act, so both wait for another click on a
        // row, even on the one still marked.
        m_mayAppoint = m_mayDismiss = false;
        m_dirty = false;
    }

    const DataGroup& m_force;
    OrderForm& m_form;
    OfficesChoice m_gzmap;
    GUANZHI m_selected = GUANZHI::NONE;
    GUANZHI m_highlighted = GUANZHI::NONE;
    bool m_mayAppoint = false;
    bool m_mayDismiss = false;
    bool m_dirty = false;
};

}  // namespace

// The temporary lives until ask returns, which covers the whole wait; the form's handlers hold its
// address.
std::optional<OfficesChoice> CommandDialogs::guanzhi(DataGroup& group) { return ui_guanzhi(group).ask(); }
