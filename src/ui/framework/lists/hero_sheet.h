// The plan of the hero table, from which the commands' pickers borrow columns.
#pragma once

#include "state/records/fwd.h"
#include "ui/framework/lists/sheet.h"

namespace ui_listv3_helper {

using HeroColumn = Column<DataHero>;

const Sheet<DataHero>& heroSheet();
/// The column under this head on this tab of the hero table. Throws std::out_of_range without one.
const HeroColumn& heroColumn(std::string_view tab, std::string_view title);

/// A table of heroes whose detail button opens their details.
listv3_celllist heroTable(const Sheet<DataHero>& sheet, const HeroList& heroes);

}  // namespace ui_listv3_helper
