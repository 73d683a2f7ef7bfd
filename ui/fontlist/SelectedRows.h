// The rows a list view's selection holds, read from its ranges: each range once, whatever
// their number, where QItemSelectionModel::selectedRows looks through every range for each row.
#pragma once

#include <QItemSelection>

#include "ui/session/RowRanges.h"

namespace glyphdeck {

// Ascending runs of the selected rows, overlapping and touching ranges joined.
TRowRanges SelectedRanges(const QItemSelection& selection);

}  // namespace glyphdeck
