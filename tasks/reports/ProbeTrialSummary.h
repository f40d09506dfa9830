/*
 * Fills the stimulus and probe columns of a trial row, while the base class opens trials, times
 * responses and writes lines.
 */
#pragma once

#include "tasks/reports/TimedTrialSummary.h"

namespace Reporting::TrialSummary {

/// For trials with two stimuli, of which the second, the probe, is the one to answer.
class ProbeTrialSummary : public TimedTrialSummary {
protected:
    struct CodeRange {
        int first, last;
        bool Contains(int code) const { return code >= first && code <= last; }
    };

    ProbeTrialSummary(const TaskRun& run, const BlockCodes& codes, const QString& header, CodeRange stimuli,
                      CodeRange probes)
        : TimedTrialSummary(run, codes, header), stimuli(stimuli), probes(probes) {}

private:
    // Only a probe returns true, so Fold leaves the onset alone at the first stimulus and response
    // times count from the probe.
    bool NoteStimulus(int code) override {
        if (stimuli.Contains(code))
            row.stim = code;
        if (probes.Contains(code))
            row.probe = code;
        return probes.Contains(code);
    }

    QString Line() const override {
        // The header given to the constructor must name the columns in this order.
        return JoinRow(row.block, row.trial, row.stim, row.probe, row.accuracy, row.responseTime, row.window,
                       row.timestamp);
    }

    CodeRange stimuli, probes;
};

} // namespace Reporting::TrialSummary
