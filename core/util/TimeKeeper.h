#pragma once

#include <QDateTime>

/// Time stamps, always Gregorian with ASCII digits, whatever the device's language.
namespace TimeKeeper {

/// The local time as "yyyy-MM-ddTHH:mm:ssZ". The "Z" is only a letter here; stored records rely on it.
QString Now();
QString UTCNow();
qint64 SecondsSinceEpoch();

/// The local time as "yyyyMMddHHmmss", for file names.
QString FileStamp();
/// Reads a stamp of `Now` or `UTCNow` as UTC; invalid when the text is none.
QDateTime Parse(const QString& stamp);

} // namespace TimeKeeper
