/*
 * Hands a finished line to Qt's categorized logging at the matching severity; noquote() keeps
 * quotation marks and escapes out of it.
 */
#include "platform/base/Log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(category, "tolvane")
}

void Log::Write(Level level, const QString& line) {
    switch (level) {
    case Level::Info: qCInfo(category).noquote() << line; break;
    case Level::Warning: qCWarning(category).noquote() << line; break;
    case Level::Fault: qCCritical(category).noquote() << line; break;
    }
}
