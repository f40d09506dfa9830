/*
 * Stores and checks a training and the older per-run durations. Whether a training needs minutes
 * is not stored with it: IsPlayable asks the catalogue by title, and IsValid builds on that
 * answer.
 */
#include "core/model/Training.h"

#include "core/catalogue/ConfigUtils.h"

namespace Model {

void SessionDurationItem::Fields(Records::FieldList& field) {
    field("sessions", sessions);
    field("minutes", minutes);
}

ValidationResult SessionDurationItem::isValid() const {
    // Sessions are tested first, so an item with 0 sessions and 0 minutes reports "SessionsZero".
    if (sessions <= 0)
        return ValidationResult::Invalid("SessionsZero");
    if (minutes <= 0)
        return ValidationResult::Invalid("MinutesZero");
    return ValidationResult::Valid();
}

Training::Training(QString title, float sessionMinutes)
    : title(std::move(title)), sessionMinutes(sessionMinutes) {}

void Training::Fields(Records::FieldList& field) {
    field("title", title);
    field("sessionMinutes", sessionMinutes);
    field("sessionDurations", sessionDurations);
    field("notifications", notifications);
}

// The legacy durations and notifications do not count, and the minutes must match exactly.
bool Training::Equals(const Training& other) const {
    return title == other.title && sessionMinutes == other.sessionMinutes;
}

bool Training::IsPlayable() const {
    // The catalogue is asked first, so an unknown title fails even when minutes are set.
    return !ConfigUtils::GetInstanceForTraining(title).HasTimeParameter() || sessionMinutes > 0;
}

ValidationResult Training::IsValid() const {
    // Must come before IsPlayable, which would look up the blank title in the catalogue.
    if (title.isEmpty())
        return ValidationResult::Invalid("TrainingTitleBlank");
    if (!IsPlayable())
        return ValidationResult::Invalid(Format("Invalid Session Minutes value for {0}", title));
    return ValidationResult::Valid();
}

} // namespace Model
