#pragma once

#include <QString>

/// Orders plain numbers before names, and "item2" before "item10". Usable as a sort's "less".
struct SemiNumericComparer {
    /// Negative, zero or positive.
    static int Compare(const QString& s1, const QString& s2);
    static bool IsNumeric(const QString& text);

    bool operator()(const QString& s1, const QString& s2) const { return Compare(s1, s2) < 0; }
};
