#pragma once

#include "platform/base/Json.h"

#include <QStringList>

// Helpers for the JSON documents that the backend keeps. A document of the wrong shape makes them
// throw, which refuses the call as a bad request.
namespace DevBackend {

QString Text(const Json& document, const char* key);
bool Matches(const QString& text, const QString& pattern);

/// The wire form of a set of texts, and back.
Json SetOf(QStringList values);
QStringList ValuesOf(const Json& set);

/// Counts `version` up and sets `createdAt` and `updatedAt`.
void Stamp(Json& document);

} // namespace DevBackend
