#pragma once

#include "core/model/Observable.h"
#include "core/model/TimeLock.h"
#include "core/model/Training.h"

namespace Model {

/// The trainings of one session. A copy shares the time lock and the trainings, in a list of its own.
struct TrainingGroup : Observable<TrainingGroup> {
    static constexpr auto RecordName = "Model.TrainingGroup";
    void Fields(Records::FieldList& field);

    TrainingGroup() = default;
    TrainingGroup(std::shared_ptr<TimeLock> timelock, bool enforceSequence);

    ValidationResult IsValid() const;

    QList<std::shared_ptr<Training>> trainings;
    bool enforceSequence = true;
    std::shared_ptr<TimeLock> timelock = std::make_shared<TimeLock>();
};

} // namespace Model
