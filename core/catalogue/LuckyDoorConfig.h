#pragma once

#include "core/catalogue/ITaskConfig.h"

#include <QMap>

struct LuckyDoorConfig final : ITaskConfig {
    QString PlaceAfterConfig() const override { return "RestConfig"; }
    bool HasPractice() const override { return true; }
    int BlockCount() const override { return Schedule::BLOCKS; }

    struct LSL {
        static constexpr int BLOCK_START = 800000;
        static constexpr int BLOCK_END = 800801;
        static constexpr int GAME_PAUSE = 800802;
        static constexpr int GAME_RESUME = 800803;

        static constexpr int CHOICE_DOOR_1 = 21;
        static constexpr int CHOICE_DOOR_2 = 22;
        static constexpr int SERIES_RAREL = 31;
        static constexpr int SERIES_RAREG = 32;
        static constexpr int STIM_ON = 1;
        static constexpr int STIM_POST_POSITIVE_FEEDBACK = 2;
        static constexpr int STIM_POST_NEGATIVE_FEEDBACK = 3;
        static constexpr int COIN_TALLY = 16;

        static inline const QMap<QString, int> seriesCodes = {{"RareL", SERIES_RAREL},
                                                              {"RareG", SERIES_RAREG}};
        static inline const QMap<int, QString> seriesCodesReverse = {{SERIES_RAREL, "RareL"},
                                                                     {SERIES_RAREG, "RareG"}};
    };

    struct Schedule {
        static constexpr int BLOCKS = 2;
        static constexpr int TRIALS_PER_BLOCK = 40;
        static constexpr int PRACTICE_TRIALS = 2;
    };

    struct WaitFor {
        static constexpr double CUE_ON = 0.5;
        static constexpr double BET_CHOICE_ON = 0.5;
        static constexpr double BET_FEEDBACK_ON = 0.5;
        static constexpr double COIN_TALLY_ON = 0.5;
    };
};
