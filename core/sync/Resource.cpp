#include "core/sync/Resource.h"

#include "core/util/Persistence.h"
#include "platform/storage/Files.h"

#include <QDir>

void Resource::CreateDataDirectoriesIfNecessary() {
    Files::RequireWritableFolder(Persistence::DirPath({})); // private too, when an older version made it
    Files::RequireWritableFolder(Persistence::DirPath(Persistence::USER_DIR));
    Files::RequireWritableFolder(Persistence::DirPath(Persistence::SYSTEM_DIR));
}

void Resource::MoveFilesWithPatternToDir(const QString& pattern, const QString& dir) {
    const QDir root(Persistence::DirPath({}));
    for (const QString& name : root.entryList({pattern}, QDir::Files)) {
        if (name.startsWith('.') || name == "output_log.txt")
            continue;
        if (QFile file(root.filePath(name)); !file.rename(Persistence::FilePath(dir, name)))
            throw Error(file.fileName() + ": " + file.errorString());
    }
}
