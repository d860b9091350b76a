// What World's `add...` calls return: handles that go on describing a record, one call after another.
// They hold until the world starts. For whatever has no call of its own, there is `with`.
#pragma once

#include <functional>
#include <vector>

#include "state/records/army.h"
#include "state/records/building.h"
#include "state/records/group.h"
#include "state/records/hero.h"
#include "state/records/item.h"
#include "state/records/sheshi.h"
#include "state/records/story.h"

template <class Self, class T>
class Sketch {
public:
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): each sketch inherits it, with its access
    Sketch(DataStory& story, T& record) : m_story(story), m_record(record) {}

    /// Changes the record itself, which is not linked yet.
    Self& with(const std::function<void(T&)>& change) {
        change(m_record);
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    template <class Member, class Value>
    Self& set(Member& member, Value value) {
        member = std::move(value);
        return self();
    }

    DataStory& m_story;
    T& m_record;
};

/// Unless told otherwise: played by the computer, without rank or technology, 100 command points a legion.
class ForceSketch : public Sketch<ForceSketch, DataGroup> {
public:
    using Sketch::Sketch;

    ForceSketch& player() { return set(m_record.isplayer, true); }
    ForceSketch& inactive() { return set(m_record.active, false); }
    ForceSketch& bandits() { return set(m_story.groupfix.at(m_record.id)->robber, true); }
    ForceSketch& rank(CONST::JUEWEI rank) { return set(m_record.jueweiid, rank); }
    ForceSketch& techs(std::vector<CONST::TECHID> techs) { return set(m_record.techs, std::move(techs)); }
    ForceSketch& points(int sp) { return set(m_record.sp, sp); }
};

/// Unless told otherwise: 10000 soldiers, 5000 gold, 50000 food, morale 80, no weapons, undamaged walls.
/// A city has order 80, lies in province 1, and yields 1000 gold a month and 5000 food a season.
class BuildingSketch : public Sketch<BuildingSketch, DataBuilding> {
public:
    using Sketch::Sketch;

    BuildingSketch& owner(int groupid, int legion = CONST::SUBGROUP::ID_1);
    BuildingSketch& soldiers(int count) { return set(m_record.soldier, count); }
    BuildingSketch& gold(int amount) { return set(m_record.gold, amount); }
    BuildingSketch& food(int amount) { return set(m_record.food, amount); }
    BuildingSketch& morale(int qili) { return set(m_record.qili, qili); }
    BuildingSketch& stock(CONST::WEAPON weapon, int count) { return set(m_record.weapons[weapon], count); }
    BuildingSketch& durability(int hp) { return set(m_story.sheshis.find(m_record.id)->hp, hp); }

    // For cities only.
    BuildingSketch& order(int zhian) { return set(dynamic_cast<DataCity&>(m_record).zhian, zhian); }
    BuildingSketch& province(int zhouid) { return set(cityInfo().zhouid, zhouid); }
    BuildingSketch& speciality(CONST::CITYSPEC spec) {
        return set(cityInfo().spec, cityInfo().spec | static_cast<int>(spec));
    }
    BuildingSketch& income(int gold, int food);
    /// Both ways. When no city says this, each borders the one added before it.
    BuildingSketch& borders(std::vector<int> cityids) { return set(cityInfo().nbs, std::move(cityids)); }

private:
    CityInfo& cityInfo() { return m_story.cityfix.at(m_record.id); }
};

/// Unless told otherwise: a man of 30 with 70 in every attribute, aptitude C, loyalty 100, no skill, no
/// office. He serves the legion that owns his home, or is free if none does. The first of a legion leads it,
/// and the leader of legion 1 is the master.
class HeroSketch : public Sketch<HeroSketch, DataHero> {
public:
    using Sketch::Sketch;

    HeroSketch& attributes(int tong, int wu, int zhi, int zheng, int mei);
    HeroSketch& tong(int value) { return set(m_record.heroinfo->tong, value); }
    HeroSketch& wu(int value) { return set(m_record.heroinfo->wu, value); }
    HeroSketch& zhi(int value) { return set(m_record.heroinfo->zhi, value); }
    HeroSketch& zheng(int value) { return set(m_record.heroinfo->zheng, value); }
    HeroSketch& mei(int value) { return set(m_record.heroinfo->mei, value); }
    HeroSketch& skill(CONST::SKILLID skill) { return set(m_record.heroinfo->skillid, skill); }
    HeroSketch& aptitude(CONST::WEAPONTYPE type, CONST::WEAPONCAP cap);
    HeroSketch& office(CONST::GUANZHI office) { return set(m_record.guanzhiid, office); }
    HeroSketch& loyalty(int zhong) { return set(m_record.zhong, zhong); }
    HeroSketch& merit(int exp) { return set(m_record.exp, exp); }
    HeroSketch& female() { return set(m_record.heroinfo->male, false); }
    HeroSketch& father(int heroid) { return set(m_record.heroinfo->faid, heroid); }
    /// The other hero must have been added. Both get the tie.
    HeroSketch& spouse(int heroid);
    HeroSketch& swornTo(int eldestid);
    HeroSketch& info(const std::function<void(HeroInfo&)>& change);

    HeroSketch& adviser() { return set(m_story.groups.find(m_record.groupid)->junshiid, m_record.id); }
    HeroSketch& serves(int groupid, int legion = CONST::SUBGROUP::ID_1);
    /// Held at his home, but still of that force.
    HeroSketch& captiveFrom(int groupid) {
        return serves(groupid).set(m_record.state, CONST::HEROSTATE::FULU);
    }
    /// Without a force: free, undiscovered, not yet appeared or dead.
    HeroSketch& unattached(CONST::HEROSTATE state = CONST::HEROSTATE::ZAIYE);
};

/// Unless told otherwise: 5000 swordsmen with morale 100 and 10000 food, of its first hero's legion and home.
class ArmySketch : public Sketch<ArmySketch, DataArmy> {
public:
    using Sketch::Sketch;

    ArmySketch& soldiers(int count) { return set(m_record.soldier, count); }
    ArmySketch& weapon(CONST::WEAPON weapon) { return set(m_record.wp_l, weapon); }
    ArmySketch& ship(CONST::WEAPON ship) { return set(m_record.wp_w, ship); }
    ArmySketch& morale(int qili) { return set(m_record.qili, qili); }
    ArmySketch& gold(int amount) { return set(m_record.gold, amount); }
    ArmySketch& food(int amount) { return set(m_record.food, amount); }
    ArmySketch& state(CONST::ARMYSTATE state, int turns = 1) {
        return set(m_record.state, state).set(m_record.badcounts, turns);
    }
    ArmySketch& transport() {
        return set(m_record.type, CONST::ARMYTYPE::TRANS).set(m_record.trans, TransResource{});
    }
};

/// Unless told otherwise: finished and undamaged.
class FacilitySketch : public Sketch<FacilitySketch, DataSheshi> {
public:
    using Sketch::Sketch;

    FacilitySketch& durability(int hp) { return set(m_record.hp, hp); }
    FacilitySketch& unfinished(int hp = 100) { return durability(hp).set(m_record.comp, false); }
};

class ItemSketch : public Sketch<ItemSketch, DataItem> {
public:
    using Sketch::Sketch;

    ItemSketch& gives(CONST::ITEMATTR attr, int value);
    ItemSketch& heldBy(int heroid) {
        return set(m_record.ownerid, heroid).set(m_record.state, CONST::ITEMSTATE::APPEAR);
    }
    ItemSketch& hiddenIn(int buildingid) { return set(m_record.sheshiid, buildingid); }
};
