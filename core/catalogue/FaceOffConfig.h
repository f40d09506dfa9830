#pragma once

#include "core/catalogue/ITaskConfig.h"

struct FaceOffConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "GoGreenConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 4000;
        static constexpr int BLOCK_END = 401;
        static constexpr int GAME_PAUSE = 402;
        static constexpr int GAME_RESUME = 403;

        static constexpr int NEUTRAL_MALE_ON = 1;
        static constexpr int NEUTRAL_FEMALE_ON = 2;
        static constexpr int HAPPY_MALE_ON = 3;
        static constexpr int HAPPY_FEMALE_ON = 4;
        static constexpr int ANGRY_MALE_ON = 5;
        static constexpr int ANGRY_FEMALE_ON = 6;
        static constexpr int SAD_MALE_ON = 7;
        static constexpr int SAD_FEMALE_ON = 8;
        static constexpr int ARROW_UP_LEFT = 21;
        static constexpr int ARROW_UP_RIGHT = 22;
        static constexpr int ARROW_DOWN_LEFT = 23;
        static constexpr int ARROW_DOWN_RIGHT = 24;
    };

    struct Schedule {
        static constexpr int BLOCKS = 3;
        static constexpr int TRIALS_PER_BLOCK = 48;
        static constexpr int PRACTICE_TRIALS = 4;
        static constexpr double PRACTICE_REQUIRED_ACCURACY_LEVEL = 0.5;
    };

    struct WaitFor {
        static constexpr double CUE_ON = 0.5;
        static constexpr double PROBE_ON = 0.3;
        static constexpr double RESPONSE_WINDOW = 1.3;
    };
};
