#pragma once

#include "ui/progress/DoubleRadialProgressBar.h"
#include "ui/progress/MicroOpProgressSpinner.h"

/// A spinner that can wait with a double ring, built from the template `progress` of its button.
class ParticipantSyncProgress : public MicroOpProgressSpinner {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The ring, built now if it was not yet; none until `SetShowProgress(true)`.
    DoubleRadialProgressBar* ProgressBar();
    /// True makes the ring the waiting element from now on; false does nothing.
    void SetShowProgress(bool show);

private:
    bool showsProgress = false;
};
