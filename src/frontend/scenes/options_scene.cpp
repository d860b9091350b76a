/*
 * Builds the options board of a new game and stores the player's choices in the setting of
 * Datacenter::curGame. The constructor fills three tabs: two hold option buttons limited to the
 * values that the scenario allows, and one holds rules that can only be read. For each button
 * addOption leaves a writer in m_writers, and onOk runs these writers before it reads the setting
 * and moves on to the big map. Going back runs none of them, so the choices are dropped. The
 * writers hold references into curGame, which must therefore stay in place while the scene is
 * open.
 */
#include "frontend/scenes/options_scene.h"

#include <algorithm>

#include "base/json_fields.h"
#include "base/log.h"
#include "setup/custom_heroes.h"
#include "state/records/save.h"
#include "state/records/story.h"
#include "state/store/datacenter.h"
#include "ui/framework/pieces.h"
#include "ui/framework/widgets/controls.h"

using namespace engine;

namespace {

// In these tables the position of a text is the stored value, so the order of entries matters.
// Difficulty 0 has no text, and addOption skips a null key, which leaves 1 to 4.
const std::vector<const char*> kDifficulties{nullptr, "COMMON.DIFF1", "COMMON.DIFF2", "COMMON.DIFF3",
                                             "COMMON.DIFF4"};
const std::vector<const char*> kRates{"COMMON.OPTION_NONE", "COMMON.OPTION_LOW", "COMMON.OPTION_HIGH"};
const std::vector<const char*> kLives{"COMMON.OPTION_HISTORCAL", "COMMON.OPTION_IMAGINARY",
                                      "COMMON.OPTION_LONGLIFE"};
const std::vector<const char*> kOffOn{"COMMON.OPTION_FALSE", "COMMON.OPTION_TRUE"};
// Here 1 means historical, while in kLives that is 0, so the two tables cannot stand in for each
// other.
const std::vector<const char*> kHistorical{"COMMON.OPTION_IMAGINARY", "COMMON.OPTION_HISTORCAL"};
const std::vector<const char*> kAutomatic{"COMMON.OPTION_MANUAL", "COMMON.OPTION_AUTO"};

// Takes the place of the scenario's own list of life options when the game is a random one.
const std::vector<int> kRandomGameLives{static_cast<int>(CONST::LIFE::NORMAL),
                                        static_cast<int>(CONST::LIFE::REAL),
                                        static_cast<int>(CONST::LIFE::INFINIT)};

constexpr float kOptionCaptionWidth = 190;

std::string yesOrNo(bool yes) { return tr(yes ? "COMMON.YES" : "COMMON.NO"); }

void addFixedRules(Widget& page, const DataStoryCfg& cfg) {
    constexpr float kCaption = 380;
    addField(page, "allowcmdpk", tr("COMMON.OPTION_CFG_ALLOWCMDPK"), kCaption).text(yesOrNo(cfg.allowcmdpk));
    addField(page, "allowcmdwj", tr("COMMON.OPTION_CFG_ALLOWCMDWJ"), kCaption).text(yesOrNo(cfg.allowcmdwj));
    addField(page, "armyminsoldier", tr("COMMON.OPTION_CFG_ARMYMINISOLDIER"), kCaption)
        .text(std::to_string(cfg.armyminsoldier));
}

}  // namespace

SceneStorySetting::SceneStorySetting()
    : BoardScene(SCENE_NAME::STORYSETTING, tr("OPTION.TITLE"), {960, 520}) {
    DataSave& game = *Datacenter::curGame;
    DataStorySettingConstraint& allowed = game.story->settingconstraint;
    // `allowed` refers to the scenario's own record, so the list is replaced there. This must come
    // before addHeroOptions, which reads it.
    if (Datacenter::isRandomMode) allowed.lifes = kRandomGameLives;

    Widget& book = body().addColumn("book").grow();
    ui_tab& tabs = book.add<ui_tab>();
    const auto addPage = [&](const char* name, const char* captionKey, int columns) -> Widget& {
        Widget& page =
            book.addGrid(name, columns, 18).pack(Align::Top).grow().background("board_inset").padding(28);
        tabs.addTab(tr(captionKey), &page);
        return page;
    };
    addRuleOptions(addPage("rules", "OPTION.TAB_RULES", 2), allowed, game.setting);
    addHeroOptions(addPage("heroes", "OPTION.TAB_HEROES", 2), allowed, game.setting);
    addFixedRules(addPage("fixed", "OPTION.TAB_SCENARIO", 1), game.story->cfg);
    tabs.Select(0, false);
    okButton().text(tr("OPTION.BEGIN"));
}

// Turns the allowed values into a button and a writer. `preset` is a position in `allowed`, not a
// value. `Value` and `Stored` may differ, as each value passes through int: false becomes 0 and
// true 1.
template <class Value, class Stored>
void SceneStorySetting::addOption(Widget& page, const Option& option, const std::vector<Stored>& allowed,
                                  int preset, Value& field) {
    // A scenario may list values that do not exist, or none at all: the game's own value then stands.
    std::vector<int> values;
    ui_option_param shownValues{.optionlist = {}, .active = option.changeable};
    for (int index = 0; const int value : allowed) {
        // The index moves on for skipped values too, since `preset` counts them.
        const bool isPreset = index++ == preset;
        if (value < 0 || value >= std::ssize(option.texts) || !option.texts[value]) continue;
        // With kDifficulties, allowed {0, 2, 3} and preset 1, the 0 is skipped, 2 becomes shown
        // entry 0 and the default, and `values` ends as {2, 3}. If the preset itself is skipped,
        // defaultSelected keeps its initial value.
        if (isPreset) shownValues.defaultSelected = static_cast<int>(values.size());
        values.push_back(value);
        shownValues.optionlist.push_back(tr(option.texts[value]));
    }
    // Without a usable value there is neither a row nor a writer, so OK leaves the field as it
    // was.
    if (values.empty()) return;

    Widget& row =
        addLabelledRow(page, option.name + std::string("_row"), tr(option.captionKey), kOptionCaptionWidth);
    auto& button = row.add<ui_options>(option.name);
    button.size(180, 48).onClick([] { playSound(EFFECT::BTN); });
    button.Open(std::move(shownValues));
    // SelectedIdx counts the shown entries, and `values` turns it back into a stored value: with
    // {2, 3}, entry 1 writes 3. The list is copied because the writer runs long after this call
    // has returned.
    m_writers.push_back(
        [&field, &button, values] { field = static_cast<Value>(values[button.SelectedIdx]); });
}

void SceneStorySetting::addRuleOptions(Widget& page, const DataStorySettingConstraint& allowed,
                                       DataStorySetting& setting) {
    addOption(page, {"diff", "OPTION.DIFF", kDifficulties}, allowed.diffs, allowed.diff_default_idx,
              setting.diff);
    addOption(page, {"bdead", "OPTION.BATTLE_DEATH", kRates}, allowed.bdeads, allowed.bdead_default_idx,
              setting.bdead);
    addOption(page, {"mapfog", "OPTION.MAP_FOG", kOffOn}, allowed.mapfog, allowed.mapfog_default_idx,
              setting.mapfog);
    addOption(page, {"datafog", "OPTION.DATA_FOG", kOffOn}, allowed.datafog, allowed.datafog_default_idx,
              setting.datafog);
    addOption(page, {"babyheroin", "OPTION.BIRTHS", kOffOn}, allowed.babyherosin,
              allowed.babyherosin_default_idx, setting.babyheroin);
    addOption(page, {"playerheroin", "OPTION.PLAYER_HEROES", kOffOn}, allowed.playerherosin,
              allowed.playerherosin_default_idx, setting.playerheroin);
    // The player cannot change this one or the next, but their writers still store the shown value
    // on OK.
    addOption(page, {"autopk", "OPTION.DUELS", kAutomatic, /*changeable=*/false}, allowed.autopks,
              allowed.autopk_default_idx, setting.autopk);
    addOption(page, {"autoshezhan", "OPTION.DEBATES", kAutomatic, /*changeable=*/false}, allowed.autoshezhans,
              allowed.autoshezhan_default_idx, setting.autoshezhan);
}

void SceneStorySetting::addHeroOptions(Widget& page, const DataStorySettingConstraint& allowed,
                                       DataStorySetting& setting) {
    addOption(page, {"attchange", "OPTION.GROWTH", kOffOn}, allowed.attchanges, allowed.attchange_default_idx,
              setting.attchange);
    addOption(page, {"life", "OPTION.LIFE", kLives}, allowed.lifes, allowed.life_default_idx, setting.life);
    addOption(page, {"blood", "OPTION.BLOOD", kHistorical}, allowed.bloods, allowed.blood_default_idx,
              setting.blood);
    addOption(page, {"relation", "OPTION.RELATION", kHistorical}, allowed.relations,
              allowed.relation_default_idx, setting.relation);
    addOption(page, {"like", "OPTION.LIKE", kHistorical}, allowed.likes, allowed.like_default_idx,
              setting.like);
    addOption(page, {"kind", "OPTION.KIND", kHistorical}, allowed.kinds, allowed.kind_default_idx,
              setting.kind);
    addOption(page, {"locate", "OPTION.LOCATE", kHistorical}, allowed.locates, allowed.locate_default_idx,
              setting.locate);
}

void SceneStorySetting::onOk() {
    // Disabled first, so that a second press does not run the steps below again.
    okButton().enabled(false);
    for (const auto& write : m_writers) write();
    const DataStorySetting& setting = Datacenter::curGame->setting;
    Log::info("setting={0}", toJsonText(setting));
    // Read only after the writers have run, or the player's choice would be missed.
    if (setting.playerheroin) Datacenter::AppendPlayerHeros();
    goTo(SCENE_NAME::BIGMAP, EFFECT::BTN);
}

void SceneStorySetting::onBack() {
    // A random game reaches this scene without a choice of group, so there is no such screen to
    // return to.
    goTo(Datacenter::isRandomMode ? SCENE_NAME::MAINMENU : SCENE_NAME::SELECTGROUP, EFFECT::CANCEL);
}
