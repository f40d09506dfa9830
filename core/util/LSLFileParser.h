#pragma once

#include <QList>
#include <QString>

/// One line of a raw marker log.
struct LSLRec {
    QString ToString() const;

    int code = 0;
    int duration = 0; ///< since the previous marker
    double timestamp = 0;
    QString localtime;
};

namespace LSLFileParser {

/// Skips lines of fewer than four cells. A cell that should be a number and is none reads as 0.
QList<LSLRec> Parse(const QString& path);

} // namespace LSLFileParser
