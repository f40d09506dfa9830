#pragma once

#include "core/catalogue/ITaskConfig.h"
#include "core/catalogue/StimCode.h"

#include <array>

struct GoWaitConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "FaceOffIIConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 1100;
        static constexpr int BLOCK_END = 111;
        static constexpr int GAME_PAUSE = 112;
        static constexpr int GAME_RESUME = 113;

        static constexpr int CUE_FLASH_START = 98;

        static inline const StimCodes TargetStimCodes = {{"target", {1, 2}}};
        static inline const StimCodes NonTargetStimCodes = {
            {"001", {21, 26}}, {"002", {22, 27}}, {"003", {23, 28}}, {"004", {24, 29}}, {"005", {25, 30}}};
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
        static constexpr double TWO_SMILEY_RESPONSE_WINDOW = 0.3;
        static constexpr double TARGET_RESPONSE_WINDOW = 0.7;
        static constexpr double CUE_FLASH_START = 2.0;
        static constexpr double CUE_FLASH_DURATION = 0.1;
        static constexpr double NON_TARGET_RESPONSE_THRESHOLD = 2.1;
        static constexpr double NON_TARGET_RESPONSE_WINDOW = 2.8;
    };
};
