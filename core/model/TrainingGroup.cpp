/*
 * Holds the trainings of a session with their order rule and time lock, and checks the trainings
 * one by one.
 */
#include "core/model/TrainingGroup.h"

namespace Model {

TrainingGroup::TrainingGroup(std::shared_ptr<TimeLock> timelock, bool enforceSequence)
    : enforceSequence(enforceSequence), timelock(std::move(timelock)) {}

void TrainingGroup::Fields(Records::FieldList& field) {
    field("trainings", trainings);
    field("enforceSequence", enforceSequence);
    field("timelock", timelock);
}

ValidationResult TrainingGroup::IsValid() const {
    // Stops at the first training that fails and passes on its result unchanged. A group without
    // trainings is valid.
    for (const auto& training : trainings) {
        if (auto result = training->IsValid(); !result.isValid)
            return result;
    }
    return ValidationResult::Valid();
}

} // namespace Model
