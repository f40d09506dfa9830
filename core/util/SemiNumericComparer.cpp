/*
 * Sorts in three steps: whole numbers by value and ahead of other text, then texts with the same
 * stem by their trailing digits, and the rest by the locale's collation without regard to case.
 */
#include "core/util/SemiNumericComparer.h"

#include <QCollator>

namespace {

int Order(auto a, auto b) {
    return (a > b) - (a < b);
}

QString TrailingDigits(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    return text.sliced(start);
}

/// Compares numbers of any length.
int CompareDigits(const QString& a, const QString& b) {
    const qsizetype width = std::max(a.size(), b.size());
    // Zeros on the left make both equally long, so text order equals numeric order: "2" becomes
    // "02" and sorts before "10".
    return Order(a.rightJustified(width, '0'), b.rightJustified(width, '0'));
}

} // namespace

bool SemiNumericComparer::IsNumeric(const QString& text) {
    bool ok = false;
    // Also fails for numbers beyond the range of `int`, which are then compared as text.
    text.toInt(&ok);
    return ok;
}

int SemiNumericComparer::Compare(const QString& s1, const QString& s2) {
    const bool numeric1 = IsNumeric(s1);
    const bool numeric2 = IsNumeric(s2);
    if (numeric1 && numeric2)
        return Order(s1.toInt(), s2.toInt());
    if (numeric1 || numeric2)
        return numeric1 ? -1 : 1;

    const QString digits1 = TrailingDigits(s1);
    const QString digits2 = TrailingDigits(s2);
    if (s1.chopped(digits1.size()) == s2.chopped(digits2.size())) {
        // Padding would make "item" equal to "item0"; comparing lengths puts the bare stem first.
        if (digits1.isEmpty() || digits2.isEmpty())
            return Order(digits1.size(), digits2.size());
        return CompareDigits(digits1, digits2);
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(s1, s2);
}
