#pragma once

#include "platform/base/Format.h"
#include "platform/base/Random.h"

#include <QList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <ranges>
#include <vector>

/// Operations on sequences. None changes the sequence it is given.
namespace LinqExtensions {

template <typename Sequence>
using ListOf = QList<std::ranges::range_value_t<Sequence>>;

void ForEachWithIndex(auto&& sequence, auto&& handler) {
    for (int index = 0; auto&& element : sequence)
        handler(element, index++);
}

/// An element's own `ToString`, an enumerator's number, or else `ToText`.
template <typename T>
QString TextOf(const T& element) {
    if constexpr (requires { element.ToString(); })
        return element.ToString();
    else if constexpr (requires { element->ToString(); })
        return element->ToString();
    else if constexpr (std::is_enum_v<T>)
        return ToText(static_cast<int>(element));
    else
        return ToText(element);
}

QString JoinElements(const auto& sequence, const QString& delimiter) {
    QStringList texts;
    for (const auto& element : sequence)
        texts << TextOf(element);
    return texts.join(delimiter);
}

QString ToLongString(const auto& sequence) {
    return JoinElements(sequence, ", ");
}

/// Moves every element `count` places towards the end, wrapping round.
template <typename Sequence>
ListOf<Sequence> Rotate(const Sequence& sequence, int count) {
    ListOf<Sequence> rotated(std::begin(sequence), std::end(sequence));
    if (const qsizetype size = rotated.size())
        std::rotate(rotated.begin(), rotated.begin() + (size - count % size) % size, rotated.end());
    return rotated;
}

/// Orders the elements by one random key each.
template <typename Sequence>
ListOf<Sequence> Shuffle(const Sequence& sequence) {
    const ListOf<Sequence> elements(std::begin(sequence), std::end(sequence));
    std::vector<std::pair<int, qsizetype>> order;
    for (qsizetype position = 0; position < elements.size(); ++position)
        order.emplace_back(Random::Get().Int(0, INT_MAX), position);
    std::sort(order.begin(), order.end());

    ListOf<Sequence> shuffled;
    for (const auto& [key, position] : order)
        shuffled.append(elements[position]);
    return shuffled;
}

/// The sample standard deviation; 0 for fewer than two values.
template <typename Selector = std::identity>
double StdDev(const auto& sequence, Selector selector = {}) {
    double mean = 0;
    double squares = 0;
    int count = 0;
    for (const auto& element : sequence) {
        const double value = std::invoke(selector, element);
        const double delta = value - mean;
        mean += delta / ++count;
        squares += delta * (value - mean);
    }
    return count < 2 ? 0 : std::sqrt(squares / (count - 1));
}

/// The population standard deviation; 0 for no values.
double StandardDeviation(const auto& values) {
    const double count = std::ranges::distance(values);
    return count < 2 ? 0 : StdDev(values) * std::sqrt((count - 1) / count);
}

/// `start`, `step(start)`, ... up to and including `end`.
template <typename T>
QList<T> Range(T start, const T& end, auto&& step) {
    QList<T> values;
    for (; start <= end; start = step(start))
        values.append(start);
    return values;
}

/// In the text order of the device's language.
QStringList RemoveDuplicatesAndSort(QStringList texts);

} // namespace LinqExtensions
