#pragma once

#include "core/util/LinqExtensions.h"
#include "platform/base/Error.h"

/// A shuffled deck: deals every value once, then shuffles again.
template <typename T>
class Dice {
public:
    Dice() = default;
    explicit Dice(const QList<T>& values, QString name = {})
        : name(std::move(name)), array(LinqExtensions::Shuffle(values)) {}

    /// The value that `Next` will deal. Fails for an empty deck.
    T Peek() {
        if (array.isEmpty())
            throw Error(Format("The deck \"{0}\" is empty.", name));
        if (index >= array.size())
            Reset();
        return array.at(index);
    }

    T Next() {
        T value = Peek();
        ++index;
        return value;
    }

    void Reset() {
        index = 0;
        array = LinqExtensions::Shuffle(array);
    }

    const QString& Name() const { return name; }
    /// In the order of the current pass.
    const QList<T>& Values() const { return array; }

    QString ToString() const {
        return Format("Dice(name:{0}, count:{1}, elements: {2})", name, array.size(),
                      LinqExtensions::ToLongString(array));
    }

private:
    QString name;
    qsizetype index = 0;
    QList<T> array;
};
