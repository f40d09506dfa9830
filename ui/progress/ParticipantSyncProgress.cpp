/*
 * Registers the template `progress` as the waiting element at most once: a repeated true stops at
 * the exchanged flag, before another `ShowWith`.
 */
#include "ui/progress/ParticipantSyncProgress.h"

DoubleRadialProgressBar* ParticipantSyncProgress::ProgressBar() {
    return showsProgress ? GetComponent<DoubleRadialProgressBar>(ElementOf(ProgressState::WAITING)) : nullptr;
}

void ParticipantSyncProgress::SetShowProgress(bool show) {
    if (!show || std::exchange(showsProgress, true))
        return;
    ShowWith(ProgressState::WAITING, Handle(Item()).Get("progress").value<QQmlComponent*>(), Item());
}
