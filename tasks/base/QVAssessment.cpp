/*
 * Closes an assessment block: the timer stops, the exit marker goes out, and a record of the block
 * is saved with the current assessment group, if there is one.
 */
#include "tasks/base/QVAssessment.h"

#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/progress/SessionProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "tasks/markers/MarkerStream.h"

void QVAssessment::EndBlock() {
    gameTimer.StopTimer();
    marker->Write(LslCodeExit());
    auto record = NewBlockEndRecord(blockIndex);
    if (const auto group = session->participantSession->sessionTracker->CurrentAssessmentGroupTracker())
        record.assessmentGroup = group->title;
    SaveBlockEndRecord(record);
}
