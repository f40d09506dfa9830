#pragma once

#include "core/catalogue/ITaskConfig.h"

struct MiddleFishIIConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "LuckyDoorConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 200000;
        static constexpr int BLOCK_END = 200201;
        static constexpr int GAME_PAUSE = 200202;
        static constexpr int GAME_RESUME = 200203;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int PRACTICE_TRIALS = 4;
    };

    struct WaitFor {
        static constexpr double RESPONSE_WINDOW = 0.7;
    };
};
