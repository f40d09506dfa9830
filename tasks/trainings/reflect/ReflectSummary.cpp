/*
 * Turns the markers of one answered question into one summary line. Fold moves one state further
 * with each marker, and the last one makes WriteRow fetch the answer from its file, write the line
 * and then delete the file. Failures of these steps gather in `failed` until TakeFailure hands
 * them out.
 */
#include "tasks/trainings/reflect/ReflectSummary.h"

#include "core/catalogue/ReflectConfig.h"
#include "core/sync/LocalData.h"
#include "core/util/CSV.h"
#include "core/util/LSLHelper.h"
#include "core/util/Persistence.h"

namespace Reporting::TrialSummary {

Reflect::Reflect(const TaskRun& run, int questionIndex)
    : TrialSummary(run, "Session,Question,Response,Total Response Time,Active Response Time,Timestamp"),
      response(ResponseFilePathFor(run, questionIndex)) {}

QString Reflect::ResponseFilePathFor(const TaskRun& run, int questionIndex) {
    return Persistence::FilePath(Persistence::USER_DIR,
                                 Format("{0}_{1}_{2}_{3}.txt", LSLHelper::PrefixFor(run.pid),
                                        run.sessionNumber, run.gameName.toLower(), questionIndex));
}

bool Reflect::TakeFailure() {
    failed |= TrialSummary::TakeFailure();
    // Reports a failure once and clears it, so the next call tells only of new ones.
    return std::exchange(failed, false);
}

void Reflect::Fold(const MarkerRow& marker) {
    const int code = marker.Code();
    switch (state) {
    case State::BEGIN:
        if (code != ReflectConfig::LSL::BLOCK_START)
            throw Error(Format("Reflect: Expected BLOCK_START. Got {0} instead.", code));
        row.Clear();
        break;
    // From here to END the place alone gives a code its meaning, so a session number that equals
    // some marker code is still read as a session.
    case State::SESSION: row.session = code; break;
    case State::QUESTION: row.question = code; break;
    case State::TOTAL_RESPONSE_TIME: row.responseTime = code; break;
    case State::ACTIVE_RESPONSE_TIME: row.activeResponseTime = code; break;
    case State::END:
        if (code != ReflectConfig::LSL::BLOCK_END)
            throw Error(Format("Reflect: Expected BLOCK_END. Got {0} instead.", code));
        row.timestamp = marker.LocalTime();
        return WriteRow();
    }
    state = State(int(state) + 1);
}

void Reflect::WriteRow() {
    // A true result from TryLocalData means that the load failed. A missing file is no failure:
    // the line is then written with an empty response.
    if (Persistence::Exists(response) &&
        TryLocalData([this] { row.response = CSV::LoadTextFromFile(response); }))
        failed = true;
    WriteSummaryLine(row.ToString());
    // Fetched now because the deletion below depends on it, and kept in `failed` so that the next
    // TakeFailure still reports it.
    failed |= TrialSummary::TakeFailure();
    // After a failure the file may be the only copy of the answer.
    if (!failed)
        TryLocalData([this] { Persistence::Delete(response); });
}

} // namespace Reporting::TrialSummary
