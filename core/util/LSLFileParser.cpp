/*
 * Reads a marker log into records, taking the cells by position.
 */
#include "core/util/LSLFileParser.h"

#include "platform/base/Format.h"
#include "platform/storage/Files.h"

QString LSLRec::ToString() const {
    return Format("code: {0}, duration: {1}, time: {2}, timestamp: {3}", code, duration, timestamp,
                  localtime);
}

QList<LSLRec> LSLFileParser::Parse(const QString& path) {
    QList<LSLRec> records;
    for (const QString& line : Files::ReadText(path).split('\n')) {
        // Trimming also removes the carriage return of a Windows line end, which would otherwise
        // stay in the last cell. Cells after the fourth are ignored.
        if (const QStringList cells = line.trimmed().split(','); cells.size() >= 4)
            records.append({cells[0].toInt(), cells[1].toInt(), cells[2].toDouble(), cells[3]});
    }
    return records;
}
