#pragma once

#include <QDateTime>
#include <QStringList>

/// One received marker: a line of the raw marker log.
class MarkerRow {
public:
    static inline const QStringList Headers{"code", "duration", "timestamp", "localtime"};

    MarkerRow(int code, int duration, double timestamp, QDateTime localTime)
        : code(code), duration(duration), timestamp(timestamp), localTime(std::move(localTime)) {}

    int Code() const { return code; }
    /// Milliseconds since the block's previous marker.
    int Duration() const { return duration; }
    /// Seconds. Only differences between stamps of one block are meaningful.
    double Timestamp() const { return timestamp; }
    /// "HH:mm:ss"
    QString LocalTime() const { return localTime.time().toString(Qt::ISODate); }
    QString ToString() const;

private:
    int code;
    int duration;
    double timestamp;
    QDateTime localTime;
};
