#pragma once

#include "core/api/APIDelegate.h"
#include "platform/base/Error.h"

/// Runs a step that reads or writes the device's files. Its failure is logged and becomes a value, so that
/// whoever waits for a completion still gets one.
Failure TryLocalData(auto&& step) {
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        Log::Warning("{0}", error.what());
        return QVException("LocalDataError");
    }
}
