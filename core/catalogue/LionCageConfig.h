#pragma once

#include "core/catalogue/ITaskConfig.h"

struct LionCageConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "TwoTapConfig"; }
    bool HasPractice() const override { return false; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 900000;
        static constexpr int BLOCK_END = 900901;
        static constexpr int GAME_PAUSE = 900902;
        static constexpr int GAME_RESUME = 900903;

        static constexpr int STANDARD_CLIP = 1;
        static constexpr int DEVIANT_CLIP = 2;
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };

    struct WaitFor {
        static constexpr double VIDEO_START = 0.3;
        static constexpr double STIM_PLAY = 0.3;
    };
};
