#pragma once

#include <QString>

namespace API::TrafficLog {

/// When `DebugConfig::VerboseApiCalls` is on, logs a call without its passwords, tokens and signatures.
void Write(const QString& url, const QByteArray& request, const QByteArray& response);

} // namespace API::TrafficLog
