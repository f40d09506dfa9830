#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace MathUtils {

/// Halves go away from zero. Saturates at the ends of the range; not-a-number gives 0.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::round(value), INT_MIN, INT_MAX));
}

/// A percentage with two decimals; 100 when the denominator is 0.
inline double Ratio(double numerator, double denominator) {
    return denominator == 0 ? 100 : std::round(numerator * 10000 / denominator) / 100;
}

inline int ToMilliSeconds(double seconds) {
    return RoundToInt(seconds * 1000);
}

} // namespace MathUtils
