/*
 * Appends whole lines to one file and puts the header in front when the file is empty; a failure
 * sets a flag for TakeFailure.
 */
#include "tasks/reports/DataFile.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

#include <QDir>

DataFile::DataFile(QString path, QString header) : path(std::move(path)), header(std::move(header)) {
    try {
        Files::MakeFolder(QFileInfo(this->path).path());
    } catch (const Error&) {
        // told by the first line that cannot be written
    }
    WriteHeaderIfNeeded();
}

bool DataFile::HasHeader() const {
    return QFileInfo(path).size() > 0;
}

void DataFile::Append(QString text) {
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Unbuffered, Files::PRIVATE_FILE)) {
        const qint64 sizeBefore = file.size();
        // The constructor appends an empty text: an empty file then gets the header alone, a
        // filled one nothing.
        if (sizeBefore == 0)
            text.prepend(header + '\n');
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) == bytes.size())
            return;
        // Half a line would spoil the next one too.
        QFile::resize(path, sizeBefore);
    }
    // Only the first failure is logged until TakeFailure clears the flag.
    if (!std::exchange(failed, true))
        Log::Warning("{0} could not be written: {1}", path, file.errorString());
}
