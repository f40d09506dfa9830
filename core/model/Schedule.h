#pragma once

#include "core/model/AssessmentGroup.h"
#include "core/model/NotificationItem.h"
#include "core/model/ObservableList.h"
#include "core/model/TrainingGroup.h"

namespace Model {

/// The plan of the sessions that a participant plays. Copy it with `Utils::DeepClone`.
struct Schedule {
    static constexpr auto RecordName = "Model.Schedule";
    void Fields(Records::FieldList& field);
    void OnAfterDeserialize() { Upgrade(); }

    /// Far beyond any study. Keeps one bad number from using up the device's memory.
    static constexpr int MOST_SESSIONS = 10'000;

    Schedule();
    Schedule(const Schedule&) = delete;

    bool HasTrainingGroups() const { return trainingGroups.Count() > 0; }
    bool HasAssessmentGroups() const { return !assessmentGroups.isEmpty(); }
    int MaxSessions() const;
    /// Whether a participant could play anything. Fails for a training outside the catalogue.
    bool HasActionableElements() const;
    /// Sessions count from 1. Nothing past the end of the reminder list.
    std::optional<StringSet> NotificationTimeForSession(int session) const;
    /// The sessions that have reminders, and `MaxSessions`.
    std::pair<int, int> NotificationListStats() const;
    ValidationResult IsValid() const;

    void SetAllAssessmentSchedulingOptionsToFlexible();
    /// Turns the legacy `training` into one training group per session and one reminder item.
    void Upgrade();

    bool isLocked = false;
    QString name = "Default";
    bool enforceNotifications = true;
    /// Legacy: the reminder editor turns it into a reminder item, and leaves none.
    std::optional<StringSet> notifications = StringSet();
    NotificationList notificationList;
    ObservableList<TrainingGroup> trainingGroups; ///< one per training session
    QList<std::shared_ptr<AssessmentGroup>> assessmentGroups;
    std::shared_ptr<Training> training; ///< legacy
};

} // namespace Model
