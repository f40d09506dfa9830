#pragma once

#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

/// The choice, its series and its value are the writer's own, since they come after the response.
using LuckyDoorRow = RowBase;

/// A choice writes its door, its series and its payoff as three markers; the line follows when the door
/// shows.
class LuckyDoor : public TrialSummary {
public:
    explicit LuckyDoor(const TaskRun& run);

private:
    enum class State { EXPECTS_RESPONSE, EXPECTS_SERIES, EXPECTS_VALUE, EXPECTS_CHOICE };

    void Fold(const MarkerRow& marker) override;
    void FoldBeforeResponse(const MarkerRow& marker);

    State state = State::EXPECTS_RESPONSE;
    LuckyDoorRow row;
    QString series;
    int value = 0;
    qint64 cumulative = 0;
    int blocks;
    int trial = 0;
    double stimOnset = 0;
};

} // namespace Reporting::TrialSummary
