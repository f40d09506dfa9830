#pragma once

#include "core/catalogue/ITaskConfig.h"

struct RestConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "FaceOffConfig"; }
    bool HasPractice() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 700000;
        static constexpr int BLOCK_END = 700701;
        static constexpr int GAME_PAUSE = 700702;
        static constexpr int GAME_RESUME = 700703;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int SECONDS_PER_BLOCK = 150;
    };
};
