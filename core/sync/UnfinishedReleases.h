#pragma once

#include <QStringList>
#include <optional>

/// The participants whose release may have let go of them on the backend while they are still stored here:
/// a run that ends between the backend's logout and the deletion leaves them held for no device. Kept across
/// runs, so that the next start locks them to this device again, each with the number of finished blocks
/// that its upload sent.
namespace UnfinishedReleases {

QStringList All();
std::optional<int> BlocksSent(const QString& pid);
/// Written at once; a failed write is logged and holds for this run.
void Add(const QString& pid, int blocksSent);
/// Letter case aside. Nothing happens when there is no such record.
void Remove(const QString& pid);

} // namespace UnfinishedReleases
