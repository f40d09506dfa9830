/*
 * Finds a key by a linear search in one list and takes the value at the same index of the other.
 * Set and Remove change both lists at one index, so the two stay equally long and hold no key
 * twice. Data that is read could break this rule, so OnAfterDeserialize checks it.
 */
#pragma once

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/records/Record.h"

#include <QSet>

namespace Model {

/// A small map in insertion order, held and written as two parallel lists.
template <typename K, typename V>
class SerializableDictionary {
public:
    static std::string RecordName() {
        return Records::GenericName("Model.SerializableDictionary",
                                    {&Records::TypeOf<K>(), &Records::TypeOf<V>()});
    }
    void Fields(Records::FieldList& field) {
        field("keys", keys);
        field("values", values);
    }
    void OnAfterDeserialize() const {
        if (keys.size() != values.size())
            throw Error(Format("there are {0} keys and {1} values after deserialization. Make sure that both "
                               "key and value types are serializable.",
                               keys.size(), values.size()));
        // A lookup stops at the first match, so the value of a repeated key could not be reached.
        // Keys a, b, a make a set of 2 against 3 keys, and the read fails.
        if (QSet<K>(keys.begin(), keys.end()).size() != keys.size())
            throw Error("An item with the same key has already been added.");
    }

    bool ContainsKey(const K& key) const { return keys.contains(key); }
    /// Fails when the key is missing.
    const V& At(const K& key) const {
        if (!ContainsKey(key))
            throw Error(Format("The key \"{0}\" is not in the dictionary.", key));
        return values[keys.indexOf(key)];
    }
    // A missing key gives position -1, which QList::value answers with the fallback. For shared
    // pointers the default fallback is null.
    V Value(const K& key, const V& fallback = {}) const { return values.value(keys.indexOf(key), fallback); }

    /// Adds the pair, or replaces the key's value.
    void Set(const K& key, const V& value) {
        if (const qsizetype position = keys.indexOf(key); position >= 0) {
            // The key keeps its place, so replacing a value does not change the order.
            values[position] = value;
        } else {
            keys.append(key);
            values.append(value);
        }
    }
    bool Remove(const K& key) {
        const qsizetype position = keys.indexOf(key);
        if (position < 0)
            return false;
        keys.removeAt(position);
        values.removeAt(position);
        return true;
    }
    void Clear() { *this = {}; }

    int Count() const { return keys.size(); }
    const QList<K>& Keys() const { return keys; }
    const QList<V>& Values() const { return values; }

private:
    QList<K> keys;
    QList<V> values;
};

} // namespace Model
