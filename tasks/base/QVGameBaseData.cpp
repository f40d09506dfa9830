// The files and records that QVGameBase keeps for its task.
#include "core/model/Participant.h"
#include "core/progress/SessionProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "core/sync/SyncManager.h"
#include "core/util/TimeKeeper.h"
#include "platform/base/Error.h"
#include "tasks/base/QVGameBase.h"
#include "tasks/markers/MarkerInlet.h"
#include "ui/dialogs/Dialog.h"

using namespace ProgressTracking;

Reporting::TrialSummary::TaskRun QVGameBase::Run() const {
    const LocalParticipantSession& player = *session->participantSession;
    if (!player.CurrentParticipant() || !player.sessionTracker)
        throw Error("A task was opened without a participant's session.");
    return {player.CurrentParticipant()->pid, player.sessionTracker->sessionNumber, GameName(), blocks};
}

TaskProgressTracker& QVGameBase::TaskTracker() const {
    if (!session->participantSession->taskTracker)
        throw Error("A task was opened without its tile.");
    return *session->participantSession->taskTracker;
}

QVGameBase::Writer* QVGameBase::Subscribe(std::unique_ptr<Writer> writer) {
    Writer* added = writers.emplace_back(std::move(writer)).get();
    const Callback<const MarkerRow&> process(this, [added](const MarkerRow& row) { added->Process(row); });
    connect(inlet, &MarkerInlet::OnData, this, process);
    return added;
}

Model::ParticipantProgressBlockEndItem QVGameBase::NewBlockEndRecord(int block) const {
    return {Run().pid, "", GameName(), block, /*level*/ -1, /*good rounds*/ -1, TimeKeeper::Now()};
}

void QVGameBase::SaveBlockEndRecord(const Model::ParticipantProgressBlockEndItem& record) {
    // The demo session also stands in for a study file that is missing; no replay would accept its records.
    const auto* tracker = session->participantSession->sessionTracker.get();
    if (!dynamic_cast<const SessionProgressTrackerDemoAdapter*>(tracker)) {
        try {
            // A record written after a missing one would leave a log that can never be replayed.
            for (unsavedRecords << record; !unsavedRecords.isEmpty(); unsavedRecords.removeFirst())
                sync->SerializeParticipantProgressBlockEndItem(record.pid, unsavedRecords.first());
        } catch (const std::exception& error) {
            Log::Warning("The finished block could not be recorded: {0}", error.what());
            dataWasLost = true;
        }
    }
    ReportLostData();
}

void QVGameBase::ReportLostData() {
    for (const auto& writer : writers)
        dataWasLost |= writer->TakeFailure();
    if (std::exchange(dataWasLost, false))
        GetComponent<Dialog>(lostDataDialog)->Show();
}
