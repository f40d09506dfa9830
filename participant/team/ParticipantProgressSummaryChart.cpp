/*
 * Shows the participant's own completion as an animated bar, with an optional session count, and
 * draws both again whenever the team statistics change.
 */
#include "participant/team/ParticipantProgressSummaryChart.h"

#include "core/base/ComponentExtensions.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"

void ParticipantProgressSummaryChart::OnStart() {
    pid = SessionService<LocalParticipantSession>()->CurrentParticipant()->pid;
    // For the demo participant the item is hidden before anything is connected, so no later change
    // draws it.
    if (TaskConfig::IsDemoParticipant(pid))
        return SetActive(Item(), false);

    progressBar->animateProgress = true;
    // Starting from zero with animation on lets the first result rise into place.
    progressBar->SetProgress(0);
    if (breakupChartDialog)
        Button(Item()).OnClick({this, &ParticipantProgressSummaryChart::ShowBreakupChartDialog});

    const auto render = [this] { RenderProgressBar(GetCurrentParticipantProgressStats()); };
    connect(stats, &TeamProgressRecordStats::OnChange, this, render);
    // The statistics may have been computed before this connection was made, so the present state
    // is drawn without waiting for a change.
    render();
}

void ParticipantProgressSummaryChart::RenderProgressBar(const Stats& progress) {
    // The same target again would cut short a rise that is under way.
    if (progressBar->Progress() != progress.completionPercent())
        progressBar->SetProgress(progress.completionPercent());
    if (sessionXofN)
        ComponentExtensions::SetLocalizedText(
            sessionXofN, "SessionXofN",
            {TeamProgressRecordStats::SessionsText(progress.sessionsComplete), ToText(progress.maxSessions)});
}
