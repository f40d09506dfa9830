/*
 * Declares one form for both portal scenes, which tells them apart by the name of its object and
 * shows the tasks of one group as tiles.
 */
#pragma once

#include "core/progress/Evaluator.h"
#include "platform/controls/Controls.h"
#include "ui/forms/QVForm.h"

#include <QQmlComponent>

class GameIcon;

/// The participant's home: one tile for each task of the current group. On the object "AssessmentPortal" it
/// shows the assessments, on any other the trainings.
class TaskPortal : public QVForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tileTemplate MEMBER tileTemplate)
    Q_PROPERTY(QString tabTargetScene MEMBER tabTargetScene)

public:
    // Leaves the session's tracker in place, unlike the move to the training tab.
    void MoveToAssessmentTab() { FadeTo("AssessmentPortal"); }
    void MoveToTrainingTab();

protected:
    void OnCreate() override;
    void AfterChildrenStart() override;

private:
    using Group = ProgressTracking::GroupProgressTracker;
    using Task = std::shared_ptr<ProgressTracking::TaskProgressTracker>;

    // Compared exactly, so renaming the object in QML would turn the assessment portal into a
    // training portal.
    bool IsAssessmentPortal() const { return Item()->objectName() == "AssessmentPortal"; }
    bool IsDemo() const;

    void SetupIcons();
    void ShowGreeting();
    void ShowGroup(const Group& group);
    void MakeIcon(const Task& task, bool locked);
    void AnimateIcons();
    void OnAnimateEntryComplete(GameIcon* tile);
    static void SetInteractable(const Button& tab, const Button& currentTab, bool enabled);
    void DidTapTab() { FadeTo(tabTargetScene); }
    void FadeTo(const QString& name);

    QQmlComponent* tileTemplate = nullptr;
    QString tabTargetScene;
    QQuickItem* grid = nullptr;
    // Both are looked up in OnCreate, before SetupIcons uses them.
    Button tabAssessments, tabTrain;
    // Null until SetupIcons has worked the session out, and after a failed replay. ShowGreeting
    // and ShowGroup dereference it unchecked, so they must run after that.
    ProgressTracking::Evaluator::Tracker tracker;
};
