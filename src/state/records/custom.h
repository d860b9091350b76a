// Heroes and forces that come from players rather than from a scenario.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/records/fwd.h"
#include "state/records/record.h"

/// The heroes made in the hero editor.
struct DataCustomHero {
    int dbversion = 1;
    std::string app = "org.meridox.game";
    Table<int, std::shared_ptr<HeroInfo>> herofixs;
    RecordTable<DataHero> heros;

    void fields(JsonFields& field);
};

/// The heroes of other players, as downloaded from the server.
struct DataPlayerHero : DataCustomHero {
    int version = 0;
    int time = 0;

    void fields(JsonFields& field);
};

struct DataPlayerHeroMeta {
    int herocount = 0;
    std::string version;

    void fields(JsonFields& field);
};

/// A force that the player puts together from custom heroes before a game starts.
struct DataCustomGroup {
    int id = 0;
    int masterid = 0;
    std::string guohao;
    int cityid = 0;
    std::uint32_t color_uint = 0;
    std::vector<int> heroidlist;  // may hold the ruler too

    bool isHeroIn(int heroid) const;
    /// The ruler counts once, whether he is listed or not.
    int GetHeroNum() const;

    void fields(JsonFields& field);
};
