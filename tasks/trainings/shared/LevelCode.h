#pragma once

#include "tasks/reports/RowBase.h"

namespace Reporting::TrialSummary {

/// A start marker with a level and a round in it.
inline bool IsLevelCode(int code, int blockStart) {
    return code >= blockStart && code <= blockStart + 999;
}

/// When `code` is a start marker with a level in it, clears `row` and gives it that level and round.
inline bool ReadLevelCode(int code, int blockStart, RowBase& row) {
    if (!IsLevelCode(code, blockStart))
        return false;
    const int offset = code - blockStart;
    row.Clear();
    row.level = offset / 100 + 1;
    row.block = offset % 100 + 1;
    return true;
}

} // namespace Reporting::TrialSummary
