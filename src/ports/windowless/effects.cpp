/*
 * Turns the effects that the game asks for into transcript entries, so a test can read what would
 * have been seen and where. Nothing is drawn, and no animation has to end before a call returns.
 * Many calls go through `noteAt` with their own name, a tile and, where useful, an id and a
 * number. Numbers and tactics go through `noteNumber` and `noteTactic`, which give related calls
 * one shared name. An entry may keep only part of the arguments, such as the tile that is hit but
 * not the one the shot came from.
 */
#include "ports/effects.h"

#include "base/enum_names.h"
#include "base/lists.h"
#include "base/numeric.h"
#include "ports/plug.h"
#include "ports/windowless/transcript.h"
#include "state/records/army.h"
#include "state/records/sheshi.h"

namespace ports {
namespace {

using CONST::ZHANFAID;

// Queued or not, a number is noted as "flyNumber", with the name of its kind for a text.
void noteNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) {
    note({.what = "flyNumber", .text = enumToString(type), .xy = xy, .value = amount});
}

// Every tactic is noted as "zhanfa", with its name for a text.
void noteTactic(const DataArmy& source, ZHANFAID tactic, GridXY target) {
    // `id` is the army that acts and `xy` the tile it aims at; a target army's own id is not in
    // the entry.
    note({.what = "zhanfa", .text = enumToString(tactic), .xy = target, .id = source.id});
}

class WindowlessEffects final : public EffectsPort {
    // Without a screen no tile is in view, so a caller that skips effects out of view skips them
    // here too.
    bool isVisible(GridXY) const override { return false; }

    void queueFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type) override {
        noteNumber(xy, amount, type);
    }
    // Numbers are noted at once and none is ever under way, so a loop that waits for them to
    // finish ends immediately.
    bool isPlayingFlyNumber() const override { return false; }
    void playFlyNumber(GridXY xy, int amount, CONST::FLYNUMBERTYPE type, bool) override {
        noteNumber(xy, amount, type);
    }
    void playFlyText(GridXY xy, CONST::FLYTEXTTYPE type, bool) override {
        note({"playFlyText", enumToString(type), xy});
    }
    void playBubbleTalk(GridXY xy, const std::string& text) override { note({"playBubbleTalk", text, xy}); }

    void playFaceTo(const DataArmy& army, GridXY xy) override { noteAt("playFaceTo", xy, army.id); }
    void playArmyMoving(const DataArmy& army, std::span<const GridXY> path) override {
        // `path` must not be empty, since `back()` of an empty span is undefined. A path of four
        // tiles is noted as its last tile with the number 4.
        noteAt("playArmyMoving", path.back(), army.id, countOf(path));
    }
    // Without a view there is no angle but the record's direction.
    void faceExactly(const DataArmy&, GridXY) override {}

    void lightFire(GridXY xy) override { noteAt("lightFire", xy); }
    void putOutFire(GridXY xy, bool) override { noteAt("putOutFire", xy); }

    void playAddQili(GridXY xy) override { noteAt("playAddQili", xy); }
    void playJunyuetai(GridXY xy) override { noteAt("playJunyuetai", xy); }
    void playUpgrade(GridXY xy) override { noteAt("playUpgrade", xy); }
    void playSheshiCompleted(GridXY xy) override { noteAt("playSheshiCompleted", xy); }
    void playExplosion(GridXY xy, float) override { noteAt("playExplosion", xy); }
    // The 0 fills the place of the id, as no record is involved, so that `amount` lands in the
    // place of the number.
    void playFirework(GridXY xy, int amount) override { noteAt("playFirework", xy, 0, amount); }
    void playShezhi(const DataArmy& builder, GridXY xy, int hpAdded) override {
        noteAt("playShezhi", xy, builder.id, hpAdded);
    }

    void playArmyAttackNormal(const DataArmy& army, GridXY xy, MapObject, bool critical) override {
        // `critical` becomes the number: 1 when true, 0 when false.
        noteAt("playArmyAttackNormal", xy, army.id, critical);
    }
    void playArchAttack(GridXY, GridXY to, EF_ARCHTYPE type, MapObject, MapObject) override {
        noteAt("playArchAttack", to, 0, toInt(type));
    }
    void playToushitaiToushi(const DataSheshi& tower, const DataArmy&, GridXY xy) override {
        noteAt("playToushitaiToushi", xy, tower.id);
    }
    void playLuoshi(GridXY, GridXY to) override { noteAt("playLuoshi", to); }
    void playArmyDead(const DataArmy& army) override { noteAt("playArmyDead", army.cxy, army.id); }

    void playQiangZhanfa(const DataArmy& source, GridXY, ZHANFAID tactic, const DataArmy& dest, GridXY,
                         GridXY) override {
        noteTactic(source, tactic, dest.cxy);
    }
    void playJiZhanfa(const DataArmy& source, const DataArmy& dest, ZHANFAID tactic, GridXY, GridXY,
                      Armies) override {
        noteTactic(source, tactic, dest.cxy);
    }
    void playArchZhanfa(const DataArmy& source, ZHANFAID tactic, Armies hit) override {
        // `hit` may hold several armies or none. Only the first one's tile is noted;
        // `GridXY::Invalid` takes its place when the list is empty, where `front()` would be
        // undefined.
        noteTactic(source, tactic, hit.empty() ? GridXY::Invalid : hit.front()->cxy);
    }
    void playQiZhanfa(const DataArmy& source, const DataArmy& dest, ZHANFAID tactic, GridXY, GridXY,
                      GridXY) override {
        noteTactic(source, tactic, dest.cxy);
    }
    void playWp1Zhanfa(const DataArmy& source, MapObject, GridXY xy, ZHANFAID tactic) override {
        noteTactic(source, tactic, xy);
    }
    void playWp2Zhanfa(const DataArmy& source, MapObject target, ZHANFAID tactic, GridXY, GridXY) override {
        // The tile comes from the target itself; the two tiles passed along are not used.
        noteTactic(source, tactic, target.xy());
    }
    void playZhanfaToushi(const DataArmy& source, MapObject, GridXY xy, ZHANFAID tactic) override {
        noteTactic(source, tactic, xy);
    }
    void playZhanfaFail(GridXY xy) override { noteAt("playZhanfaFail", xy); }

    void playFubing(const DataArmy& target, bool critical) override {
        // The id is that of the army hit, whereas `playArmyAttackNormal` notes the one that
        // attacks.
        noteAt("playFubing", target.cxy, target.id, critical);
    }
    void playYaoshu(const DataArmy& target, bool critical) override {
        noteAt("playYaoshu", target.cxy, target.id, critical);
    }
    void playLuolei(GridXY xy) override { noteAt("playLuolei", xy); }
};

}  // namespace

EffectsPort& effects() {
    static WindowlessEffects windowless;
    return Plug<EffectsPort>::currentOr(windowless);
}

}  // namespace ports
