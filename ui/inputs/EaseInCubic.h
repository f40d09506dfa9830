#pragma once

#include <algorithm>

/// Goes from 0 to 1 along a cubic curve in `steps` values, and then stays at 1.
class EaseInCubic {
public:
    explicit EaseInCubic(int steps) : steps(steps) {}

    double Next() {
        const double x = steps > 1 ? double(currentStep) / (steps - 1) : 1;
        currentStep = std::min(currentStep + 1, steps - 1);
        return x * x * x;
    }
    void Reset() { currentStep = 0; }

private:
    int steps;
    int currentStep = 0;
};
