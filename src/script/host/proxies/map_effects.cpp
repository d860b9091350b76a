// The map object's members that involve the player and the map's effects: picking a tile from a highlight,
// and playing an effect by name.
#include <functional>

#include "base/log.h"
#include "base/tasks.h"
#include "commands/menu_flow.h"
#include "map3d/effects/big_map_effect.h"
#include "map3d/effects/playback.h"
#include "map3d/effects/troop.h"
#include "map3d/map_geometry.h"
#include "map3d/view/map_view.h"
#include "ports/controls.h"
#include "ports/effects.h"
#include "rules/field/armies.h"
#include "script/host/proxies/map.h"
#include "script/host/proxies/value_objects.h"
#include "services/textures/colors.h"
#include "state/records/army.h"
#include "state/store/lookups.h"
#include "ui/framework/widgets/controls.h"
#include "ui/panels/registry.h"

using namespace script;

namespace KELO_STUB {
namespace {

// ---- Picking a tile

/// The player's pick among the highlighted tiles, in the colour the script chose; nothing on cancel, when
/// the highlight stays until the script closes it.
std::optional<int> pickHighlighted(const std::vector<GridXY>& tiles, engine::Color color) {
    // The guard lasts for the whole call, so it covers the wait below as well as both ways out of
    // it.
    const MenuFlow::CommandRunning picking;  // a tap is the pick, and gives no order of its own
    Indicators& indicators = BigMapEffect::Inst->indicators();
    indicators.showIndicator(tiles, color, 0);
    auto& cancel = panel<ui_globalcancel>();
    cancel.open();
    // Either a selected tile or a cancel panel that is no longer open ends the wait, so closing
    // the panel by any other means also releases the script.
    tasks::until([&] { return indicators.SelectedIndicatorIdx != Indicators::kNone || !cancel.isOpen(); });
    // Cancel is tested before the selection, so a tile chosen in the same moment as a cancel
    // counts as a cancel.
    if (cancel.Clicked || !cancel.isOpen()) {
        cancel.Close();
        return std::nullopt;
    }
    cancel.Close();
    // Closing the highlight yields the chosen index. ShowIndicator uses it as a subscript into the
    // same list, hence the range check: with three tiles 0 to 2 pass, while -1 or 3 counts as no
    // pick.
    const int picked = indicators.closeIndicator();
    return picked >= 0 && picked < static_cast<int>(tiles.size()) ? std::optional(picked) : std::nullopt;
}

// Keeps order and duplicates, so an index into the result is also an index into the script's
// array. One element that tileOnMap refuses fails the whole list. An empty array passes here;
// EffectOptions::path refuses it on its own.
std::vector<GridXY> tilesOnMap(const Value& value, const char* what) {
    if (!asArray(value)) throw HostError(std::string("MAP: ") + what + " must be an array of tiles");
    std::vector<GridXY> tiles;
    for (const Value& element : asArray(value)->List()) tiles.push_back(tileOnMap(element));
    return tiles;
}

// ---- Effects by name

using Play = std::function<void()>;

/// What an effect is told, read from the script's options when it is called.
class EffectOptions {
public:
    explicit EffectOptions(ObjectValue& options) : m_options(options) {}

    GridXY tile(const char* key) const {
        const Value value = m_options.GetOwnProperty(key);
        // Checked ahead of tileOnMap so that the error can name the option that is missing or
        // wrong.
        if (!value.as<ObjectValue>())
            throw HostError(std::string("MAP.PlayEffect: ") + key + " must be a tile");
        return tileOnMap(value);
    }
    DataArmy& army(const char* key) const {
        const int id = toInteger(m_options.GetOwnProperty(key));
        DataArmy* army = Datacenter::getArmy(id);
        // An unknown id throws while the options are being read, before anything is played.
        if (!army) throw HostError("MAP.PlayEffect: there is no army " + std::to_string(id));
        return *army;
    }
    int integer(const char* key) const { return toInteger(m_options.GetOwnProperty(key)); }
    bool flag(const char* key) const { return toBoolean(m_options.GetOwnProperty(key)); }
    std::vector<GridXY> path(const char* key) const {
        // The key doubles as the description in the error when the value is not an array.
        std::vector<GridXY> tiles = tilesOnMap(m_options.GetOwnProperty(key), key);
        if (tiles.empty()) throw HostError("MAP.PlayEffect: the path is empty");
        return tiles;
    }

private:
    // Borrowed, not held: PlayEffect keeps the object only until it returns, and an effect started
    // as a task may run after that. A prepared effect must therefore capture the values it read,
    // never the options.
    ObjectValue& m_options;
};

/// The map's own animations, which only a map on screen has.
MapAnimations* shownMap() {
    // Effects ask this when they run, not when they are prepared, because the view may have come
    // or gone by the time a task starts.
    return BigMapEffect::Inst && MapView3D::Instance ? &BigMapEffect::Inst->animations() : nullptr;
}

Play armyFormat(const EffectOptions& options) {
    DataArmy& army = options.army("armyid");
    const int format = options.integer("format");
    // A format outside the range gives an effect that does nothing, not an error. The army has
    // been looked up by then, so a wrong armyid still throws.
    if (format < 0 || format > static_cast<int>(CONST::ARMYFORMAT::F_SHEZHI)) return [] {};
    // Unseen, the figures take their places at once.
    return [&army, format] {
        if (shownMap()) Troop(army).playArmyFormat(static_cast<CONST::ARMYFORMAT>(format));
    };
}

Play mgunFire(const EffectOptions& options) {
    // Everything is read here, outside the returned function, so a bad tile is reported to the
    // calling script and the function needs nothing from the options.
    const GridXY from = options.tile("from"), to = options.tile("to");
    const int count = options.integer("count");
    return [from, to, count] {
        Log::warning("from={0},to={1},count={2}", from.ToString(), to.ToString(), count);
        if (MapAnimations* map = shownMap()) map->playMGunFire1(from, to, count);
    };
}

// Playing an effect has two steps: prepare reads and checks the options during the script's call,
// and the function it returns does the playing, at once or in a task.
struct EffectKind {
    std::string_view name;
    // Overrides the script's "async" option: when true, the effect is played within the call
    // whatever the script asked.
    bool alwaysWaits;
    Play (*prepare)(const EffectOptions& options);
};

// Each name must be unique, since the search stops at the first match. The prepare functions are
// plain function pointers, so their lambdas can capture nothing; what an effect needs travels in
// the Play they return.
const EffectKind kEffects[] = {
    {"explosion", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy")] { ports::effects().playExplosion(xy, 1.f); };
     }},
    {"complete", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy")] { ports::effects().playSheshiCompleted(xy); };
     }},
    {"upgrade", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy")] { ports::effects().playUpgrade(xy); };
     }},
    {"firework", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy"), count = o.integer("count")] { ports::effects().playFirework(xy, count); };
     }},
    {"luolei", false,
     [](const EffectOptions& o) -> Play { return [xy = o.tile("xy")] { ports::effects().playLuolei(xy); }; }},
    {"music", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy")] { ports::effects().playJunyuetai(xy); };
     }},
    {"attack_lighting_1", false,
     [](const EffectOptions& o) -> Play {
         return [xy = o.tile("xy")] {
             if (shownMap()) Fx::playAttackArmyLight(GridToGPos(xy, 0.f));
         };
     }},
    {"army_face_to", false,
     [](const EffectOptions& o) -> Play {
         return [&army = o.army("armyid"), xy = o.tile("xy")] { LogicHelper::faceArmyTo(army, xy); };
     }},
    {"army_format", true, armyFormat},
    {"army_move_by_path", true,
     [](const EffectOptions& o) -> Play {
         return [&army = o.army("armyid"), path = o.path("path")] {
             ports::effects().playArmyMoving(army, path);
         };
     }},
    {"army_attack_normal", true,
     [](const EffectOptions& o) -> Play {
         return [&source = o.army("source_armyid"), &dest = o.army("dest_armyid"),
                 critical = o.flag("critical")] {
             // The target's tile is read as the attack is played, not when the options are read,
             // so a move in between is taken into account.
             LogicHelper::attackInMelee(source, dest.cxy, MapObject(&dest), critical);
         };
     }},
    {"army_attack_arch", true,
     [](const EffectOptions& o) -> Play {
         return [&source = o.army("source_armyid"), &dest = o.army("dest_armyid")] {
             ports::effects().playArchAttack(source.cxy, dest.cxy, EF_ARCHTYPE::NORMAL, MapObject(&source),
                                             MapObject(&dest));
         };
     }},
    {"attack_arch", false,
     [](const EffectOptions& o) -> Play {
         return [from = o.tile("from"), to = o.tile("to")] {
             // The empty arguments leave both ends without a map object, as this shot goes between
             // bare tiles; army_attack_arch passes its two armies here.
             ports::effects().playArchAttack(from, to, EF_ARCHTYPE::NORMAL, {}, {});
         };
     }},
    {"luoshi", false,
     [](const EffectOptions& o) -> Play {
         return [from = o.tile("from"), to = o.tile("to")] { ports::effects().playLuoshi(from, to); };
     }},
    {"mgun_fire_1", false, mgunFire},
};

// The match is exact, including case; null tells PlayEffect that there is nothing to play.
const EffectKind* effectNamed(std::string_view name) {
    for (const EffectKind& kind : kEffects)
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace

Value ProxyMap::ShowIndicator(const NativeCall& call) {
    // A colour with its top bit set may arrive as a negative integer; the cast keeps the bits, so
    // -1 becomes 4294967295.
    const auto bits = static_cast<std::uint32_t>(toInteger(call.args[1]));
    const std::vector<GridXY> tiles = tilesOnMap(call.args[0], "the tiles to pick from");
    if (BigMapEffect::Inst && resRef::exists()) {
        const std::optional<int> picked = pickHighlighted(tiles, Misc::IntColor32ToColor(bits));
        return picked ? Value(make<ProxyGridXY>(tiles[*picked])) : Value();
    }
    // The port returns the tile itself instead of an index, and the script's colour is not passed
    // on. Both branches answer with a new tile object, or null when nothing was picked.
    const std::optional<GridXY> picked =
        ports::controls().pickTile(tiles, INDICATORTYPE::SELECT, ports::TilePick::Highlighted);
    return picked ? Value(make<ProxyGridXY>(*picked)) : Value();
}

// Also removes the highlight that a cancelled pick leaves behind. The index that closing yields is
// dropped.
Value ProxyMap::CloseIndicator(const NativeCall&) {
    if (BigMapEffect::Inst) BigMapEffect::Inst->indicators().closeIndicator();
    else ports::map().closeIndicator();
    return {};
}

Value ProxyMap::PlayEffect(const NativeCall& call) {
    if (call.args.empty() || call.args[0].isNull()) throw HostError("MAP.PlayEffect needs the effect's name");
    const std::string name = toText(call.args[0]);
    const Value& given = call.args[1];
    if (!given.isNull() && !given.as<ObjectValue>())
        throw HostError("MAP.PlayEffect: the options must be an object");
    // Missing options become an empty object, so effects that need a tile or a path report the
    // missing key themselves.
    Ref<ObjectValue> options =
        given.isNull() ? make<ObjectValue>() : Ref<ObjectValue>(given.as<ObjectValue>());
    // The value is used directly as the wish to wait: "async" set to false starts the effect as a
    // task, while true, or no such key, plays it within the call.
    const bool wait = options->HasOwnProperty("async") ? toBoolean(options->GetOwnProperty("async")) : true;

    const EffectKind* kind = effectNamed(name);
    if (!kind) return {};  // names of effects that scripts may not play end here too
    // Prepared before the choice below, so wrong options throw to the script even when the effect
    // itself runs as a task.
    Play play = kind->prepare(EffectOptions(*options));
    if (wait || kind->alwaysWaits) play();
    else tasks::start(std::move(play));
    return {};
}

}  // namespace KELO_STUB
