#pragma once

#include "core/progress/Evaluator.h"
#include "core/sync/ResourceStore.h"

#include <chrono>

namespace Model {
struct Participant;
struct Study;
} // namespace Model

/// What the participant's screens ask of the records on this device.
namespace ParticipantUtils {

/// The stored study of that participant; null when it is missing or cannot be read.
std::shared_ptr<Model::Study> StudyOf(const QString& pid);
/// Null when the record is missing or cannot be read.
std::shared_ptr<Model::Participant> Stored(const QString& pid);
/// Rewrites the participant's file. One that a researcher put on the device keeps its mark.
/// The demo participant has no file: it is the same on every device.
void Store(const std::shared_ptr<Model::Participant>& participant);
/// Takes the participant's record, biography and progress off the device, but for the kinds in `spare`. The
/// study stays.
void DeleteRecords(const QString& pid, const QList<ResourceStore::Resource>& spare = {});

/// What is left of the wait before the next session, at most the lock's own length; negative once it is over.
/// A logout stamped later than now is brought back to now, and the stored record with it, and the moment is
/// kept (`LockStarts`), so that the lock ends within its length of the first look. Zero when the session
/// cannot be worked out, so that the participant still reaches the portal, which says why and can upload.
std::chrono::seconds ComputeAndStoreTimeLock(Model::Participant& participant);
/// A remainder under one minute does not lock.
inline bool IsLocked(std::chrono::seconds remaining) {
    return remaining >= std::chrono::minutes(1);
}

/// Where a participant goes after logging in.
QString NextSceneFor(const Model::Participant& participant);

/// The session being played, given the one last shown; the demo session when there is no study to follow.
/// Throws `Error` when the records do not fit the schedule, or the study lacks the participant's schedule.
ProgressTracking::Evaluator::Tracker SessionOf(const Model::Participant& participant,
                                               const ProgressTracking::Evaluator::Tracker& previous);

} // namespace ParticipantUtils
