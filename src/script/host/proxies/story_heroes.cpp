// The Story's members that make a hero, kill one, and bring one into a force.
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

#include "base/format.h"
#include "base/unicode.h"
#include "rules/effects/army_death.h"
#include "rules/effects/hero_moves.h"
#include "rules/effects/recruiting.h"
#include "rules/effects/succession.h"
#include "rules/formulas/loyalty.h"
#include "rules/formulas/totals.h"
#include "script/host/proxies/story_calls.h"
#include "script/host/script_helper.h"
#include "setup/custom_heroes.h"
#include "setup/linking/link_records.h"
#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/sheshi.h"
#include "state/store/lookups.h"

namespace KELO_STUB {
namespace {

using CONST::HEROSTATE;
using script::HostError;
using script::NativeCall;
using script::Value;
using Member = script::MembersOf<ProxyStory>;

// Leads the log lines of doHeroDie, as kJoinTag does those of checkJoin, so that a refusal can be
// found by its call.
constexpr char kDeadTag[] = "HERO DEAD";
constexpr char kJoinTag[] = "HERO JOIN";

// The bounds of what a description may give a new hero.
constexpr int kMaxLike = 150;
constexpr int kMaxTrait = 5;  // yili and yexin, from 1
// Like the traits, the nature counts from 1, while attributes and affinity may be 0.
constexpr int kMaxNature = 4;
constexpr int kMaxAttribute = 100;
// Counted in characters, not bytes; the alias may be two longer.
constexpr int kNameLength = 4;
constexpr int kAliasLength = 6;

/// The first characters of a text, counted as a reader counts them.
std::string cut(const std::string& text, std::size_t length) {
    // Going through UTF-32 keeps a character of several bytes whole. With a length of 4, a name of
    // five three-byte characters keeps four of them, 12 bytes. A shorter or empty text comes back
    // as it was.
    return Unicode::toUtf8(Unicode::toUtf32(text).substr(0, length));
}

// Order and duplicates are kept as the script gave them. Anything but an array throws, and since
// describe runs this before a record exists, the throw leaves no half-made hero behind.
std::vector<int> idsOf(const Value& value) {
    const script::ArrayObject* array = script::asArray(value);
    if (!array) throw HostError("A list of heroes is an array of their ids.");
    // The length is checked before the ids are copied, so that an unfit list is never built.
    checkStoredList(array->List().size());
    std::vector<int> ids;
    for (const Value& id : array->List()) ids.push_back(toInteger(id));
    return ids;
}

/// What a description says of a hero: every value converted before any record is made, then written to his
/// HeroInfo in the order of the keys.
class Description {
public:
    // Only a reference is held, so the script object must outlive the description: has and read
    // still go to it after describe has returned.
    explicit Description(script::ObjectValue& object) : m_object(object) {}

    // Writes the kNameLanguage entry alone; the other languages of the name keep what the new
    // record came with.
    void text(const char* key, LanguageTexts HeroInfo::* texts, std::size_t length) {
        if (const auto value = present(key))
            edit([texts, name = cut(toText(*value), length)](HeroInfo& info) {
                (info.*texts)[kNameLanguage] = name;
            });
    }
    // The converter runs here, in the capture, and the stored edit holds only its result. A value
    // that cannot be converted therefore throws while the description is being read, not while a
    // record is being filled. The edits capture no this, so they stay valid when describe returns
    // the object by value.
    template <class Field, class Convert>
    void field(const char* key, Field HeroInfo::* field, Convert convert) {
        if (const auto value = present(key))
            edit([field, converted = convert(*value)](HeroInfo& info) { info.*field = converted; });
    }
    // The parameter hides the member function of the same name, hence this->field here and below.
    void number(const char* key, int HeroInfo::* field) { this->field(key, field, toInteger); }
    // A value out of range is pulled to the nearest bound instead of being refused: for "like",
    // bounded to 0 and 150, 200 becomes 150 and -5 becomes 0.
    void bounded(const char* key, int HeroInfo::* field, int lowest, int highest) {
        this->field(key, field,
                    [=](const Value& value) { return std::clamp(toInteger(value), lowest, highest); });
    }
    // The clamp is done on the integer, before the cast. Bounds of INT_MIN and INT_MAX, as for
    // "skillid" and "strategy", let every number through unchanged.
    template <class E>
    void enumerator(const char* key, E HeroInfo::* field, int lowest, int highest) {
        this->field(key, field, [=](const Value& value) {
            return static_cast<E>(std::clamp(toInteger(value), lowest, highest));
        });
    }
    bool has(const char* key) const { return m_object.HasOwnProperty(key); }
    Value read(const char* key) const { return m_object.GetOwnProperty(key); }

    // Keys the script left out have no edit, so their fields keep the defaults of the new record.
    void applyTo(HeroInfo& info) const {
        for (const auto& change : m_edits) change(info);
    }

private:
    // Presence of the key decides, not its value: a key that is there goes to its converter
    // whatever it holds, and only a missing one is passed over.
    std::optional<Value> present(const char* key) const {
        if (!has(key)) return std::nullopt;
        return read(key);
    }
    void edit(std::function<void(HeroInfo&)> change) { m_edits.push_back(std::move(change)); }

    script::ObjectValue& m_object;
    // Filled while describe reads the keys and run by applyTo; a later edit of the same field
    // would win.
    std::vector<std::function<void(HeroInfo&)>> m_edits;
};

// Reads the script object without touching the record store. A new key for scripts needs one line
// here, with the bounds its field must keep.
Description describe(script::ObjectValue& object) {
    Description d(object);
    d.text("name_f", &HeroInfo::fnames, kNameLength);
    d.text("name_l", &HeroInfo::lnames, kNameLength);
    d.text("name_ext", &HeroInfo::names_ext, kNameLength);
    d.text("name_alias", &HeroInfo::names_prefix, kAliasLength);
    d.field("faceid", &HeroInfo::faceid, toStoredText);
    d.field("male", &HeroInfo::male, toBoolean);
    d.number("ayear", &HeroInfo::ayear);
    d.number("byear", &HeroInfo::byear);
    d.number("dyear", &HeroInfo::dyear);
    d.number("motherid", &HeroInfo::moid);
    d.number("fatherid", &HeroInfo::faid);
    d.bounded("like", &HeroInfo::like, 0, kMaxLike);
    d.number("blood", &HeroInfo::blood);
    d.enumerator("yili", &HeroInfo::yili, 1, kMaxTrait);
    d.bounded("yexin", &HeroInfo::yexin, 1, kMaxTrait);
    d.enumerator("nature", &HeroInfo::xingge, 1, kMaxNature);
    d.field("likeheros", &HeroInfo::likehero, idsOf);
    d.field("hateheros", &HeroInfo::hatehero, idsOf);
    d.enumerator("skillid", &HeroInfo::skillid, INT_MIN, INT_MAX);
    d.enumerator("strategy", &HeroInfo::zhanlue, INT_MIN, INT_MAX);
    d.number("followid", &HeroInfo::followid);
    d.bounded("tong_base", &HeroInfo::tong, 0, kMaxAttribute);
    d.bounded("wu_base", &HeroInfo::wu, 0, kMaxAttribute);
    d.bounded("zhi_base", &HeroInfo::zhi, 0, kMaxAttribute);
    d.bounded("zheng_base", &HeroInfo::zheng, 0, kMaxAttribute);
    d.bounded("mei_base", &HeroInfo::mei, 0, kMaxAttribute);
    d.number("maxequipt", &HeroInfo::itemactives);
    return d;
}

/// A child who is given no affinity takes his father's, or else his mother's.
void inheritLike(HeroInfo& info) {
    // The father comes first. With faid 0 and a mother whose affinity is 70, the child gets 70; if
    // neither parent is known or has one, the field is left alone. An affinity of -1 means that
    // none is set.
    for (const int parentid : {info.faid, info.moid}) {
        const DataHero* parent = parentid != 0 ? Datacenter::getHero(parentid) : nullptr;
        if (parent && parent->heroinfo->like != -1) {
            info.like = parent->heroinfo->like;
            return;
        }
    }
}

// Everything that can fail on the script's input, the conversions and the home's id, comes before
// newInternalHero, so a throw there adds no hero.
int addHero(ProxyStory& story, const Value& value) {
    auto* object = value.as<script::ObjectValue>();
    if (!object) throw HostError("AddHero takes a description of the hero.");
    const Description description = describe(*object);
    const int homeid = toInteger(description.read("buildingid"));  // read always: none means no home
    // An id that names no facility is not an error: the hero is made with a home of 0.
    const int home = Datacenter::getSheshi(homeid) ? homeid : 0;

    DataHero& hero = Datacenter::newInternalHero();
    description.applyTo(*hero.heroinfo);
    // This must follow applyTo, which fills in the parents' ids that inheritLike looks up. The key
    // is tested rather than the field: a script that gives -1 gets 0 from the clamp, and nothing
    // is inherited.
    if (!description.has("like")) inheritLike(*hero.heroinfo);
    hero.sheshiid = home;
    // The record is complete, home included, before it is linked and before the story gets its
    // object for it.
    Datacenter::linkHero(hero);
    story.AddHero(hero);
    return hero.id;
}

// Gives 0 when there is no such hero, and true when he is dead at the end, whether or not this
// call killed him.
Value doHeroDie(int heroid) {
    DataHero* hero = Datacenter::getHero(heroid);
    if (!hero) {
        ScriptHelper::JSLog(strFormat("{0}: heroa={1} not exist", kDeadTag, heroid));
        return 0;
    }
    // A second call for the same hero must not run the effects of a death again.
    if (hero->isDead()) return true;
    // Legion, master and army are noted while he still lives, because the steps after doHeroDead
    // need the ties he had before it.
    DataSubGroup* legion = hero->isWork() ? hero->subgroup : nullptr;
    const DataHero* master = legion && legion->group ? legion->group->master : nullptr;
    // The first hero of the list commands the army. Only his death brings the army down; for any
    // other member this stays null.
    DataArmy* army = hero->curarmy && !hero->curarmy->herolist.empty() && hero->curarmy->herolist[0] == hero
                         ? hero->curarmy
                         : nullptr;
    // The hero goes first, then his army, then his legion. Each later step asks removed() anew,
    // since an earlier one may already have ended that record.
    LogicHelper::doHeroDead(*hero);
    if (army && !army->removed()) LogicHelper::doArmyDead(*army);
    if (legion && !legion->removed()) LogicHelper::onDead(legion, master);
    DataHelper::updateMetadata();
    return true;
}

// Joining a force.

struct JoinOrder {
    DataHero* hero = nullptr;
    DataBuilding* building = nullptr;
    HEROSTATE state = HEROSTATE::YIBAN;
};

// Decides without changing anything, so a refused order leaves the hero where he was. A state out
// of range throws as a script error; the refusals below it give an empty result.
std::optional<JoinOrder> checkJoin(const NativeCall& call) {
    const int heroid = intArgument(call, 0), groupid = intArgument(call, 1), sheshiid = intArgument(call, 2);
    // The state may be left out, and then he joins as an officer.
    const int state = intArgumentOr(call, 3, static_cast<int>(HEROSTATE::YIBAN));
    if (state < static_cast<int>(HEROSTATE::YIBAN) || state > static_cast<int>(HEROSTATE::WEIFAXIAN))
        throw HostError("A hero joins as an officer (3), a free hero (4), or one yet to appear (5, 6).");
    const auto refuse = [](const std::string& text) {
        ScriptHelper::JSLog(text);
        return std::nullopt;
    };
    // The hero must be known to exist before the checks below read his rank and force.
    DataHero* hero = Datacenter::getHero(heroid);
    if (!hero) return refuse(strFormat("{0}: hero={1} not exist", kJoinTag, heroid));
    if (hero->isMaster())
        return refuse(strFormat("{0}: hero={1} is a master of group={2}, not allowed join", kJoinTag, heroid,
                                hero->groupid));
    if (hero->isFulu())
        return refuse(strFormat("{0}: hero={1} is a fulu of group={2}, not allowed join", kJoinTag, heroid,
                                hero->groupid));
    if (groupid == hero->groupid)
        return refuse(strFormat("{0}: hero={1} group={2} not allowed to join the group it current at",
                                kJoinTag, heroid, groupid));
    if (!Datacenter::getGroup(groupid))
        return refuse(strFormat("{0}: dest group={1} not exist", kJoinTag, groupid));
    const DataSheshi* sheshi = Datacenter::getSheshi(sheshiid);
    if (!sheshi) return std::nullopt;
    // The hero joins a building, so a facility that has none cannot take him.
    if (!sheshi->building)
        return refuse(strFormat("{0}: facility={1} holds no building", kJoinTag, sheshiid));
    // An officer serves a force: one cannot serve, nor an army go over to, a building that has none.
    const bool serves = hero->isWork() || state == static_cast<int>(HEROSTATE::YIBAN);
    // Into a building without a force, a hero not in service may go as a free hero (4), but not as
    // an officer (3). One already in service is refused whatever state was asked for.
    if (serves && !sheshi->building->group)
        return refuse(strFormat("{0}: facility={1} belongs to no force", kJoinTag, sheshiid));
    return JoinOrder{hero, sheshi->building, static_cast<HEROSTATE>(state)};
}

// He leaves his old place before he joins the new one. His loyalty is worked out last, because it
// has to be reckoned with the force he is now in; without a force there is none to set.
void moveInto(DataHero& hero, DataBuilding& building, HEROSTATE state) {
    LogicHelper::heroLeave(hero, true, true);
    LogicHelper::heroJoin(hero, building, state);
    if (hero.group) hero.setZhong(DataHelper::recalcZhong(hero));
}

// The same test as in doHeroDie: command belongs to the first hero of the list. An empty list is
// ruled out before it is indexed.
bool commands(const DataHero& hero) {
    return hero.curarmy && !hero.curarmy->herolist.empty() && hero.curarmy->herolist[0] == &hero;
}

/// False when nothing moved.
bool doHeroJoin(const NativeCall& call) {
    // The order of the cases matters: a commander is also in an army, so he has to be caught
    // before the test for heroes who are merely in one.
    const std::optional<JoinOrder> order = checkJoin(call);
    if (!order) return false;
    DataHero& hero = *order->hero;
    if (hero.isWork()) {
        // A commander does not move alone: his whole army is sent over to the building.
        if (commands(hero)) LogicHelper::armyWork(*hero.curarmy, *order->building, nullptr);
        else if (hero.isCurInSheshi() || hero.isCurInArmy())
            moveInto(hero, *order->building, HEROSTATE::YIBAN);
        else return false;
    } else if (hero.state >= HEROSTATE::ZAIYE && hero.state <= HEROSTATE::DEAD) {
        // Only here does the state the script asked for count; a hero in service stays an officer
        // wherever he goes.
        moveInto(hero, *order->building, order->state);
    } else {
        return false;
    }
    // Reached only when something moved; the exits above return before it.
    DataHelper::updateMetadata();
    return true;
}

}  // namespace

// The names are what scripts call, so renaming one breaks the scripts that use it. The two members
// that set off the rules of death and of joining are registered as waiting ones, AddHero as a
// plain one.
std::vector<script::ClassMember> storyHeroMembers() {
    return {
        Member::method("AddHero", [](ProxyStory& story,
                                     const NativeCall& call) { return addHero(story, argument(call, 0)); }),
        Member::waitingMethod(
            "DoHeroDie", [](ProxyStory&, const NativeCall& call) { return doHeroDie(intArgument(call, 0)); }),
        Member::waitingMethod("DoHeroJoin",
                              [](ProxyStory&, const NativeCall& call) { return doHeroJoin(call); }),
    };
}

}  // namespace KELO_STUB
