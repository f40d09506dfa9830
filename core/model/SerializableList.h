/*
 * Wraps a QList so that it is written as an object with one field, and passes the list calls on to
 * it. operator[] adds no range check, so a position must lie within the list.
 */
#pragma once

#include "platform/records/Record.h"

namespace Model {

/// A list whose JSON form is {"items": [...]}.
template <typename T>
struct SerializableList {
    static std::string RecordName() {
        return Records::GenericName("Model.SerializableList", {&Records::TypeOf<T>()});
    }
    void Fields(Records::FieldList& field) { field("items", items); }

    void Add(const T& item) { items.append(item); }
    // Takes out the first equal item only, and gives false when there is none.
    bool Remove(const T& item) { return items.removeOne(item); }
    T& operator[](int position) { return items[position]; }
    const T& operator[](int position) const { return items[position]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    QList<T> items;
};

} // namespace Model
