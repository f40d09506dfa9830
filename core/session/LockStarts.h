#pragma once

#include <QString>

/// Where each time lock began whose logout was stamped by a clock that ran ahead: kept apart from the
/// participant's records, which a login that the lock refuses does not keep, until the lock has ended or the
/// backend has the corrected stamp. Enciphered as the remembered login is, under no key that names anyone;
/// one per participant.
namespace LockStarts {

/// The moment that the lock of the logout stamped `stamp` began; empty when none is kept for it.
QString BegunAt(const QString& pid, const QString& stamp);
/// Replaces what was kept for the participant.
void Keep(const QString& pid, const QString& stamp, const QString& begun);
void Forget(const QString& pid);
/// Forgets it when the backend was sent the stamp that the lock began with.
void ForgetOnceSent(const QString& pid, const QString& sentStamp);

} // namespace LockStarts
