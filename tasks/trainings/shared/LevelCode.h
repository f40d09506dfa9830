#pragma once

#include "tasks/reports/RowBase.h"

namespace Reporting::TrialSummary {

/// When `code` is a start marker with a level in it, clears `row` and gives it that level and round.
inline bool ReadLevelCode(int code, int blockStart, RowBase& row) {
    const int offset = code - blockStart;
    if (offset < 0 || offset > 999)
        return false;
    row.Clear();
    row.level = offset / 100 + 1;
    row.block = offset % 100 + 1;
    return true;
}

} // namespace Reporting::TrialSummary
