/*
 * Adds up two dropdowns in minutes and gives the sum as hours with two decimals.
 */
#include "ui/survey/answers/DurationDataPoint.h"

#include "core/base/ComponentExtensions.h"

using ComponentExtensions::SelectedText;

QString DurationDataPoint::Value() const {
    const std::optional<int> total = TotalMinutes();
    return total ? WithTwoDecimals(*total / 60.0) : QString();
}

std::optional<int> DurationDataPoint::TotalMinutes() const {
    bool hasHours = false, hasMinutes = false;
    const int total = 60 * SelectedText(hours).toInt(&hasHours) + SelectedText(minutes).toInt(&hasMinutes);
    // The flags tell a chosen 0 from a text that is no number, for which `toInt` returns 0 as
    // well.
    return hasHours && hasMinutes ? std::optional(total) : std::nullopt;
}
