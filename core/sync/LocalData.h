#pragma once

#include "core/api/APIDelegate.h"
#include "platform/base/Error.h"

/// A backend answer that lacks what the step needs. The device's data are not at fault.
class IncompleteAnswer : public Error {
public:
    explicit IncompleteAnswer(const QString& message) : Error(message) {}
};

/// A record that this device cannot keep, however often it is asked to. `key` tells the user why.
class Unstorable : public Error {
public:
    Unstorable(const QString& message, QString key, QStringList replacements = {})
        : Error(message), key(std::move(key)), replacements(std::move(replacements)) {}

    QString key;
    QStringList replacements;
};

/// Reads a backend answer: what cannot be read in it is the answer's fault.
auto ReadAnswer(auto&& read) {
    try {
        return read();
    } catch (const IncompleteAnswer&) {
        throw;
    } catch (const Error& error) {
        throw IncompleteAnswer(error.what());
    }
}

/// Runs a step that reads or writes the device's files. Its failure is logged and becomes a value, so that
/// whoever waits for a completion still gets one.
Failure TryLocalData(auto&& step) {
    try {
        step();
        return std::nullopt;
    } catch (const Unstorable& error) {
        Log::Warning("{0}", error.what());
        return QVException(error.key, error.replacements);
    } catch (const IncompleteAnswer& error) {
        Log::Warning("{0}", error.what());
        return QVException("IncompleteAnswer");
    } catch (const Error& error) {
        Log::Warning("{0}", error.what());
        return QVException("LocalDataError");
    }
}
