#pragma once

#include "platform/records/RecordJson.h"

#include <QStringList>

namespace Utils {

/// A copy through the JSON form, of a record or a `std::shared_ptr` of one. It shares nothing.
template <typename T>
std::remove_cvref_t<T> DeepClone(T&& record) {
    return Records::FromJson<std::remove_cvref_t<T>>(Records::ToJson(record));
}

template <typename T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// An absolute part starts the path anew; empty parts are skipped.
QString PathCombine(const QStringList& parts);

/// Placeholder text, one paragraph per line.
QString LoremIpsum(int minWords, int maxWords, int minSentences, int maxSentences, int numParagraphs);

} // namespace Utils
