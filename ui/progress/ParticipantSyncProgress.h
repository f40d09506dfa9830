#pragma once

#include "ui/progress/DoubleRadialProgressBar.h"
#include "ui/progress/MicroOpProgressSpinner.h"

/// A spinner that can wait with the double ring of its child "Progress".
class ParticipantSyncProgress : public MicroOpProgressSpinner {
    Q_OBJECT
    QML_ELEMENT
public:
    DoubleRadialProgressBar* ProgressBar() const {
        return GetComponent<DoubleRadialProgressBar>(Child("Progress"));
    }
    /// True makes the ring the waiting element from now on; false does nothing.
    void SetShowProgress(bool show);

protected:
    void OnCreate() override;
};
