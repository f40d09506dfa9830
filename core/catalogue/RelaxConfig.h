#pragma once

#include "core/catalogue/ITaskConfig.h"

struct RelaxConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return "TwoTapPlusConfig"; }
    bool HasTimeParameter() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 6000;
        static constexpr int BLOCK_END = 601;
        static constexpr int GAME_PAUSE = 602;
        static constexpr int GAME_RESUME = 603;

        static constexpr int NATURE_SOUND_ON = 1;
        static constexpr int URBAN_SOUND_ON = 2;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
        static constexpr int SECONDS_PER_BLOCK = 600;
    };

    struct WaitFor {
        static constexpr double START_PAUSE = 1.0;
        static constexpr double SOUND_STIM = 1.0;
    };
};
