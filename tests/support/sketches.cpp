/*
 * Holds the descriptions that take more than one plain assignment. Records are not linked before
 * the world starts, so a fact kept in two records has to be written to both here. Each call
 * returns its sketch for the next.
 */
#include "support/sketches.h"

BuildingSketch& BuildingSketch::owner(int groupid, int legion) {
    // The building and the facility with the same id each store the owner.
    m_record.groupid = m_story.sheshis.find(m_record.id)->groupid = groupid;
    return set(m_record.subgroupid, legion);
}

BuildingSketch& BuildingSketch::income(int gold, int food) {
    return set(cityInfo().basegoldincome, gold).set(cityInfo().basefoodincome, food);
}

HeroSketch& HeroSketch::attributes(int tong, int wu, int zhi, int zheng, int mei) {
    // `this->` is needed because the parameters hide the methods of the same names.
    return this->tong(tong).wu(wu).zhi(zhi).zheng(zheng).mei(mei);
}

HeroSketch& HeroSketch::aptitude(CONST::WEAPONTYPE type, CONST::WEAPONCAP cap) {
    return set(m_record.wpcap.at(static_cast<size_t>(type)), static_cast<int>(cap));
}

HeroSketch& HeroSketch::spouse(int heroid) {
    // `at` throws if the other hero has not been added yet.
    return set(m_record.wiid, heroid).set(m_story.heros.entries().at(heroid)->wiid, m_record.id);
}

HeroSketch& HeroSketch::swornTo(int eldestid) {
    // Both get the eldest's id, the eldest too: when 3 swears to 1, both hold 1.
    return set(m_record.brid, eldestid).set(m_story.heros.entries().at(eldestid)->brid, eldestid);
}

HeroSketch& HeroSketch::info(const std::function<void(HeroInfo&)>& change) {
    change(*m_record.heroinfo);
    return *this;
}

HeroSketch& HeroSketch::serves(int groupid, int legion) {
    m_record.groupid = groupid;
    m_record.subgroupid = legion;
    return set(m_record.state, CONST::HEROSTATE::YIBAN);
}

HeroSketch& HeroSketch::unattached(CONST::HEROSTATE state) {
    m_record.groupid = m_record.subgroupid = m_record.zhong = 0;
    return set(m_record.state, state);
}

ItemSketch& ItemSketch::gives(CONST::ITEMATTR attr, int value) {
    ItemInfo& info = m_story.fix.items.at(m_record.id);
    // The two lists run in parallel: a value belongs to the attribute at the same index.
    info.attrs.push_back(attr);
    info.vals.push_back(value);
    return *this;
}
