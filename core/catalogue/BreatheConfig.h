/*
 * Describes a training with one block and a time parameter, together with its event codes. The
 * codes for responses, feedback and breath range are computed from the player's index.
 */
#pragma once

#include "core/catalogue/ITaskConfig.h"

struct BreatheConfig final : ITrainingConfig {
    QString PlaceAfterConfig() const override { return {}; }
    bool HasTimeParameter() const override { return true; }
    // `Schedule` may be declared further down because member function bodies see the whole class.
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 50000;
        static constexpr int BLOCK_END = 501501;
        static constexpr int GAME_PAUSE = 501502;
        static constexpr int GAME_RESUME = 501503;

        // By player, the first being 0.
        static constexpr int SINGLE_RESPONSE(int player) { return 11 + player; }
        static constexpr int POSITIVE_FEEDBACK_ON(int player) { return 14 + 2 * player; }
        static constexpr int POSITIVE_FEEDBACK_SKIPPED(int player) { return 140 + 20 * player; }
        static constexpr int IMPULSIVE_FEEDBACK_ON(int player) { return -15 - 2 * player; }
        static constexpr int IMPULSIVE_FEEDBACK_SKIPPED(int player) { return -150 - 20 * player; }
        static constexpr int DISTRACTED_FEEDBACK_ON(int player) { return 15 + 2 * player; }
        static constexpr int DISTRACTED_FEEDBACK_SKIPPED(int player) { return 150 + 20 * player; }
        static constexpr int BREATH_RANGE_LOW(int player) { return -33 - 33 * player; }
        static constexpr int BREATH_RANGE_HIGH(int player) { return 33 + 33 * player; }
    };

    struct Schedule {
        static constexpr int BLOCKS = 1;
    };
};
