/*
 * Pairs the question's marker with the answer's and writes a line with the time between them. The
 * onset is kept from one Fold call to the next, so the question has to come first.
 */
#pragma once

#include "core/catalogue/GratitudeConfig.h"
#include "core/util/MathUtils.h"
#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

struct MindLogRow : RowBase {
    void Clear() override {
        RowBase::Clear();
        scale = -1;
    }
    QString ToString() const override { return JoinRow(scale, responseTime, timestamp); }

    int scale = -1; ///< the answer's marker, not its bare value
};

/// One line for each answer.
class Gratitude : public TrialSummary {
public:
    explicit Gratitude(const TaskRun& run) : TrialSummary(run, "Scale,Response Time,Timestamp") {}

private:
    void Fold(const MarkerRow& marker) override {
        using LSL = GratitudeConfig::LSL;
        if (marker.Code() == LSL::QUESTION_START) {
            row.Clear();
            stimOnset = marker.Timestamp();
        } else if (marker.Code() > LSL::QUESTION_START && marker.Code() < LSL::BLOCK_START) {
            // Codes strictly between QUESTION_START and BLOCK_START are taken as answers, so the
            // button values have to fit in that gap. An answer of 3 is stored as QUESTION_START +
            // 3.
            row.scale = marker.Code();
            row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
            row.timestamp = marker.LocalTime();
            WriteSummaryLine(row.ToString());
        }
    }

    MindLogRow row;
    double stimOnset = 0;
};

} // namespace Reporting::TrialSummary
