/*
 * Recreates summary files from raw marker logs alone. The "user" folder is removed first, then
 * each title's name pattern is tried on the given files, and the rows of a matching log are
 * replayed in order through a new writer for that title. The logs are held in memory, so removing
 * the folder does not lose them. What the folder holds at the end is read back as the result.
 */
#include "tests/support/SummaryRebuild.h"

#include "core/catalogue/TaskRegistry.h"
#include "core/util/LSLHelper.h"
#include "tasks/assessments/faceoff/FaceOffSummary.h"
#include "tasks/assessments/go/GoSummary.h"
#include "tasks/assessments/loststar/LostStarSummary.h"
#include "tasks/assessments/luckydoor/LuckyDoorSummary.h"
#include "tasks/assessments/middlefish/MiddleFishSummary.h"
#include "tasks/trainings/breathe/BreatheSummary.h"
#include "tasks/trainings/breathedeep/BreatheDeepSummary.h"
#include "tasks/trainings/gratitude/GratitudeSummary.h"
#include "tasks/trainings/relax/RelaxSummary.h"
#include "tasks/trainings/twotap/TwoTapSummary.h"

#include <QDir>
#include <QRegularExpression>

namespace {

namespace Summary = Reporting::TrialSummary;
using MakeWriter = std::unique_ptr<Summary::TrialSummary> (*)(const Summary::TaskRun&);

// The integers follow the run in the constructor call: Make<BreatheFiles, 2> builds
// BreatheFiles(run, 2). Each instance is a plain function, so all fit the one pointer type of the
// table.
template <typename Writer, int... arguments>
std::unique_ptr<Summary::TrialSummary> Make(const Summary::TaskRun& run) {
    return std::make_unique<Writer>(run, arguments...);
}

// Keyed by task title. Logs of a title that is not listed here are passed over without an error.
const QMap<QString, MakeWriter> WRITERS{
    {"Breathe", Make<Summary::BreatheFiles, 1>},
    {"Breathe II", Make<Summary::BreatheFiles, 2>},
    {"Breathe Deep", Make<Summary::BreatheDeep>},
    {"Face Off", Make<Summary::FaceOff>},
    {"Face Off II", Make<Summary::FaceOff>},
    {"Go Green", Make<Summary::GoGreen>},
    {"Go Wait", Make<Summary::GoWait>},
    {"Go Wait II", Make<Summary::GoWait>},
    {"Gratitude", Make<Summary::Gratitude>},
    {"Lion Cage", Make<Summary::TrialSummary>},
    {"Lost Star", Make<Summary::LostStar>},
    {"Lost Star II", Make<Summary::LostStar>},
    {"Lucky Door", Make<Summary::LuckyDoor>},
    {"Lucky Door II", Make<Summary::LuckyDoor>},
    {"Middle Fish", Make<Summary::MiddleFish>},
    {"Middle Fish II", Make<Summary::MiddleFish>},
    {"Relax", Make<Summary::Relax>},
    {"Rest", Make<Summary::TrialSummary>},
    {"Two Tap", Make<Summary::TwoTap>},
    {"Two Tap Plus", Make<Summary::TwoTap>},
};

void Replay(const QString& log, Summary::TrialSummary& writer) {
    for (const QString& line : log.split('\n', Qt::SkipEmptyParts).mid(1)) {
        // The split yields at least one cell, so cells[0] exists; value() gives an empty string
        // for a missing later cell, which converts to 0 or to an invalid time.
        const QStringList cells = line.split(", ");
        // The fourth cell is a time of day without a date, so a fixed day completes it.
        const QDateTime localTime(QDate(2000, 1, 1), QTime::fromString(cells.value(3), Qt::ISODate));
        writer.Process({cells[0].toInt(), cells.value(1).toInt(), cells.value(2).toDouble(), localTime});
    }
}

} // namespace

DataFiles RebuildFromMarkerLogs(const Sandbox& sandbox, const QString& pid, const DataFiles& files) {
    QDir(sandbox.device.DataFolder() + "/user").removeRecursively();
    for (const auto [title, makeWriter] : WRITERS.asKeyValueRange()) {
        const QString game = TaskRegistry::GameName(title);
        // For a game named GoWait, "x_3_gowait_120.csv" captures 3 and 120.
        // "x_3_gowait_120_trial_summary.csv" does not match, because ".csv" must follow the digits
        // directly.
        const QRegularExpression logName(R"(_(\d+)_)" + game.toLower() + R"(_(\d+)\.csv$)");
        for (const auto [name, log] : files.asKeyValueRange()) {
            if (const auto match = logName.match(name); match.hasMatch()) {
                // Set before the writer is made, so its constructor already runs with this log's
                // value. The value of the last match stays in place after the return.
                LSLHelper::syncAt() = match.captured(2);
                const int session = match.captured(1).toInt();
                // The writer is a temporary that lives until Replay returns, so it is destroyed
                // before the next log starts.
                Replay(log, *makeWriter({pid, session, game, TaskRegistry::BlocksForScene(title)}));
            }
        }
    }
    DataFiles rebuilt;
    for (const QString& name : sandbox.List("user"))
        rebuilt[name] = sandbox.Read("user/" + name);
    return rebuilt;
}
