/*
 * Joins the tabbed pages to the training that shows them: it validates the pages and reports
 * completion through a callback.
 */
#pragma once

#include "platform/controls/Controls.h"
#include "ui/survey/answers/SurveyDataPoints.h"
#include "ui/survey/validators/Validator.h"
#include "ui/tabs/TabGroup.h"

/// Checks every page when Done is tapped.
class MindLogPageStackValidator : public Validator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SurveyDataPoints* dataPoints MEMBER dataPoints)
    Q_PROPERTY(QQuickItem* done MEMBER done)
    Q_PROPERTY(TabGroup* tabGroup MEMBER tabGroup)
    Q_PROPERTY(QQuickItem* incompleteNotice MEMBER incompleteNotice)
public:
    /// Highlights the tab of every incomplete page.
    bool IsValid() override;
    void DoValidate();

    // Has to be set before Done can be tapped on a complete survey; MindLog does so in OnStart.
    Callback<> OnSurveyComplete;
    SurveyDataPoints* dataPoints = nullptr;
    // MindLog reaches this button to turn it on again after a failed write.
    Button done;

protected:
    void OnStart() override;

private:
    TabGroup* tabGroup = nullptr;
    QQuickItem* incompleteNotice = nullptr;
};
