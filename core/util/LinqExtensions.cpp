/*
 * Drops repeated texts, then sorts the rest by the default locale.
 */
#include "core/util/LinqExtensions.h"

#include <QCollator>

QStringList LinqExtensions::RemoveDuplicatesAndSort(QStringList texts) {
    texts.removeDuplicates();
    std::sort(texts.begin(), texts.end(), QCollator());
    return texts;
}
