#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

namespace ResearcherUI {

/// The totals of legacy runs of sessions, in its children "Sessions" and "Minutes". No scene uses it.
class SessionDurationSummary : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetTotals(int sessions, double minutes) {
        Label(Child("Sessions")).SetText(ToText(sessions));
        Label(Child("Minutes")).SetText(QString::number(minutes, 'f', 1));
    }

protected:
    void OnStart() override { SetTotals(0, 0); }
};

} // namespace ResearcherUI
