// How wide each column of a table stands on a tab, where the tab's columns leave room at its right.
#pragma once

#include <vector>

#include "ui/framework/lists/list_model.h"

/// The width of each head of `model` on `tab`, and 0 for a column that the tab does not show. A column that
/// fills the rest of its row keeps its width of `listv3_atom::kRest`.
///
/// The widths of the heads are those of a table just as wide as its columns. Where every tab leaves room
/// within `room`, the columns shown on every tab (the names) take some of it first, and stand as wide on
/// every tab. What a tab then leaves widens all its columns alike, each by at most a quarter, and then its
/// texts (names, posts, skills), each at most doubled. A tab with a column that fills the rest of the row
/// gives that column the room but for a wider text beside it, and a tab wider than the room keeps its
/// widths, to be scrolled.
std::vector<float> columnWidths(const listv3_celllist& model, int tab, float room);
