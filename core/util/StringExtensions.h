#pragma once

#include <QString>

namespace StringExtensions {

/// The rule for study ids: two or more letters or digits, a point, and one or more letters or digits.
bool IsValidDomain(const QString& text);

/// Rewrites a time of day from one `QTime` format into another. Fails when it does not fit the first.
QString ConvertFromToTime(const QString& time, const QString& inputFormat, const QString& outputFormat);

} // namespace StringExtensions
