#pragma once

#include <QString>

/// The names of the marker stream and of the data files in the "user" folder.
/// The path operations create no file, and fail for an id that would leave the folder.
namespace LSLHelper {

/// The device id: the machine name's letters and digits in lower case, fixed at first use for the run.
QString StreamName();
void InitializeStreamName();
QString StreamNameForMarker();

/// The run stamp, "yyyyMMddHHmmss": taken at first use, and renewed by each upload.
QString& syncAt();
/// Forgets the device id and the run stamp.
void BeginRun();

/// How the names of a participant's files start.
QString PrefixFor(const QString& pid);
/// The raw marker log.
QString FilePathFor(const QString& pid, int session, const QString& task);
/// The trial summary.
QString PerformanceFilePathFor(const QString& pid, int session, const QString& task);
/// The first numbered trial summary that does not exist yet.
QString UniquePerformaceFilePathFor(const QString& pid, int session, const QString& task);
QString FilePathWithPrefix(const QString& prefix);

} // namespace LSLHelper
