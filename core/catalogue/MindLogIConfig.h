#pragma once

#include "core/catalogue/ITaskConfig.h"

struct MindLogIConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return "MindLogConfig"; }
    bool HasTimeParameter() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 10100;
        static constexpr int BLOCK_END = 10101;
        static constexpr int GAME_PAUSE = 10102;
        static constexpr int GAME_RESUME = 10103;

        static constexpr int CAFFEINE = 10;
        static constexpr int QUIET = 20;
        static constexpr int FOCUSED = 30;
        static constexpr int RELAXED = 40;
        static constexpr int HAPPY = 50;
        static constexpr int MEAT = 60;
        static constexpr int SUGAR = 70;
        static constexpr int BREATHE = 99;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int SECONDS_PER_BLOCK = 30;
    };
};
