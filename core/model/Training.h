#pragma once

#include "core/model/StringSet.h"
#include "core/model/ValidationResult.h"

namespace Model {

/// How old studies gave the length of a run of sessions.
struct SessionDurationItem {
    static constexpr auto RecordName = "Model.SessionDurationItem";
    void Fields(Records::FieldList& field);

    ValidationResult isValid() const;

    int sessions = 0;
    float minutes = 0;
};

using SessionDurationList = QList<SessionDurationItem>;

struct Training {
    static constexpr auto RecordName = "Model.Training";
    void Fields(Records::FieldList& field);

    Training() = default;
    explicit Training(QString title, float sessionMinutes = 0);

    bool Equals(const Training& other) const;
    /// It has its minutes, or needs none. Fails for a title that is no training of the catalogue.
    bool IsPlayable() const;
    ValidationResult IsValid() const;

    QString title;
    float sessionMinutes = 0;
    SessionDurationList sessionDurations; ///< legacy
    StringSet notifications;              ///< legacy
};

} // namespace Model
