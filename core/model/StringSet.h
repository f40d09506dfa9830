/*
 * A set of texts held as a list, which code can fill directly; repeats go when it is constructed,
 * cloned or sorted.
 */
#pragma once

#include "core/model/DynamoDBSet.h"

#include <QStringList>

namespace Model {

struct StringSet : DynamoDBSet<QString> {
    static constexpr auto RecordName = "Model.StringSet";

    StringSet();
    /// Drops repeated texts.
    explicit StringSet(const QStringList& texts);

    void SortAndRemoveDuplicates();
    StringSet Clone() const { return StringSet(values); }
};

} // namespace Model
