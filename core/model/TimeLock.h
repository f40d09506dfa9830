#pragma once

#include "core/model/ValidationResult.h"
#include "platform/records/Record.h"

namespace Model {

/// The wait after a participant's last logout before a session may start.
struct TimeLock {
    static constexpr auto RecordName = "Model.TimeLock";
    void Fields(Records::FieldList& field) {
        field("hours", hours);
        field("minutes", minutes);
    }

    ValidationResult IsValid() const {
        if (hours < 0)
            return ValidationResult::Invalid("GeneralTimeLockHoursValueNotInRange");
        if (minutes < 0 || minutes > 59)
            return ValidationResult::Invalid("GeneralTimeLockMinutesValueNotInRange");
        return ValidationResult::Valid();
    }

    int hours = 0;
    int minutes = 0;
};

} // namespace Model
