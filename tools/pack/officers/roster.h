// The officers as content/officers lists them: who each was, and whom he served in which years.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "pack/csv.h"
#include "pack/map/places.h"
#include "pack/officers/houses.h"
#include "state/records/hero_info.h"

namespace pack {

enum class Calling { Serving, Free, Hidden };

// What an officer did from `year` until his next step.
struct CareerStep {
    int year = 0;
    Calling calling = Calling::Free;
    int house = 0;  // the one he served
    int city = 0;   // where he lived when he served nobody
};

struct Officer {
    SourceLine where;
    std::string name;  // in English; the key by which other sources refer to him
    HeroInfo info;     // as history has him; a scenario adapts the years
    std::array<int, 6> aptitudes{};
    int home = 0;
    int kinsman = 0;
    int spouse = 0;
    int swornElder = 0;
    std::string biography;           // in Chinese
    std::vector<CareerStep> career;  // empty for a nameless speaker

    int id() const { return info.id; }
    // The step he was on in `year`; null before his first.
    const CareerStep* stepIn(int year) const;
    // How many years in all he served a house.
    int yearsWith(int house) const;
};

class Roster {
public:
    auto begin() const { return officers_.begin(); }
    auto end() const { return officers_.end(); }

    // Null when there is none.
    const Officer* find(std::string_view name) const;
    const Officer& at(int id) const { return officers_[byId_.at(id)]; }
    // The id of the officer whom a cell names.
    int toId(const CsvRow& row, std::string_view column, std::string_view name) const;

    static Roster read(const std::vector<CsvRow>& rows, const Places& places, const Houses& houses);
    // The officers of these ids, as they are here. Their ties to the others are kept as ids.
    Roster only(const std::vector<int>& ids) const;
    void readBiographies(const std::vector<CsvRow>& rows);

private:
    void add(Officer officer);
    void readTies(Officer& officer, const CsvRow& row);
    void traceFamilyLine(Officer& officer) const;

    std::vector<Officer> officers_;
    Table<std::string, std::size_t> byName_;
    Table<int, std::size_t> byId_;
};

}  // namespace pack
