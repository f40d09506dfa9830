#pragma once

#include "platform/controls/Controls.h"
#include "ui/tabs/TabGroup.h"

/// One page of the questionnaire, on a scroll view that also carries an `InputStackValidator`.
class MindLogTabPage : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* next MEMBER next)
    Q_PROPERTY(TabGroup* tabGroup MEMBER tabGroup)
public:
    /// Marks what is incomplete.
    bool IsValid();
    /// Moves on when the page is complete.
    void DoValidate();
    /// Scrolls up to the first marked answer when that is out of view.
    void RevealFirstMark();

protected:
    void OnStart() override;

private:
    Button next;
    TabGroup* tabGroup = nullptr;
};
