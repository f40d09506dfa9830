/*
 * Collects one line per answer, its name and then its value, and hands them over in a single
 * write.
 */
#include "ui/survey/answers/SurveyDataPoints.h"

#include "core/util/CSV.h"
#include "core/util/LSLHelper.h"

void SurveyDataPoints::WriteToCSV(const QString& pid, int session, const QString& gameName) const {
    QString lines;
    // A suppressed answer keeps its line with an empty value, so the rows are the same whichever
    // branch was taken.
    for (const DataPoint* answer : dataPoints)
        lines += Format("{0},{1}", answer->Name(), CSV::QuoteIfRequired(answer->supressableValue())) +
                 CSV::NewLine();
    CSV::Write(LSLHelper::UniquePerformaceFilePathFor(pid, session, gameName), lines);
}
