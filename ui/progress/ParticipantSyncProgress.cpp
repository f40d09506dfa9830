#include "ui/progress/ParticipantSyncProgress.h"

#include "core/base/ExtensionMethods.h"

void ParticipantSyncProgress::OnCreate() {
    MicroOpProgressSpinner::OnCreate();
    ExtensionMethods::Hide(Child("Progress"));
}

void ParticipantSyncProgress::SetShowProgress(bool show) {
    QQuickItem*& waiting = ElementOf(ProgressState::WAITING);
    QQuickItem* ring = Child("Progress");
    if (!show || !waiting || waiting == ring)
        return;
    SetActive(std::exchange(waiting, ring), false);
    if (State() == ProgressState::WAITING)
        ExtensionMethods::FadeIn(ring);
}
