/*
 * Builds the file and stream names of a run from one shared record, made at first use. The task
 * paths join the participant's prefix, the session, the task and the run stamp, so files named
 * under one stamp can be matched. The functions that recognise or rename files use the same
 * PrefixFor, so a change there affects them all.
 */
#include "core/util/LSLHelper.h"

#include "core/util/Persistence.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"

#include <QLocale>
#include <QRegularExpression>

namespace LSLHelper {
namespace {

struct Run {
    QString syncAt = TimeKeeper::FileStamp();
    std::optional<QString> streamName;
};

std::optional<Run> run;

// Creating the record also takes the stamp, so whichever name is asked for first fixes the time.
Run& CurrentRun() {
    return run ? *run : run.emplace();
}

QString TaskFilePath(const QString& pid, int session, const QString& task, const QString& ending) {
    return Persistence::FilePath(Persistence::USER_DIR, Format("{0}_{1}_{2}_{3}{4}", PrefixFor(pid), session,
                                                               task.toLower(), syncAt(), ending));
}

} // namespace

QString StreamName() {
    InitializeStreamName();
    return *CurrentRun().streamName;
}

void InitializeStreamName() {
    static const QRegularExpression others("[^0-9a-zA-Z]+");
    // A machine called "Lab-PC 7" gives "labpc7".
    if (auto& name = CurrentRun().streamName; !name)
        name = Device::Get().MachineName().remove(others).toLower();
}

QString StreamNameForMarker() {
    return "Marker_" + StreamName();
}

// Returns a reference so that callers can renew the stamp. It must not be kept across BeginRun,
// which destroys the record.
QString& syncAt() {
    return CurrentRun().syncAt;
}

void BeginRun() {
    run.reset();
}

// "ab.1@study" becomes "ab1_study".
QString PrefixFor(const QString& pid) {
    return QString(pid).replace('@', '_').remove('.');
}

bool FitsFileNames(const QString& pid) {
    return pid.toUtf8().size() <= MAX_PARTICIPANT_ID_BYTES;
}

int LongestSiteName(const QString& sid) {
    // The 1 is for the "@". A study id of 10 bytes leaves 192 - 6 - 1 - 10 = 175.
    return MAX_PARTICIPANT_ID_BYTES - LOGIN_NUMBER_DIGITS - 1 - int(sid.toUtf8().size());
}

bool IsFileOf(const QString& pid, const QString& fileName) {
    const QString prefix = PrefixFor(pid);
    // Without the separator, the prefix "s1" would also claim the files of "s12".
    return fileName.startsWith(prefix + '_') || fileName.startsWith(prefix + '.');
}

QString RecordingFileName(const QString& pid) {
    return PrefixFor(pid) + ".xdf";
}

QString SentNameOf(const QString& pid, const QString& fileName, const QDateTime& lastWritten) {
    if (fileName == RecordingFileName(pid))
        return PrefixFor(pid) + '_' + QLocale::c().toString(lastWritten.toLocalTime(), u"yyyyMMddHHmmss") +
               ".xdf";
    return QString(fileName).remove(' ');
}

QString FilePathFor(const QString& pid, int session, const QString& task) {
    return TaskFilePath(pid, session, task, ".csv");
}

QString PerformanceFilePathFor(const QString& pid, int session, const QString& task) {
    return TaskFilePath(pid, session, task, "_trial_summary.csv");
}

// Only looks for a free name and reserves nothing, so two calls without a write between them give
// the same path. The stamp is part of the name, so a new stamp starts again at 0.
QString UniquePerformaceFilePathFor(const QString& pid, int session, const QString& task) {
    for (int number = 0;; ++number) {
        const QString path = TaskFilePath(pid, session, task, Format("_{0}_trial_summary.csv", number));
        if (!Persistence::Exists(path))
            return path;
    }
}

// Dots become underscores here, while PrefixFor drops them.
QString FilePathWithPrefix(const QString& prefix) {
    return Persistence::FilePath(Persistence::USER_DIR,
                                 Format("{0}_{1}.csv", QString(prefix).replace('.', '_'), syncAt()));
}

} // namespace LSLHelper
