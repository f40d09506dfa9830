#pragma once

#include "core/catalogue/ITaskConfig.h"

#include <array>
#include <climits>

struct GoWaitIIConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "GoWaitConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 110000;
        static constexpr int BLOCK_END = 110111;
        static constexpr int GAME_PAUSE = 110112;
        static constexpr int GAME_RESUME = 110113;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int PRACTICE_TRIALS = 4;
        /// By block index, the practice first.
        static constexpr std::array TARGET_TRIALS_IN_BLOCK = {2, INT_MAX};
    };
};
