#include "core/model/AssessmentGroup.h"

namespace Model {

AssessmentGroup::AssessmentGroup(QString title, std::shared_ptr<TimeLock> timelock, bool enforceSequence,
                                 int scheduleOption)
    : title(std::move(title)), enforceSequence(enforceSequence), timelock(std::move(timelock)),
      scheduleOption(scheduleOption) {}

void AssessmentGroup::Fields(Records::FieldList& field) {
    field("title", title);
    field("enforceSequence", enforceSequence);
    field("timelock", timelock);
    field("scheduleOption", scheduleOption);
    field("scheduleAfterXTrainingSessions", scheduleAfterXTrainingSessions);
    field("assessments", assessments);
}

ValidationResult AssessmentGroup::IsValid(int maxTrainingSessions) const {
    if (title.isEmpty())
        return ValidationResult::Invalid("AssessmentGroupTitleBlank");
    if (assessments.isEmpty())
        return ValidationResult::Invalid("AssessmentGroupEmpty");
    const int x = scheduleAfterXTrainingSessions;
    if (scheduleOption == AfterXTrainingSessions && (x <= 0 || x > maxTrainingSessions))
        return ValidationResult::Invalid("ScheduleAfterXTrainingSessionsOutOfRange");
    return ValidationResult::Valid();
}

} // namespace Model
