#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/AssessmentGroup.h"
#include "core/model/Schedule.h"
#include "ui/dialogs/Dialog.h"

namespace ResearcherUI {

class AssessmentGroupUI;
class RowList;

/// The schedule's assessment groups. What they offer depends on the number of training sessions, so they are
/// built anew when that changes.
class AssessmentsUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetSchedule(std::shared_ptr<Model::Schedule> value);
    void SetEditable(bool editable);

protected:
    void OnCreate() override;

private:
    void Render();
    AssessmentGroupUI* AddAssessmentSet(const std::shared_ptr<Model::AssessmentGroup>& group);
    void DidTapAdd();
    void TrainingGroups_CollectionChanged();
    void DidConfirmDeleteAssessmentSet();
    void DidCancelDeleteAssessmentSet();

    std::shared_ptr<Model::Schedule> schedule = std::make_shared<Model::Schedule>();
    RowList* rows = nullptr;
    Dialog* confirmSetDeletionDlg = nullptr;
    std::shared_ptr<Model::AssessmentGroup> assessmentSetForDeletion;
    QPointer<QQuickItem> assessmentSetUIForDeletion;
    QQuickItem* addAssessmentGroupSizingPanel = nullptr;
    RoutineHandle pendingRender;
};

} // namespace ResearcherUI
