/*
 * Keeps the links among groups, their legions and their heroes in step. Setters hand setLink the
 * pointer and the saved id together, and sbName and groupName are rebuilt when a leader or master
 * is set. Offices are recorded in two places, the group's m_guanzhimap and the hero's own
 * guanzhiid; setGuanzhi changes both, freeing the old office first and then claiming the new one.
 */
#include "state/records/group.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "state/records/building.h"
#include "state/records/cfg.h"
#include "state/records/custom.h"
#include "state/records/hero.h"
#include "state/records/rule_info.h"
#include "state/store/lookups.h"
#include "state/store/rule_lookups.h"
#include "state/text/labels.h"

using CONST::GUANZHI;

namespace {

void vacateOffice(DataGroup& group, const DataHero& hero) {
    // A reference into the map, so clearing holder clears the entry. If the entry names another
    // hero, that is only logged and the other hero stays.
    DataHero*& holder = group.m_guanzhimap[hero.guanzhiid];
    if (holder == &hero) {
        holder = nullptr;
    } else if (holder) {
        Log::error("{0} guanzhi {1} conflect:{2}  with:{3}", group.DebugName(), hero.guanzhiid,
                   holder->DebugName(), hero.DebugName());
    } else {
        Log::error("group:{0} guanzhi:{1} = null org hero={2}", group.DebugName(), hero.guanzhiid,
                   hero.DebugName());
    }
}

void showOffice(DataHero& hero, GUANZHI office) {
    hero.guanzhiid = office;
    hero.guanzhiInfo = Datacenter::getGuanzhiInfo(office);
}

}  // namespace

void DataSubGroup::setGroup(DataGroup* value) { setLink(group, groupid, value); }

void DataSubGroup::setLeader(DataHero* hero) {
    setLink(leader, leaderid, hero);
    // The name is built once from id and the leader, so id must be set beforehand, and a later
    // change of either needs another call.
    sbName = hero ? Id() + hero->Name() : "";
}

void DataSubGroup::setMp(int value) { mp = std::clamp(value, 0, Cfg::MP::MAX); }

std::string DataSubGroup::NameUI() const { return colored(Cfg::COLORS::SB, sbName); }

std::string DataSubGroup::DebugName() const { return (group ? group->DebugName() : "?") + ":" + sbName; }

std::string DataSubGroup::Id() const { return ui_helper::sb2str(id); }

bool DataSubGroup::isPlayerSb1() const { return isSub1() && group && group->isplayer; }

DataSubGroup DataSubGroup::makeCopy() const {
    // Leader, targets and mp stay at their defaults; only group, id and citys are carried over.
    DataSubGroup draft;
    draft.setGroup(group);
    draft.id = id;
    draft.citys = citys;
    return draft;
}

DataGroup DataGroup::FormCustomGroup(const DataCustomGroup& custom) {
    DataGroup group;
    group.id = custom.id;
    // Only the id is filled in; setMaster has to follow to set the pointer and groupName.
    group.masterid = custom.masterid;
    group.guohao = custom.guohao;
    group.active = true;
    group.groupfix = std::make_shared<GroupFix>();
    group.groupfix->id = custom.id;
    group.groupfix->color = custom.color_uint;
    group.groupfix->selectable = true;
    return group;
}

void DataGroup::setMaster(DataHero* hero) {
    setLink(master, masterid, hero);
    // Without a hero the group keeps its old name, and legion 1 its old leader.
    if (!hero) return;
    groupName = guohao.empty() ? hero->Name() : shown(guohao);
    if (DataSubGroup* own = getSubGroup(CONST::SUBGROUP::ID_1)) own->setLeader(hero);
}

void DataGroup::setJunshi(DataHero* hero) { setLink(junshi, junshiid, hero); }

void DataGroup::setJuewei(const JueweiInfo* rank) {
    jueweiid = rank ? rank->id : CONST::JUEWEI::NONE;
    // A null rank is not left as a null pointer here but replaced by whatever the rules hold for
    // NONE.
    juewei = jueweiid == CONST::JUEWEI::NONE ? Datacenter::getJueweiInfo(jueweiid) : rank;
}

void DataGroup::setSp(int value) { sp = std::clamp(value, 0, Cfg::SP::MAX); }

std::string DataGroup::NameUI() const { return colored(Cfg::COLORS::GROUP, groupName); }

std::string DataGroup::DebugName() const { return std::to_string(id) + ":" + groupName; }

RgbBytes DataGroup::Color32() const { return colorBytes(groupfix->color); }

RgbFloats DataGroup::Color() const { return colorFloats(groupfix->color); }

DataSubGroup* DataGroup::getSubGroup(int sbid) const {
    for (DataSubGroup* legion : subgroups) {
        if (legion->id == sbid) return legion;
    }
    return nullptr;
}

std::vector<DataCity*> DataGroup::getCitys() const {
    return Datacenter::getCitys([this](const DataCity& city) { return city.groupid == id; });
}

bool DataGroup::hasTech(CONST::TECHID tech) const {
    if (tech == CONST::TECHID::INVALID) {
        Log::warning("invalid techid always had!");
        return true;
    }
    return contains(techs, tech);
}

bool DataGroup::isRobber() const { return groupfix && groupfix->robber; }

bool DataGroup::isGuanzhiAvalid(GUANZHI office) const {
    const GuanzhiInfo* info = Datacenter::getGuanzhiInfo(office);
    if (!info) return false;
    const int rank = static_cast<int>(jueweiid);  // the smaller, the higher
    // With jw 3, rank 2 passes and rank 4 fails; a rank below 1 opens only offices whose jw is 0.
    return info->jw == 0 || (rank >= 1 && info->jw >= rank);
}

void DataGroup::setGuanzhi(DataHero& hero, GUANZHI office) {
    // Must come first, as vacateOffice finds the old entry through hero.guanzhiid, which the next
    // line resets. From there on a refused office leaves the hero with none, not with the old one.
    if (hero.guanzhiid != GUANZHI::NONE) vacateOffice(*this, hero);
    showOffice(hero, GUANZHI::NONE);
    if (office == GUANZHI::NONE || !Datacenter::getGuanzhiInfo(office)) return;

    // Too low a rank is only logged; the office is still given if it is free.
    if (!isGuanzhiAvalid(office)) Log::warning("hei");
    DataHero*& holder = m_guanzhimap[office];
    if (holder) {
        Log::error("{0} guanzhi already exist:{1}", DebugName(), holder->DebugName());
        return;
    }
    holder = &hero;
    showOffice(hero, office);
}
