/*
 * Counts a schedule's sessions, finds the reminder times for a session, validates the whole and
 * converts a single `training` into training groups. Session counts rest on `trainingGroups` and
 * on which assessment groups are flexible. A listener on `trainingGroups` changes those options,
 * so edits to the groups can also change the count.
 */
#include "core/model/Schedule.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <climits>

namespace Model {
Schedule::Schedule() {
    // Without trainings, a group that is placed relative to them would never be played.
    trainingGroups.OnChange.Add(this, [this](const auto&) {
        // `all_of` is true for an empty list as well, so removing the last group also has this
        // effect.
        if (std::ranges::all_of(trainingGroups, [](const auto& group) { return group->trainings.isEmpty(); }))
            SetAllAssessmentSchedulingOptionsToFlexible();
    });
}

void Schedule::Fields(Records::FieldList& field) {
    field("isLocked", isLocked);
    field("name", name);
    field("enforceNotifications", enforceNotifications);
    field.KeepingNone("notifications", notifications);
    field("notificationList", notificationList);
    field("trainingGroups", trainingGroups);
    field("assessmentGroups", assessmentGroups);
    field("training", training);
}

int Schedule::MaxSessions() const {
    const int flexible =
        std::ranges::count(assessmentGroups, AssessmentGroup::Flexible, &AssessmentGroup::scheduleOption);
    // Flexible groups add no session beside trainings: 3 training groups and 4 assessment groups,
    // 1 of them flexible, give 3 + 4 - 1 = 6. Without training groups only the flexible one
    // counts, which gives 1.
    return HasTrainingGroups() ? trainingGroups.Count() + assessmentGroups.size() - flexible : flexible;
}

bool Schedule::HasActionableElements() const {
    for (const auto& group : trainingGroups) {
        if (std::ranges::any_of(group->trainings, &Training::IsPlayable))
            return true;
    }
    return std::ranges::any_of(assessmentGroups,
                               [](const auto& group) { return !group->assessments.isEmpty(); });
}

std::optional<StringSet> Schedule::NotificationTimeForSession(int session) const {
    // The first session after the items seen so far, with sessions counted from 1. Items of 3 and
    // 2 sessions move it to 4 and then 6: session 3 gets the first item's times, session 4 the
    // second's, session 6 none.
    qint64 bound = 1;
    for (const auto& item : notificationList) {
        bound += item->numberOfSessions;
        if (session < bound)
            return item->notificationTimes;
    }
    return std::nullopt;
}

std::pair<int, int> Schedule::NotificationListStats() const {
    qint64 sum = 0;
    for (const auto& item : notificationList)
        sum += item->numberOfSessions;
    // The sum is kept in 64 bits and clamped, so two items of 2,000,000,000 sessions give
    // 2,147,483,647 rather than a wrapped number.
    return {std::clamp<qint64>(sum, INT_MIN, INT_MAX), MaxSessions()};
}

// The first failing check decides the message.
ValidationResult Schedule::IsValid() const {
    if (!HasActionableElements())
        return ValidationResult::Invalid("StudyEmpty");
    for (const auto& group : trainingGroups) {
        if (auto result = group->IsValid(); !result.isValid)
            return result;
    }
    for (const auto& group : assessmentGroups) {
        if (auto result = group->IsValid(trainingGroups.Count()); !result.isValid)
            return result;
    }
    if (std::ranges::any_of(notificationList, [](const auto& item) { return item->numberOfSessions <= 0; }))
        return ValidationResult::Invalid("OneOrMoreInvalidNotificationSessionValues");
    // The check above leaves only positive counts, so the sum is 0 just when the list is empty,
    // and a schedule without reminders passes. Otherwise the reminders must cover the sessions
    // exactly: 5 against 6 fails.
    if (const auto [reminded, sessions] = NotificationListStats(); reminded > 0 && reminded != sessions)
        return ValidationResult::Invalid("NotificationsNotEqualToSessions",
                                         {ToText(reminded), ToText(sessions)});
    return ValidationResult::Valid();
}

void Schedule::SetAllAssessmentSchedulingOptionsToFlexible() {
    for (const auto& group : assessmentGroups)
        group->scheduleOption = AssessmentGroup::Flexible;
}

void Schedule::Upgrade() {
    // Taking `training` out first makes a second call return without adding the groups again.
    const auto legacy = std::exchange(training, nullptr);
    if (!legacy || legacy->title.isEmpty())
        return;
    for (const SessionDurationItem& item : legacy->sessionDurations) {
        // Subtracting from the limit avoids the overflow that adding a huge `sessions` could
        // cause. `Count()` already includes the groups added for earlier items.
        if (item.sessions > MOST_SESSIONS - trainingGroups.Count())
            throw Error(Format("The schedule \"{0}\" has more than {1} sessions.", name, MOST_SESSIONS));
        for (int session = 0; session < item.sessions; ++session) {
            auto group = std::make_shared<TrainingGroup>();
            // The training goes in before `Add`, which runs the constructor's listener: a list of
            // empty groups would turn the assessment groups flexible.
            group->trainings << std::make_shared<Training>(legacy->title, item.minutes);
            trainingGroups.Add(group);
        }
    }
    // `MaxSessions()` has to run after the loop so that it counts the new groups; the one item
    // then spans them all.
    notificationList << std::make_shared<NotificationItem>(legacy->notifications, MaxSessions());
    notifications.reset();
}

} // namespace Model
