#pragma once

#include "platform/records/Record.h"

namespace Model {

/// A list with set semantics, in the form in which the backend's store writes a set.
/// Only `Add` enforces uniqueness: a set that was read keeps whatever it was given.
template <typename T>
struct DynamoDBSet {
    static std::string RecordName() {
        return Records::GenericName("Model.DynamoDBSet", {&Records::TypeOf<T>()});
    }
    void Fields(Records::FieldList& field) {
        field("wrapperName", wrapperName);
        field("values", values);
        field("type", type);
    }

    void Add(const T& value) {
        if (!Contains(value))
            values.append(value);
    }
    bool Remove(const T& value) { return values.removeOne(value); }
    void Clear() { values.clear(); }
    bool Contains(const T& value) const { return values.contains(value); }
    int Count() const { return values.size(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    QString wrapperName;
    QList<T> values;
    QString type;
};

} // namespace Model
