#pragma once

#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/model/QVException.h"

#include <QStringList>
#include <optional>

/// What this device was last told of each participant's lock on the backend, one record each, kept across
/// runs. It is the only thing that decides whether the device may send a participant's data, let go of them
/// or let them play: their record being stored here says nothing of who holds them. Only a readable answer
/// changes it; no answer, or one that cannot be read, turns "held" into "may be free".
namespace Holds {

enum class State {
    HeldHere,      ///< the last lock answered here was this device's
    Releasing,     ///< a release is uploading them; still held here, but nobody may play
    BeingReleased, ///< the backend logout is on its way, or went without an answer that could be read
    MaybeFree,     ///< held here once, but a logout or lock may have let go: lock again before anything else
    Free,          ///< the backend let go of them for this device
    HeldElsewhere, ///< the backend refused a lock: another device holds them
};

struct Hold {
    State state = State::HeldHere;
    QString device;                ///< the other device, when it is known
    std::optional<int> blocksSent; ///< the blocks that a release's upload sent before its logout
    /// The backend's progress as of the last readable lock. Every send includes it.
    Model::BlockEndItems backend;
};

/// The record of the participant, letter case aside. One stored on this device without a record, as every
/// one stored before records were kept, is held here; one neither stored nor recorded is free.
Hold Of(const QString& pid);
/// The participants who have a record.
QStringList All();

/// Only held here may the device send their data or let go of them.
bool IsHeldHere(State state);
bool IsHeldHere(const QString& pid);
/// Why they may not play here, as the login shows it; nothing when they may. `SyncManager::WhyNotHere` adds
/// what only the synchroniser knows: whether a release of theirs is running.
std::optional<QVException> WhyNotHere(const QString& pid);

// The answers, each in one place.
/// A readable lock: this device holds them, and the backend had `backend`.
void Locked(const QString& pid, const Model::BlockEndItems& backend);
/// A lock that the backend refused because another device holds them.
void LockedElsewhere(const QString& pid, const QString& device = {});
/// A release's upload begins; a release that ends short of its logout puts them back with `Locked`.
void BeginRelease(const QString& pid);
/// Written before the logout goes.
void BeginLetGo(const QString& pid, std::optional<int> blocksSent = std::nullopt);
/// The logout was answered: the backend let go.
void LetGo(const QString& pid);
/// The backend refused the logout, so it holds them still.
void LetGoRefused(const QString& pid);
/// A lock or logout that got no answer that could be read: held, or being let go, becomes "may be free".
void Unanswered(const QString& pid);

/// Kept until `TakeUntold`, across runs.
void Tell(const QString& pid, const QVException& message);
/// Oldest first; taken, they are gone.
QList<QVException> TakeUntold();

/// Drops the record of one who is no longer stored here, whatever it said.
void Forget(const QString& pid);

} // namespace Holds
