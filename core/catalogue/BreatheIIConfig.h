/*
 * Describes a training with one block and a time parameter, placed after `BreatheConfig`.
 */
#pragma once

#include "core/catalogue/ITaskConfig.h"

struct BreatheIIConfig final : ITrainingConfig {
    /* `BreatheDeepConfig` names this class in turn, so the three form a chain. */
    QString PlaceAfterConfig() const override { return "BreatheConfig"; }
    bool HasTimeParameter() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 51000;
        static constexpr int BLOCK_END = 502501;
        static constexpr int GAME_PAUSE = 502502;
        static constexpr int GAME_RESUME = 502503;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
