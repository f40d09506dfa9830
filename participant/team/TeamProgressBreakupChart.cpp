/*
 * Turns the team's statistics into the slices of a chart and a line of summed sessions. New
 * statistics, new display names and activation all lead to the same drawing method, which does
 * nothing unless the chart is active and the team has at least two members.
 */
#include "participant/team/TeamProgressBreakupChart.h"

#include "core/base/ComponentExtensions.h"

#include <numeric>

namespace {

using Stats = ProgressTracking::ParticipantProgressStats;

double Sum(const QList<Stats>& members, auto figure) {
    return std::transform_reduce(members.begin(), members.end(), 0.0, std::plus(), std::mem_fn(figure));
}

} // namespace

void TeamProgressBreakupChart::OnCreate() {
    SetActive(container, false);
    connect(displaynamesResource, &DisplaynamesResource::OnDataReady, this,
            &TeamProgressBreakupChart::RenderChartIfActive);
    connect(progressRecordStats, &TeamProgressRecordStats::OnChange, this, [this] {
        // The container is switched first, because drawing is skipped while the chart is inactive
        // in the scene.
        SetActive(container, IsUserInATeam());
        RenderChartIfActive();
    });
}

TeamProgressBreakupChart::ChartStats TeamProgressBreakupChart::GetChartStats() const {
    const int count = Members().Count();
    // The check avoids dividing by zero when there are no members.
    return {HasProgressStats() ? Sum(Members().Values(), &Stats::completionPercent) / count : 0, count};
}

double TeamProgressBreakupChart::SumOfCompletedSessions() const {
    return Sum(Members().Values(), &Stats::sessionsComplete);
}

int TeamProgressBreakupChart::SumOfMaxSessions() const {
    return int(Sum(Members().Values(), &Stats::maxSessions));
}

void TeamProgressBreakupChart::RenderChartIfActive() {
    if (!IsActiveInScene(chart) || !IsUserInATeam())
        return;
    Handle(chart).Set("series", Series());
    ComponentExtensions::SetLocalizedText(
        sessionText, "SessionXofNTeam",
        {TeamProgressRecordStats::SessionsText(SumOfCompletedSessions()), ToText(SumOfMaxSessions())});
}

QVariantList TeamProgressBreakupChart::Series() const {
    const auto [average, count] = GetChartStats();
    QVariantList series;
    for (const QString& pid : Members().Keys()) {
        const double percent = Members().At(pid).completionPercent();
        // Dividing by the count makes the slices sum to the average: members at 40 and 80 percent
        // give 20 and 40, which leaves 40 pending.
        series << QVariantMap{{"name", NameOf(pid)}, {"value", percent / count}, {"percent", percent}};
    }
    if (!AllSessionsComplete())
        series << QVariantMap{{"name", "pending"}, {"value", 100 - average}, {"isRest", true}};
    return series;
}

QString TeamProgressBreakupChart::NameOf(const QString& pid) const {
    const auto& names = displaynamesResource->DisplayNames();
    const QString login = pid.section('@', 0, 0);
    // The part of the id before the first "@" stands in while no names are loaded, or when this
    // member has none.
    return names ? names->Value(pid, login) : login;
}
