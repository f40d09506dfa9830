#pragma once

#include "core/sync/DisplaynamesResource.h"
#include "participant/team/TeamProgressRecordStats.h"

/// Each member's share of the team's progress and what is still to do, which add up to 100.
/// `DonutChart` draws it.
class TeamProgressBreakupChart : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* chart MEMBER chart)
    Q_PROPERTY(TeamProgressRecordStats* progressRecordStats MEMBER progressRecordStats)
    Q_PROPERTY(DisplaynamesResource* displaynamesResource MEMBER displaynamesResource)
    Q_PROPERTY(QQuickItem* sessionText MEMBER sessionText)
    Q_PROPERTY(QQuickItem* container MEMBER container) // active only for a team

public:
    struct ChartStats {
        double average; ///< of the members' completion, in percent
        int count;
    };

    bool HasProgressStats() const { return Members().Count() > 0; }
    bool IsUserInATeam() const { return Members().Count() > 1; }
    ChartStats GetChartStats() const;
    bool AllSessionsComplete() const { return qFuzzyCompare(GetChartStats().average, 100); }
    double SumOfCompletedSessions() const;
    int SumOfMaxSessions() const;
    void RenderChartIfActive();

protected:
    void OnCreate() override;
    void OnActivated() override { RenderChartIfActive(); }

private:
    const TeamProgressRecordStats::Members& Members() const { return progressRecordStats->ProgressStats(); }
    QString NameOf(const QString& pid) const;
    QVariantList Series() const;

    QQuickItem *chart = nullptr, *sessionText = nullptr, *container = nullptr;
    TeamProgressRecordStats* progressRecordStats = nullptr;
    DisplaynamesResource* displaynamesResource = nullptr;
};
