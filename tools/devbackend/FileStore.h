#pragma once

#include "tools/devbackend/Exchange.h"
#include "tools/devbackend/Secrets.h"

namespace DevBackend {

/// Participants' data files, a folder for each, reached through signed URLs.
class FileStore {
public:
    FileStore(const QString& folder, const Signer& signer, const QString& origin)
        : folder(folder), signer(signer), origin(origin) {}

    /// A URL that is good for this one method on this one file, for an hour.
    QString SignedUrl(const QString& method, const QString& pid, const QString& name) const;
    /// None when the request is not for storage.
    std::optional<Response> Serve(const Request& request) const;

    /// Sorted.
    QStringList Names(const QString& pid) const;
    /// Refuses an id or a name that could leave its folder.
    QString PathOf(const QString& pid, const QString& name) const;
    void RemoveAll(const QString& pid) const;

private:
    QString FolderOf(const QString& pid) const;

    QString folder;
    const Signer& signer;
    QString origin;
};

} // namespace DevBackend
