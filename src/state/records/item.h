// A treasure, which a hero holds or which lies hidden in a building.
#pragma once

#include <string>

#include "state/records/const/heroes.h"
#include "state/records/fwd.h"
#include "state/records/record.h"

struct DataItem : Record {
    // Saved.
    int id = 0;  // also the id of its ItemInfo
    int ownerid = 0;
    int sheshiid = 0;  // where it lies when nobody holds it
    CONST::ITEMSTATE state = CONST::ITEMSTATE::HIDDEN;

    // Rebuilt after loading.
    DataHero* owner = nullptr;
    DataSheshi* sheshi = nullptr;
    const ItemInfo* itemInfo = nullptr;

    void setOwner(DataHero* hero);
    void setSheshi(DataSheshi* value);

    std::string Name() const;
    std::string NameUI() const;
    std::string DebugName() const;

    bool isAppear() const;  // its owner is alive and known
    bool hasAttr(CONST::ITEMATTR attr) const;
    int getAttrVal(CONST::ITEMATTR attr) const;

    void fields(JsonFields& field);
};
