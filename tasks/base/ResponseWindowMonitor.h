#pragma once

#include <optional>

/// The staircase of the adaptive blocks: it moves one time value after every target trial.
class ResponseWindowMonitor {
public:
    /// Times are in milliseconds.
    struct Rules {
        int initial;
        int dec; ///< added after an accurate target trial
        int inc; ///< added after an inaccurate one
        int min;
        int max;
        int aceAt; ///< accurate target trials in a row that count as aced
        int maxReversals;
        bool ignoreTimingForAccuracy = false; ///< otherwise only trials played at `min` count towards the ace
    };

    explicit ResponseWindowMonitor(const Rules& rules) : rules(rules), window(rules.initial) {}

    void ProcessTarget(bool isAccurate);
    void ProcessNonTarget(bool isAccurate);
    void Clear() { *this = ResponseWindowMonitor(rules); }

    int ResponseWindow() const { return window; }
    int Reversals() const { return reversals; }
    bool HasAced() const { return accuracyCount == rules.aceAt; }
    bool IsAtMaxReversals() const { return reversals >= rules.maxReversals; }
    int MaxReversals() const { return rules.maxReversals; }

private:
    Rules rules;
    int window;
    int reversals = 0;
    int accuracyCount = 0;
    std::optional<bool> wasPrevAccurate;
};
