/*
 * Puts both times on today's date and measures from one to the other, after moving the bed time to
 * yesterday if it is not the earlier.
 */
#include "ui/survey/answers/SleepDurationDataPoint.h"

#include "platform/base/Clock.h"

using ComponentExtensions::SelectedText;

double SleepDurationDataPoint::TotalHours() const {
    QDateTime bed = GetDateTime(*bedTime);
    const QDateTime wake = GetDateTime(*wakeupTime);
    // 10:30pm and 7:00am are 22.5 and 7 hours into the same day; a day back, the bed time lies 8.5
    // hours before waking. Equal times give 24 hours, not 0.
    if (bed >= wake)
        bed = bed.addDays(-1);
    return bed.secsTo(wake) / 3600.0;
}

std::chrono::minutes SleepDurationDataPoint::GetTimeSpan(const TimeDataPoint& time) {
    int hour = SelectedText(time.hours).toInt();
    // 12am is hour 0 and 12pm stays 12; the other pm hours gain 12.
    if (time.ampm->Value() == "am" && hour == 12)
        hour = 0;
    else if (time.ampm->Value() == "pm" && hour < 12)
        hour += 12;
    return std::chrono::minutes(60 * hour + SelectedText(time.minutes).toInt());
}

QDateTime SleepDurationDataPoint::GetDateTime(const TimeDataPoint& time) {
    return Clock::Get().Wall().date().startOfDay(Qt::UTC).addSecs(60 * GetTimeSpan(time).count());
}
