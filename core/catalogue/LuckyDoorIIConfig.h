#pragma once

#include "core/catalogue/ITaskConfig.h"

struct LuckyDoorIIConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "LostStarIIConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int TRIALS_PER_BLOCK = 30;
        static constexpr int PRACTICE_TRIALS = 2;
    };
};
