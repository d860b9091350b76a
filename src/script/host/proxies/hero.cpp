/*
 * Shows a hero to scripts by joining two sources: HeroInfo, which holds what he was born with, and
 * DataHero, which holds his state in the current game. Small builder functions turn member
 * pointers into properties, so that the tables below can list similar attributes without repeating
 * the access code. Setters for HeroInfo go through infoToChange, which enters the hero in the
 * game's patch before the value is written; setters for DataHero write to the record directly. The
 * proxy itself keeps only arrays and the weapon aptitudes: the item list is refreshed by
 * UpdateItems, the two lists of likes are made on first use.
 */
#include "script/host/proxies/hero.h"

#include "base/numeric.h"
#include "script/runtime/values/member_table.h"
#include "setup/linking/link_records.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/save.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"
#include "state/records/task.h"
#include "state/store/datacenter.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"

namespace KELO_STUB {
namespace {

using script::HostError;
using script::Value;
using Self = ProxyHero;
using Member = script::MembersOf<ProxyHero>;

// The ids are copied into a new array, so a script that alters the array does not alter the vector
// it came from.
script::Ref<script::ArrayObject> arrayOf(const std::vector<int>& ids) {
    auto array = script::make<script::ArrayObject>();
    for (const int id : ids) array->Add(id);
    return array;
}

/// Names are set in the language in which they are stored. Null is no name.
std::string nameText(const Value& value) {
    // Tested before the conversion, so that null is refused with an error and is not turned into
    // some text.
    if (value.isNull()) throw HostError("A name cannot be null.");
    return toStoredText(value);
}

// A table with no text in the storage language gives an empty Value, which a script can tell from
// a name that is an empty string.
Value storedIn(const LanguageTexts& texts) {
    const std::string* text = texts.find(kNameLanguage);
    return text ? Value(*text) : Value();
}

/// What he was born with is the scenario's, which a loaded game reads afresh. What a script changes of it
/// goes into the game's own patch too, so that the save carries it.
HeroInfo& infoToChange(DataHero& hero) {
    // Needs a current game, as curGame is dereferenced. Setters in this file that change HeroInfo
    // all call this first; one that wrote to `heroinfo` directly would leave the change out of the
    // patch. Several changes to one hero use the same key, his id.
    Datacenter::PrepareStoryPatch(*Datacenter::curGame).herofix.set(hero.id, hero.heroinfo);
    return *hero.heroinfo;
}

// The right side of the assignment is evaluated first, so a null name throws before the patch or
// the hero is touched.
void rename(DataHero& hero, LanguageTexts HeroInfo::* table, const Value& value) {
    (infoToChange(hero).*table)[kNameLanguage] = nameText(value);
    // Both names are passed although only one has changed, because the hero's name is made of the
    // two. They are read after the assignment, so the new one is among them.
    hero.Rename(nameIn(hero.heroinfo->fnames), nameIn(hero.heroinfo->lnames));
}

// `table` picks which of the hero's name tables the property works on. With `renames` true, as for
// `name_f` and `name_l`, a change also runs the hero's Rename; with false, as for `name_ext` and
// `name_alias`, only the text is stored.
script::ClassMember nameMember(const char* name, LanguageTexts HeroInfo::* table, bool renames) {
    return Member::property(
        name, [table](Self& self) { return storedIn(self.hero().heroinfo.get()->*table); },
        [table, renames](Self& self, const Value& value) {
            if (renames) return rename(self.hero(), table, value);
            (infoToChange(self.hero()).*table)[kNameLanguage] = nameText(value);
        });
}

// No setter is given, so scripts can read the inborn value but can shift the attribute only
// through its `_add` property.
script::ClassMember baseOf(const char* name, int HeroInfo::* attribute) {
    return Member::property(name, [attribute](Self& self) { return self.hero().heroinfo.get()->*attribute; });
}

// The bonus lives in DataHero and not in HeroInfo, so it needs no entry in the patch.
script::ClassMember bonusOf(const char* name, int DataHero::* bonus) {
    return Member::property(
        name, [bonus](Self& self) { return self.hero().*bonus; },
        [bonus](Self& self, const Value& value) {
            constexpr int kMost = DataHero::kMaxAttribute;  // so that the game can be saved and loaded
            // A value out of range is brought to the nearest limit, not refused: if kMost were
            // 100, writing 250 would store 100 and writing -250 would store -100.
            self.hero().*bonus = keepWithin(toInteger(value), -kMost, kMost);
        });
}

// The hero's method runs at each read and the proxy keeps no copy of the result, so there is
// nothing here to refresh after a change.
script::ClassMember effectiveOf(const char* name, int (DataHero::*attribute)() const) {
    return Member::property(name, [attribute](Self& self) { return (self.hero().*attribute)(); });
}

/// His skill's rule record goes with it, so that its lesser skills and its name follow.
void learn(DataHero& hero, int skill) {
    infoToChange(hero).skillid = static_cast<CONST::SKILLID>(skill);
    // Looks up the id stored by the line above, so the order matters: done the other way round,
    // skillInfo would still describe the old skill.
    hero.skillInfo = Datacenter::getSkillInfo(hero.heroinfo->skillid);
}

/// The id is kept as written, even when it names nobody; the spouse is whoever has it now.
void marry(DataHero& hero, const Value& value) {
    // The old id is saved because the next line overwrites it and stopAwaiting needs it at the
    // end.
    const int before = hero.wiid;
    hero.wiid = toInteger(value);
    hero.wi = Datacenter::kinOf(hero, hero.wiid);
    Datacenter::stopAwaiting(hero, before);
}

}  // namespace

// The item array has to exist before UpdateItems clears and fills it. The lists of likes stay null
// here until listOnce is asked for them.
ProxyHero::ProxyHero(DataHero& hero)
    : ProxyRecord(members(), hero, hero.id, "hero"),
      m_itemids(script::make<script::ArrayObject>()),
      m_weaponCaps(script::make<ProxyWeaponCaps>(hero)) {
    UpdateItems();
}

void ProxyHero::UpdateItems() {
    // The same array is emptied and refilled, so a script that kept `itemids` sees the new items,
    // unlike a force's `subgroups`, which is replaced. Whatever a script itself put into the array
    // is lost.
    m_itemids->Clear();
    for (const DataItem* item : record().items) m_itemids->Add(item->id);
}

/// Made when a script first asks, so that a hero who is still being made has his likes in it.
const script::Ref<script::ArrayObject>& ProxyHero::listOnce(script::Ref<script::ArrayObject>& list,
                                                            std::vector<int> HeroInfo::* ids) const {
    // Only a null Ref means "not made yet". A hero with no likes gets an empty array, which is
    // kept like any other, and later changes to the ids in HeroInfo do not reach a list already
    // made.
    if (!list) list = arrayOf(record().heroinfo.get()->*ids);
    return list;
}

void ProxyHero::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    // Either list of likes may still be null at this point, when no script has asked for it.
    tracer(m_likeheros);
    tracer(m_hateheros);
    tracer(m_itemids);
    tracer(m_weaponCaps);
}

const script::MemberTable& ProxyHero::birthMembers() {
    // `name` has no setter: scripts change it through `name_f` or `name_l`. The years `ayear` and
    // `byear` and the parents are read-only too, while `dyear` can be set.
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.record().id; }),
        nameMember("name_f", &HeroInfo::fnames, true),
        nameMember("name_l", &HeroInfo::lnames, true),
        Member::property("name", [](Self& self) { return self.record().storedName(); }),
        nameMember("name_ext", &HeroInfo::names_ext, false),
        nameMember("name_alias", &HeroInfo::names_prefix, false),
        Member::property(
            "male", [](Self& self) { return self.record().heroinfo->male; },
            [](Self& self, const Value& value) { infoToChange(self.record()).male = toBoolean(value); }),
        Member::property(
            "faceid", [](Self& self) { return self.record().heroinfo->faceid; },
            [](Self& self, const Value& value) { infoToChange(self.record()).faceid = toStoredText(value); }),
        Member::property("ayear", [](Self& self) { return self.record().heroinfo->ayear; }),
        Member::property("byear", [](Self& self) { return self.record().heroinfo->byear; }),
        Member::property(
            "dyear", [](Self& self) { return self.record().heroinfo->dyear; },
            [](Self& self, const Value& value) { infoToChange(self.record()).dyear = toInteger(value); }),
        Member::property("fatherid", [](Self& self) { return self.record().heroinfo->faid; }),
        Member::property("motherid", [](Self& self) { return self.record().heroinfo->moid; }),
        Member::property(
            "like", [](Self& self) { return self.record().heroinfo->like; },
            [](Self& self, const Value& value) { infoToChange(self.record()).like = toInteger(value); }),
        Member::property("likeheros",
                         [](Self& self) { return self.listOnce(self.m_likeheros, &HeroInfo::likehero); }),
        Member::property("hateheros",
                         [](Self& self) { return self.listOnce(self.m_hateheros, &HeroInfo::hatehero); }),
        Member::property(
            "skillid", [](Self& self) { return static_cast<int>(self.record().heroinfo->skillid); },
            [](Self& self, const Value& value) { learn(self.record(), toInteger(value)); }),
        Member::property("strategy",
                         [](Self& self) { return static_cast<int>(self.record().heroinfo->zhanlue); }),
        Member::property("followid", [](Self& self) { return self.record().heroinfo->followid; }),
    };
    return table;
}

const script::MemberTable& ProxyHero::members() {
    // Starts from the birth table and adds the properties of the running game, so both sets are
    // found on one object. Where the record points to a building, army or task, a null pointer
    // reads as id 0: a hero in no army has `curarmyid` 0. Loyalty, merit and health are written
    // through the record's own setters, not straight into its fields.
    static const script::MemberTable table{
        birthMembers(),
        {
            baseOf("tong_base", &HeroInfo::tong),
            baseOf("wu_base", &HeroInfo::wu),
            baseOf("zhi_base", &HeroInfo::zhi),
            baseOf("zheng_base", &HeroInfo::zheng),
            baseOf("mei_base", &HeroInfo::mei),
            bonusOf("tong_add", &DataHero::tong_add),
            bonusOf("wu_add", &DataHero::wu_add),
            bonusOf("zhi_add", &DataHero::zhi_add),
            bonusOf("zheng_add", &DataHero::zheng_add),
            bonusOf("mei_add", &DataHero::mei_add),
            effectiveOf("tong", &DataHero::Tong),
            effectiveOf("wu", &DataHero::Wu),
            effectiveOf("zhi", &DataHero::Zhi),
            effectiveOf("zheng", &DataHero::Zheng),
            effectiveOf("mei", &DataHero::Mei),
            Member::property("groupid", [](Self& self) { return self.record().groupid; }),
            Member::property("subgroupid", [](Self& self) { return self.record().subgroupid; }),
            Member::property("buildingid", [](Self& self) { return self.record().sheshiid; }),
            Member::property(
                "curbuildingid",
                [](Self& self) { return self.record().cursheshi ? self.record().cursheshi->id : 0; }),
            Member::property(
                "curarmyid",
                [](Self& self) { return self.record().curarmy ? self.record().curarmy->id : 0; }),
            Member::property("officeid",
                             [](Self& self) { return static_cast<int>(self.record().guanzhiid); }),
            Member::property(
                "loyalty", [](Self& self) { return self.record().Zhong(); },
                [](Self& self, const Value& value) { self.record().setZhong(toInteger(value)); }),
            Member::property(
                "exp", [](Self& self) { return self.record().exp; },
                [](Self& self, const Value& value) { self.record().setExp(toInteger(value)); }),
            Member::property(
                "hp", [](Self& self) { return self.record().hp; },
                [](Self& self, const Value& value) { self.record().setHp(toInteger(value)); }),
            Member::property(
                "mateid", [](Self& self) { return self.record().wiid; },
                [](Self& self, const Value& value) { marry(self.record(), value); }),
            Member::property("brotherid", [](Self& self) { return self.record().brid; }),
            Member::property("weaponcaps", [](Self& self) { return self.m_weaponCaps; }),
            Member::property(
                "acted", [](Self& self) { return self.record().acted; },
                [](Self& self, const Value& value) { self.record().acted = toBoolean(value); }),
            Member::property("taskid",
                             [](Self& self) { return self.record().task ? self.record().task->id : 0; }),
            Member::property("state", [](Self& self) { return static_cast<int>(self.record().state); }),
            Member::property("itemids", [](Self& self) { return self.m_itemids; }),
            Member::property("maxequipt", [](Self& self) { return self.record().heroinfo->itemactives; }),
        },
    };
    return table;
}

}  // namespace KELO_STUB
