// What the game asks the player. Every call waits for the answer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "state/records/fwd.h"

enum class ZHANFU_RS;
namespace CONST {
enum class JUEWEI;
enum class SKILLID;
}  // namespace CONST

/// The fates that a captor may choose for a captive.
struct ProcZhanfuParam {
    DataHero* destHero = nullptr;
    bool releaseEnable = false;
    bool killEnable = false;
    bool dengyongEnable = false;
    bool fuluEnable = false;
};

namespace ports {

/// The kind of the rows decides the columns of the list.
using ListRows = std::variant<std::vector<DataHero*>, std::vector<DataArmy*>, std::vector<DataGroup*>,
                              std::vector<DataSubGroup*>, std::vector<DataAllyGroup*>, std::vector<DataCity*>,
                              std::vector<DataStation*>, std::vector<DataHarbour*>, std::vector<DataTask*>,
                              std::vector<DataItem*>, std::vector<EventInfo*>, std::vector<CONST::JUEWEI>,
                              std::vector<CONST::SKILLID>>;

struct ListQuestion {
    std::string title;
    ListRows rows;
    int min_select = 0;
    int max_select = 0;         // 0: a list only to look at
    bool force_select = false;  // no way back
    bool allowedSelectAll = false;
    bool sortable = true;
    int default_tab_idx = 0;  // -1: the last tab
    std::vector<int> default_selected = {};
};

/// Indices into the rows as they were given, or nothing when the player went back.
using ListAnswer = std::optional<std::vector<int>>;

class QuestionsPort {
public:
    virtual ~QuestionsPort() = default;

    virtual bool confirm(const std::string& text) = 0;
    /// The index of one of the options, of which there must be at least one. There is no way back.
    virtual int choose(std::span<const std::string> options) = 0;
    virtual ListAnswer pickFromList(const ListQuestion& question) = 0;
    virtual ZHANFU_RS captiveFate(const ProcZhanfuParam& offer) = 0;
};

QuestionsPort& questions();

}  // namespace ports
