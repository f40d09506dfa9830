#pragma once

#include "platform/base/Format.h"

#include <exception>

/// The debug log. Lines take "{0}" placeholders.
namespace Log {

enum class Level {
    Info,
    Warning, ///< something went wrong and was handled
    Fault,   ///< a defect of the program; fails a test
};

void Write(Level level, const QString& line);

void Info(const QString& pattern, const auto&... arguments) {
    Write(Level::Info, Format(pattern, arguments...));
}

void Warning(const QString& pattern, const auto&... arguments) {
    Write(Level::Warning, Format(pattern, arguments...));
}

} // namespace Log

/// Runs `step`. An exception out of it is logged as a fault and ends the step, not the program.
void Guarded(auto&& step) noexcept {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, Format("Uncaught error: {0}", error.what()));
    }
}
