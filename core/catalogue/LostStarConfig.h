#pragma once

#include "core/catalogue/ITaskConfig.h"

struct LostStarConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "MiddleFishConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 3000;
        static constexpr int BLOCK_END = 301;
        static constexpr int GAME_PAUSE = 302;
        static constexpr int GAME_RESUME = 303;

        static constexpr int STIM_ON_1 = 1;
        static constexpr int STIM_ON_2 = 2;
        static constexpr int STIM_ON_3 = 3;
        static constexpr int STIM_ON_4 = 4;
        static constexpr int STIM_ON_5 = 5;
        static constexpr int STIM_ON_6 = 6;
        static constexpr int STIM_ON_7 = 7;
        static constexpr int STIM_ON_8 = 8;
        static constexpr int MATCH_PROBE_ON = 21;
        static constexpr int NON_MATCH_PROBE_ON = 22;
    };

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int TRIALS_PER_BLOCK = 24;
        static constexpr int PRACTICE_TRIALS = 4;
    };

    struct WaitFor {
        static constexpr double CUE_ON = 0.5;
        static constexpr double STIM_ON = 1.0;
        static constexpr double BLANK_MEMORY_WINDOW = 3.0;
        static constexpr double PROBE_ON = 1.0;
        static constexpr double RESPONSE_WINDOW = 2.0;
    };
};
