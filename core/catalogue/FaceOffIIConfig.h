#pragma once

#include "core/catalogue/ITaskConfig.h"

struct FaceOffIIConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "LuckyDoorIIConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 400000;
        static constexpr int BLOCK_END = 400401;
        static constexpr int GAME_PAUSE = 400402;
        static constexpr int GAME_RESUME = 400403;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int PRACTICE_TRIALS = 4;
        static constexpr double PRACTICE_REQUIRED_ACCURACY_LEVEL = 0.5;
    };

    struct WaitFor {
        static constexpr double RESPONSE_WINDOW = 0.8;
    };
};
