/*
 * Describes a training with one block and a time parameter, placed after `BreatheIIConfig`.
 */
#pragma once

#include "core/catalogue/ITaskConfig.h"

struct BreatheDeepConfig final : ITrainingConfig {
    /* Written exactly like the class name that `ConfigUtils::GetInstance` uses as its key. */
    QString PlaceAfterConfig() const override { return "BreatheIIConfig"; }
    bool HasTimeParameter() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 600;
        static constexpr int BLOCK_END = 601;
        static constexpr int GAME_PAUSE = 602;
        static constexpr int GAME_RESUME = 603;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
