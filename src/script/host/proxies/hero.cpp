#include "script/host/proxies/hero.h"

#include "script/runtime/values/member_table.h"
#include "state/records/army.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/records/task.h"
#include "state/store/lookups.h"

namespace KELO_STUB {
namespace {

using script::HostError;
using script::Value;
using Self = ProxyHero;
using Member = script::MembersOf<ProxyHero>;

script::Ref<script::ArrayObject> arrayOf(const std::vector<int>& ids) {
    auto array = script::make<script::ArrayObject>();
    for (const int id : ids) array->Add(id);
    return array;
}

/// Names are set in the language in which they are stored. Null is no name.
std::string nameText(const Value& value) {
    if (value.isNull()) throw HostError("A name cannot be null.");
    return asText(value);
}

Value storedIn(const LanguageTexts& texts) {
    const std::string* text = texts.find(kNameLanguage);
    return text ? Value(*text) : Value();
}

void rename(DataHero& hero, LanguageTexts HeroInfo::* table, const Value& value) {
    (hero.heroinfo.get()->*table)[kNameLanguage] = nameText(value);
    hero.Rename(nameIn(hero.heroinfo->fnames), nameIn(hero.heroinfo->lnames));
}

script::ClassMember nameMember(const char* name, LanguageTexts HeroInfo::* table, bool renames) {
    return Member::property(
        name, [table](Self& self) { return storedIn(self.hero().heroinfo.get()->*table); },
        [table, renames](Self& self, const Value& value) {
            if (renames) return rename(self.hero(), table, value);
            (self.hero().heroinfo.get()->*table)[kNameLanguage] = nameText(value);
        });
}

script::ClassMember baseOf(const char* name, int HeroInfo::* attribute) {
    return Member::property(name, [attribute](Self& self) { return self.hero().heroinfo.get()->*attribute; });
}

script::ClassMember bonusOf(const char* name, int DataHero::* bonus) {
    return Member::property(
        name, [bonus](Self& self) { return self.hero().*bonus; },
        [bonus](Self& self, const Value& value) { self.hero().*bonus = asInteger(value); });
}

script::ClassMember effectiveOf(const char* name, int (DataHero::*attribute)() const) {
    return Member::property(name, [attribute](Self& self) { return (self.hero().*attribute)(); });
}

void marry(DataHero& hero, const Value& value) {
    setLink(hero.wi, hero.wiid, Datacenter::getHero(asInteger(value)));
}

}  // namespace

ProxyHero::ProxyHero(DataHero& hero)
    : ProxyData(members(), hero.id, "hero"),
      m_hero(hero),
      m_likeheros(arrayOf(hero.heroinfo->likehero)),
      m_hateheros(arrayOf(hero.heroinfo->hatehero)),
      m_itemids(script::make<script::ArrayObject>()),
      m_weaponCaps(script::make<ProxyWeaponCaps>(hero)) {
    UpdateItems();
}

void ProxyHero::UpdateItems() {
    m_itemids->Clear();
    for (const DataItem* item : m_hero.items) m_itemids->Add(item->id);
}

void ProxyHero::trace(script::Tracer& tracer) {
    ProxyData::trace(tracer);
    tracer(m_likeheros);
    tracer(m_hateheros);
    tracer(m_itemids);
    tracer(m_weaponCaps);
}

const script::MemberTable& ProxyHero::members() {
    static const script::MemberTable table{
        Member::property("id", [](Self& self) { return self.m_hero.id; }),
        nameMember("name_f", &HeroInfo::fnames, true),
        nameMember("name_l", &HeroInfo::lnames, true),
        Member::property("name", [](Self& self) { return self.m_hero.storedName(); }),
        nameMember("name_ext", &HeroInfo::names_ext, false),
        nameMember("name_alias", &HeroInfo::names_prefix, false),
        Member::property(
            "male", [](Self& self) { return self.m_hero.heroinfo->male; },
            [](Self& self, const Value& value) { self.m_hero.heroinfo->male = asBoolean(value); }),
        Member::property(
            "faceid", [](Self& self) { return self.m_hero.heroinfo->faceid; },
            [](Self& self, const Value& value) { self.m_hero.heroinfo->faceid = asText(value); }),
        Member::property("ayear", [](Self& self) { return self.m_hero.heroinfo->ayear; }),
        Member::property("byear", [](Self& self) { return self.m_hero.heroinfo->byear; }),
        Member::property(
            "dyear", [](Self& self) { return self.m_hero.heroinfo->dyear; },
            [](Self& self, const Value& value) { self.m_hero.heroinfo->dyear = asInteger(value); }),
        Member::property("fatherid", [](Self& self) { return self.m_hero.heroinfo->faid; }),
        Member::property("motherid", [](Self& self) { return self.m_hero.heroinfo->moid; }),
        Member::property(
            "like", [](Self& self) { return self.m_hero.heroinfo->like; },
            [](Self& self, const Value& value) { self.m_hero.heroinfo->like = asInteger(value); }),
        Member::property("likeheros", [](Self& self) { return self.m_likeheros; }),
        Member::property("hateheros", [](Self& self) { return self.m_hateheros; }),
        Member::property(
            "skillid", [](Self& self) { return static_cast<int>(self.m_hero.heroinfo->skillid); },
            [](Self& self, const Value& value) {
                self.m_hero.heroinfo->skillid = static_cast<CONST::SKILLID>(asInteger(value));
            }),
        Member::property("strategy",
                         [](Self& self) { return static_cast<int>(self.m_hero.heroinfo->zhanlue); }),
        Member::property("followid", [](Self& self) { return self.m_hero.heroinfo->followid; }),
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
        Member::property("groupid", [](Self& self) { return self.m_hero.groupid; }),
        Member::property("subgroupid", [](Self& self) { return self.m_hero.subgroupid; }),
        Member::property("buildingid", [](Self& self) { return self.m_hero.sheshiid; }),
        Member::property("curbuildingid",
                         [](Self& self) { return self.m_hero.cursheshi ? self.m_hero.cursheshi->id : 0; }),
        Member::property("curarmyid",
                         [](Self& self) { return self.m_hero.curarmy ? self.m_hero.curarmy->id : 0; }),
        Member::property("officeid", [](Self& self) { return static_cast<int>(self.m_hero.guanzhiid); }),
        Member::property(
            "loyalty", [](Self& self) { return self.m_hero.Zhong(); },
            [](Self& self, const Value& value) { self.m_hero.setZhong(asInteger(value)); }),
        Member::property(
            "exp", [](Self& self) { return self.m_hero.exp; },
            [](Self& self, const Value& value) { self.m_hero.setExp(asInteger(value)); }),
        Member::property(
            "hp", [](Self& self) { return self.m_hero.hp; },
            [](Self& self, const Value& value) { self.m_hero.setHp(asInteger(value)); }),
        Member::property(
            "mateid", [](Self& self) { return self.m_hero.wiid; },
            [](Self& self, const Value& value) { marry(self.m_hero, value); }),
        Member::property("brotherid", [](Self& self) { return self.m_hero.brid; }),
        Member::property("weaponcaps", [](Self& self) { return self.m_weaponCaps; }),
        Member::property(
            "acted", [](Self& self) { return self.m_hero.acted; },
            [](Self& self, const Value& value) { self.m_hero.acted = asBoolean(value); }),
        Member::property("taskid", [](Self& self) { return self.m_hero.task ? self.m_hero.task->id : 0; }),
        Member::property("state", [](Self& self) { return static_cast<int>(self.m_hero.state); }),
        Member::property("itemids", [](Self& self) { return self.m_itemids; }),
        Member::property("maxequipt", [](Self& self) { return self.m_hero.heroinfo->itemactives; }),
    };
    return table;
}

}  // namespace KELO_STUB
