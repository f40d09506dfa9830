#pragma once

#include <QString>

/// A file of the "user" folder that is only ever appended to. A file that exists is continued.
class DataFile {
public:
    /// Writes `header` as the first line unless the file has one.
    DataFile(QString path, QString header);

    /// Never throws. A line that cannot be written whole is left out, logged and remembered.
    void AppendLine(const QString& line) { Append(line + '\n'); }
    void WriteHeaderIfNeeded() { Append({}); }
    bool HasHeader() const;
    /// Whether a line was lost since the last call.
    bool TakeFailure() { return std::exchange(failed, false); }
    const QString& Path() const { return path; }

private:
    void Append(QString text);

    QString path;
    QString header;
    bool failed = false;
};
