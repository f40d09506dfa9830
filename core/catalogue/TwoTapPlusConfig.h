#pragma once

#include "core/catalogue/ITaskConfig.h"

struct TwoTapPlusConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return "BreatheDeepConfig"; }
    bool HasTimeParameter() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 50;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
