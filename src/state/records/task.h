// An errand that keeps heroes busy for several turns.
#pragma once

#include <string>
#include <vector>

#include "state/records/const/heroes.h"
#include "state/records/fwd.h"
#include "state/records/loose_value.h"
#include "state/records/record.h"

/// What `targetid` and `append` hold depends on the kind:
///
///   DEV                   the facility
///   DENGYONG              the hero to recruit      his curid when the envoy left
///   MOVE                  the facility to go to
///   RESEARCH_TECH         the technology
///   SHENGCHANBINGZHUANG   the weapon               the facility that makes it
///   WJ_QINSHAN            the force
///   WJ_TINGZHAN           the force                a DataTaskAppendTingzhan, as JSON text
///   WJ_TONGMENG           the force                the gold offered
///   JL_ERHU               one force                the force to set it against
///   JL_QUHU               the city                 its force
///   JL_LIUYAN             the building's facility  its force
///   WJ_YUANJUN            the building asked       the building to attack; both as force << 16 | facility
struct DataTask : Record {
    // Saved.
    int id = 0;
    CONST::TASKTYPE type{};
    int targetid = 0;
    int pre_xuns = 0;    // turns until it takes effect
    int after_xuns = 0;  // turns it goes on after that
    std::vector<int> heroidlist;
    int groupid = 0;
    LooseValue append;

    // Rebuilt after loading.
    HeroList herolist;
    DataGroup* group = nullptr;
    bool isDeleting = false;

    static DataTask createTask(int id, int groupid, CONST::TASKTYPE type, int targetid, int pre_xuns,
                               int after_xuns);

    std::string ToString() const;

    void fields(JsonFields& field);
};

/// The terms of a cease-fire.
struct DataTaskAppendTingzhan {
    int gold = 0;
    int xuns = 0;

    void fields(JsonFields& field);
};

struct DataTaskAppendQinshan {
    int gold = 0;

    void fields(JsonFields& field);
};
