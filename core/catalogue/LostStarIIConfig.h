#pragma once

#include "core/catalogue/ITaskConfig.h"

struct LostStarIIConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "MiddleFishIIConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 300000;
        static constexpr int BLOCK_END = 300301;
        static constexpr int GAME_PAUSE = 300302;
        static constexpr int GAME_RESUME = 300303;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int PRACTICE_TRIALS = 4;
    };

    struct WaitFor {
        static constexpr double BLANK_MEMORY_WINDOW = 1.0;
    };
};
