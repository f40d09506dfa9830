#pragma once

#include "participant/team/TeamProgressRecordStats.h"
#include "ui/dialogs/Dialog.h"
#include "ui/progress/ProgressBar.h"

/// The participant's own way through the study, on a button that opens the team's.
class ParticipantProgressSummaryChart : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressBar* progressBar MEMBER progressBar)
    Q_PROPERTY(TeamProgressRecordStats* stats MEMBER stats)
    Q_PROPERTY(Dialog* breakupChartDialog MEMBER breakupChartDialog) // optional
    Q_PROPERTY(QQuickItem* sessionXofN MEMBER sessionXofN)           // optional

public:
    using Stats = ProgressTracking::ParticipantProgressStats;

    /// Zero of zero while the statistics lack the participant.
    Stats GetCurrentParticipantProgressStats() const { return stats->ProgressStats().Value(pid); }
    void RenderProgressBar(const Stats& progress);
    void ShowBreakupChartDialog() { breakupChartDialog->Show(); }

protected:
    void OnStart() override;

private:
    ProgressBar* progressBar = nullptr;
    TeamProgressRecordStats* stats = nullptr;
    Dialog* breakupChartDialog = nullptr;
    QQuickItem* sessionXofN = nullptr;
    QString pid;
};
