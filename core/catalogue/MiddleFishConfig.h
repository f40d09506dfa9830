#pragma once

#include "core/catalogue/ITaskConfig.h"

struct MiddleFishConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return {}; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 2000;
        static constexpr int BLOCK_END = 201;
        static constexpr int GAME_PAUSE = 202;
        static constexpr int GAME_RESUME = 203;

        static constexpr int TARGET_CONGRUENT_TOP_LEFT_ON = 1;
        static constexpr int TARGET_CONGRUENT_BOTTOM_LEFT_ON = 2;
        static constexpr int TARGET_CONGRUENT_TOP_RIGHT_ON = 3;
        static constexpr int TARGET_CONGRUENT_BOTTOM_RIGHT_ON = 4;
        static constexpr int TARGET_INCONGRUENT_TOP_LEFT_ON = 5;
        static constexpr int TARGET_INCONGRUENT_BOTTOM_LEFT_ON = 6;
        static constexpr int TARGET_INCONGRUENT_TOP_RIGHT_ON = 7;
        static constexpr int TARGET_INCONGRUENT_BOTTOM_RIGHT_ON = 8;
    };

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int TRIALS_PER_BLOCK = 48;
        static constexpr int PRACTICE_TRIALS = 4;
    };

    struct WaitFor {
        static constexpr double CUE_ON = 0.5;
        static constexpr double STIM_ON = 0.1;
        static constexpr double RESPONSE_WINDOW = 1.1;
    };
};
