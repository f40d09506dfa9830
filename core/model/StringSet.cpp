/*
 * Gives a string set its fixed wrapper and type names, and removes repeated texts from its values.
 */
#include "core/model/StringSet.h"

#include "core/util/LinqExtensions.h"

namespace Model {

StringSet::StringSet()
    : DynamoDBSet{.wrapperName = QStringLiteral("Set"), .type = QStringLiteral("String")} {}

StringSet::StringSet(const QStringList& texts) : StringSet() {
    values = texts;
    // Keeps the first of equal texts and the order: b, a, b becomes b, a.
    values.removeDuplicates();
}

void StringSet::SortAndRemoveDuplicates() {
    values = LinqExtensions::RemoveDuplicatesAndSort(values);
}

} // namespace Model
