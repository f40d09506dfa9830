/*
 * Replays each member's records against the study's default schedule when the team's records
 * arrive, then tells its listeners.
 */
#include "participant/team/TeamProgressRecordStats.h"

#include "core/model/Study.h"
#include "participant/common/ParticipantUtils.h"

#include <cmath>

void TeamProgressRecordStats::OnCreate() {
    connect(datapump, &TeamProgressResource::OnDataReady, this, [this] {
        // An empty list keeps the earlier statistics, and Compute needs a first record. Listeners
        // are told either way.
        if (!datapump->ProgressRecords().isEmpty())
            Compute(datapump->ProgressRecords());
        emit OnChange(this);
    });
}

void TeamProgressRecordStats::Compute(const QList<Model::ParticipantProgressRecord>& progressRecords) {
    progressStats.Clear();
    // The first record's study serves for all of them. Without a study the statistics stay empty,
    // as they are cleared before this.
    const auto study = ParticipantUtils::StudyOf(progressRecords.first().pid);
    if (!study)
        return;
    for (const auto& record : progressRecords) {
        try {
            progressStats.Set(record.pid, ProgressTracking::Evaluator::GetParticipantProgressStats(
                                              record.pid, *study->DefaultSchedule(), record.items));
        } catch (const Error& error) {
            Log::Warning("{0} is left out of the team's progress: {1}", record.pid, error.what());
        }
    }
}

QString TeamProgressRecordStats::SessionsText(double sessions) {
    // For example, 2.346 becomes 234.6, then 235, and is shown as 2.35; 0.125 is shown as 0.12.
    return ToText(std::nearbyint(sessions * 100) / 100);
}
