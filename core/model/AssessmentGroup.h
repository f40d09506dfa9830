#pragma once

#include "core/model/Assessment.h"
#include "core/model/TimeLock.h"

namespace Model {

/// Assessments that are played together as one session.
struct AssessmentGroup {
    /// Where the group goes among the training sessions. `Flexible` is for schedules without trainings.
    enum SchedulingOptions : int {
        Flexible = 0,
        BeforeAllTraining = 1,
        AfterAllTraining = 2,
        AfterXTrainingSessions = 3
    };

    static constexpr auto RecordName = "Model.AssessmentGroup";
    void Fields(Records::FieldList& field);

    AssessmentGroup() = default;
    AssessmentGroup(QString title, std::shared_ptr<TimeLock> timelock, bool enforceSequence,
                    int scheduleOption);

    ValidationResult IsValid(int maxTrainingSessions) const;

    QString title;
    bool enforceSequence = true;
    std::shared_ptr<TimeLock> timelock = std::make_shared<TimeLock>();
    int scheduleOption = Flexible;
    int scheduleAfterXTrainingSessions = 0;
    QList<std::shared_ptr<Assessment>> assessments;
};

} // namespace Model
