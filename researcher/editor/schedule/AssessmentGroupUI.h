/*
 * Declares the row that edits one assessment group. Its data arrives through `SetGroup` before
 * building, and the control pointers are valid only afterwards.
 */
#pragma once

#include "core/model/Assessment.h"
#include "core/model/AssessmentGroup.h"
#include "platform/controls/Controls.h"
#include "researcher/editor/parts/Capsule.h"
#include "researcher/editor/parts/LazyRow.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

using AssessmentCapsule = Capsule<std::shared_ptr<Model::Assessment>>;

/// The editor of one assessment group.
class AssessmentGroupUI : public LazyRow {
    Q_OBJECT
    QML_ELEMENT
public:
    // Entries of the scheduling dropdown. Their order there, not their text, determines the stored
    // value.
    static constexpr auto FLEXIBLE = "Flexible";
    static constexpr auto BEFORE_ALL_TRAINING = "Before All Training";
    static constexpr auto AFTER_ALL_TRAINING = "After All Training";
    static constexpr auto AFTER_SPECIFIED_TRAINING_SESSIONS = "After Specified Training Sessions";
    static constexpr auto ADD_TRAINING_FOR_MORE_OPTIONS = "Add A Training For More Options";

    /// Once, before the row is built.
    void SetGroup(std::shared_ptr<Model::AssessmentGroup> value, int trainingSessions);
    // Needs `SetGroup` first, because it builds the row if necessary.
    void SetEditable(bool editable);
    void SelectTitle();

    // Only reports the tap; the row removes neither itself nor its group.
    Callback<> OnDelete;

private:
    void SetupComponents() override;
    void SetupScheduling();
    void UpdateSchedulingOptions();
    void DidChooseOption(int option);
    void DidTypeSessions(const QString& text);
    // Compares the stored session number with the limit, and shows or hides the field's error.
    void RenderScheduleAfterXSessionsIntegrity();
    Routine ActivateInputForSchedulingSessions();
    void DeActivateInputForSchedulingSessions();
    Routine AddAssessmentForOption(QString name);
    void AddAssessment(const std::shared_ptr<Model::Assessment>& assessment);

    // Shared with the schedule, so edits take effect there directly.
    std::shared_ptr<Model::AssessmentGroup> group;
    // The count at the time of `SetGroup`. It does not follow later changes; the owner makes new
    // rows instead.
    int maxTrainingSessions = 0;
    QVInputField *title = nullptr, *scheduleAfterXSessions = nullptr;
    QQuickItem* set = nullptr;
    Dropdown schedulingOption;
    Toggle enforceSequence;
    // The pending reveal of the session field, kept so it can be stopped.
    RoutineHandle sessionsActivation;
};

} // namespace ResearcherUI
