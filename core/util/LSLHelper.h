#pragma once

#include <QDateTime>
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
/// Whether the file is the participant's: its name is the prefix, then "_" or ".". One participant's
/// prefix can be the start of another's.
bool IsFileOf(const QString& pid, const QString& fileName);

/// The EEG recorder's file, the prefix and ".xdf", which it writes anew for each recording.
QString RecordingFileName(const QString& pid);
/// The name under which the upload sends a data file: its own without blanks. A recording goes as the prefix
/// and the local time it was last written, "{prefix}_{yyyyMMddHHmmss}.xdf", so that none replaces another.
QString SentNameOf(const QString& pid, const QString& fileName, const QDateTime& lastWritten);

/// Most file systems take names of up to 255 bytes.
inline constexpr int MAX_FILE_NAME_BYTES = 255;
/// What the longest name built from a participant id adds to their prefix: a numbered trial summary of the
/// longest task name, with four digits of session and three of number, written through its unfinished twin.
inline constexpr int LONGEST_NAME_BESIDE_PREFIX =
    sizeof("._9999_middle fish ii_20250305090000_999_trial_summary.csv.part") - 1;
/// The longest participant id, in bytes of UTF-8, whose every file name fits: 192. The prefix is no longer
/// than the id, and the names of the "system" folder add less.
inline constexpr int MAX_PARTICIPANT_ID_BYTES = MAX_FILE_NAME_BYTES - LONGEST_NAME_BESIDE_PREFIX;
/// Logins are numbered per site; this many digits are kept free for the number.
inline constexpr int LOGIN_NUMBER_DIGITS = 6;
/// Whether every file of a participant with this id can be named on this device.
bool FitsFileNames(const QString& pid);
/// The longest site name, in bytes, whose logins in the study fit: "{site}{number}@{sid}".
int LongestSiteName(const QString& sid);
/// The longest study id that leaves room for the shortest site name, of three letters: 182 bytes.
inline constexpr int LONGEST_STUDY_ID = MAX_PARTICIPANT_ID_BYTES - LOGIN_NUMBER_DIGITS - 1 - 3;
/// The raw marker log.
QString FilePathFor(const QString& pid, int session, const QString& task);
/// The trial summary.
QString PerformanceFilePathFor(const QString& pid, int session, const QString& task);
/// The first numbered trial summary that does not exist yet.
QString UniquePerformaceFilePathFor(const QString& pid, int session, const QString& task);
QString FilePathWithPrefix(const QString& prefix);

} // namespace LSLHelper
