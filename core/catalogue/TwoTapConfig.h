#pragma once

#include "core/catalogue/ITaskConfig.h"

struct TwoTapConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "LostStarConfig"; }
    bool HasPractice() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 50000;
        static constexpr int BLOCK_END = 500501;
        static constexpr int GAME_PAUSE = 500502;
        static constexpr int GAME_RESUME = 500503;
    };

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int SECONDS_PER_BLOCK = 120;
    };
};
