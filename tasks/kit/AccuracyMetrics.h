#pragma once

#include "core/util/MathUtils.h"

/// How many of a block's trials were answered correctly.
class AccuracyMetrics {
public:
    explicit AccuracyMetrics(int correct = 0, int incorrect = 0) : correct(correct), incorrect(incorrect) {}
    virtual ~AccuracyMetrics() = default;

    int Total() const { return correct + incorrect; }
    /// In percent; 100 without trials.
    double Accuracy() const { return MathUtils::Ratio(correct, Total()); }
    /// The percentage that the performance screen's stars show.
    virtual double Score() const { return Accuracy(); }

    AccuracyMetrics operator+(const AccuracyMetrics& other) const {
        return AccuracyMetrics(correct + other.correct, incorrect + other.incorrect);
    }

    int correct;
    int incorrect;
};
