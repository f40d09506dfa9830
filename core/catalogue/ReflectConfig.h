#pragma once

#include "core/catalogue/ITaskConfig.h"

struct ReflectConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return "MindLogIConfig"; }
    bool HasTimeParameter() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 10200;
        static constexpr int BLOCK_END = 10201;
        static constexpr int GAME_PAUSE = 10202;
        static constexpr int GAME_RESUME = 10203;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
