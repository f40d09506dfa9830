#pragma once

#include "core/catalogue/ITaskConfig.h"
#include "core/catalogue/StimCode.h"

#include <array>

struct GoGreenConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "LionCageConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 1000;
        static constexpr int BLOCK_END = 101;
        static constexpr int GAME_PAUSE = 102;
        static constexpr int GAME_RESUME = 103;

        static inline const StimCodes TargetStimCodes = {{"green", {1, 2}}};
        static inline const StimCodes NonTargetStimCodes = {{"cyan", {21, 26}},
                                                            {"blue", {22, 27}},
                                                            {"purple", {23, 28}},
                                                            {"magenta", {24, 29}},
                                                            {"orange", {25, 30}}};
    };

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int TRIALS_PER_BLOCK = 90;
        static constexpr int PRACTICE_TRIALS = 4;
        /// By block index, the practice first.
        static constexpr std::array TARGET_TRIALS_IN_BLOCK = {2, 30, 60};
    };

    struct WaitFor {
        static constexpr double CUE_ON = 0.5;
        static constexpr double STIM_ON = 0.1;
        static constexpr double RESPONSE_WINDOW = 1.0;
        static constexpr double TWO_SMILEY_RESPONSE_WINDOW = 0.35;
    };
};
