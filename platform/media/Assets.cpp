/*
 * Finds resources by listing their folder, since the extension is not part of the path.
 */
#include "platform/media/Assets.h"

#include <QDir>

namespace {
const QString ROOT = ":/assets/";
}

QString Assets::FileName(const QString& path) {
    const QFileInfo wanted(ROOT + path);
    for (const QFileInfo& file : wanted.dir().entryInfoList(QDir::Files, QDir::Name)) {
        // With both bg7.jpg and bg7.png present, "bg7" gives the first by name, the .jpg. Only the
        // last suffix is dropped, so "a.b.png" is found as "a.b".
        if (file.completeBaseName() == wanted.fileName())
            return file.filePath();
    }
    return {};
}

QUrl Assets::Url(const QString& path) {
    const QString file = FileName(path);
    return file.isEmpty() ? QUrl() : QUrl("qrc" + file);
}

QStringList Assets::List(const QString& folder) {
    QStringList paths;
    for (const QFileInfo& file : QDir(ROOT + folder).entryInfoList(QDir::Files, QDir::Name))
        paths << folder + '/' + file.completeBaseName();
    return paths;
}
