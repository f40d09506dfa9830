#pragma once

#include "core/catalogue/ITaskConfig.h"

struct GratitudeConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return "ReflectConfig"; }
    bool HasTimeParameter() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 10300;
        static constexpr int BLOCK_END = 10301;
        static constexpr int GAME_PAUSE = 10302;
        static constexpr int GAME_RESUME = 10303;

        static constexpr int QUESTION_START = 10;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
