#pragma once

#include "ui/survey/answers/TimeDataPoint.h"

#include <QDateTime>

/// The hours from a bed time to the next waking time: "8.50".
class SleepDurationDataPoint : public DataPoint {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimeDataPoint* bedTime MEMBER bedTime)
    Q_PROPERTY(TimeDataPoint* wakeupTime MEMBER wakeupTime)
public:
    QString Value() const override { return WithTwoDecimals(TotalHours()); }
    double TotalHours() const;

    /// Since midnight. A part that has not been chosen counts as 0.
    static std::chrono::minutes GetTimeSpan(const TimeDataPoint& time);
    /// That time today, on a clock without daylight saving.
    static QDateTime GetDateTime(const TimeDataPoint& time);

private:
    TimeDataPoint* bedTime = nullptr;
    TimeDataPoint* wakeupTime = nullptr;
};
