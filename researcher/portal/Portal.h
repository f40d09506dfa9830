/*
 * Declares the portal form, whose state is little more than its child items and a flag that keeps
 * loads from overlapping.
 */
#pragma once

#include "core/api/APIDelegate.h"
#include "platform/controls/Controls.h"
#include "ui/forms/QVForm.h"

namespace ResearcherUI {

/// The researcher's studies as tiles, and the way to a new one.
class Portal : public QVForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* studyIcon MEMBER studyIcon)
public:
    static constexpr auto FormName = "ResearcherPortal";

    // Can be called from QML at any time, as Refresh ignores it during a load.
    Q_INVOKABLE void DidTapRefresh() { Refresh(); }

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    void Refresh();
    void DidReadStudies(const Failure& error, const Json& answer);
    void AddStudy(const QString& sid, int position);
    Routine FadeInCreateStudyAfterSeconds(int seconds);

    // Set from QML; AddStudy makes each tile from it.
    QQmlComponent* studyIcon = nullptr;
    Button createStudy;
    QQuickItem *studies = nullptr, *spinner = nullptr;
    bool isLoading = false;
};

} // namespace ResearcherUI
