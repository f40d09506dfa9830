#pragma once

#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

struct ReflectRow : RowBase {
    void Clear() override { *this = {}; }
    QString ToString() const override {
        return JoinRow(session, question, response, responseTime, activeResponseTime, timestamp);
    }

    int session = -1;
    int question = -1; ///< from 1
    QString response;  ///< a CSV cell
    int activeResponseTime = -1;
};

/// Reads the six markers of a block by their places. The answer, which no marker can carry, comes by a file.
class Reflect : public TrialSummary {
public:
    Reflect(const TaskRun& run, int questionIndex);

    static QString ResponseFilePathFor(const TaskRun& run, int questionIndex);
    bool TakeFailure() override;

private:
    enum class State { BEGIN, SESSION, QUESTION, TOTAL_RESPONSE_TIME, ACTIVE_RESPONSE_TIME, END };

    void Fold(const MarkerRow& marker) override;
    void WriteRow();

    QString response; ///< the answer file
    ReflectRow row;
    State state = State::BEGIN;
    bool failed = false;
};

} // namespace Reporting::TrialSummary
