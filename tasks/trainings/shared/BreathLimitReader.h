#pragma once

#include "tasks/trainings/shared/BreatheRow.h"

#include <optional>

namespace Reporting::TrialSummary {

/// Picks the range markers out of the stream: a low or high code, then the limit in milliseconds.
/// It follows both players, since the other one's limit may look like any code, a start code included.
class BreathLimitReader {
public:
    explicit BreathLimitReader(int playerIndex) : playerIndex(playerIndex) {}

    /// True when the code belongs to a range. This player's limits go into `row`.
    bool Read(int code, BreatheRow& row) {
        using LSL = BreatheConfig::LSL;
        if (const auto limit = std::exchange(announced, std::nullopt)) {
            if (limit == LSL::BREATH_RANGE_LOW(playerIndex))
                row.breathLimitLow = code;
            else if (limit == LSL::BREATH_RANGE_HIGH(playerIndex))
                row.breathLimitHigh = code;
            return true;
        }
        for (const int player : {0, 1})
            if (code == LSL::BREATH_RANGE_LOW(player) || code == LSL::BREATH_RANGE_HIGH(player))
                announced = code;
        return announced.has_value();
    }

private:
    int playerIndex;
    std::optional<int> announced; ///< the code whose limit comes next
};

} // namespace Reporting::TrialSummary
