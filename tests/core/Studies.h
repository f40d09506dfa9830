/*
 * Builds schedules and finished blocks for the core's tests. The Add functions append to the
 * schedule they are given, so the order of calls is the order in its lists. Those that return a
 * group return the very one the schedule holds, and a test can still change it afterwards.
 */
#pragma once

#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/model/Study.h"
#include "tests/support/Sandbox.h"

// Short ways to build the records that the core's tests share.

inline const QString PID = "lab1@my.study";

// One call makes one group, however many titles it gets. An empty list makes a group without
// tasks.
inline std::shared_ptr<Model::TrainingGroup> AddTrainings(Model::Schedule& schedule,
                                                          const QStringList& titles) {
    auto group = std::make_shared<Model::TrainingGroup>();
    for (const QString& title : titles)
        group->trainings << std::make_shared<Model::Training>(title, 2.5);
    schedule.trainingGroups.Add(group);
    return group;
}

// The number x matters for AfterXTrainingSessions and can be left at 0 otherwise.
inline std::shared_ptr<Model::AssessmentGroup> AddAssessments(Model::Schedule& schedule, const QString& name,
                                                              const QStringList& titles,
                                                              int option = Model::AssessmentGroup::Flexible,
                                                              int x = 0) {
    auto group =
        std::make_shared<Model::AssessmentGroup>(name, std::make_shared<Model::TimeLock>(), true, option);
    group->scheduleAfterXTrainingSessions = x;
    for (const QString& title : titles)
        group->assessments << std::make_shared<Model::Assessment>(title);
    schedule.assessmentGroups << group;
    return group;
}

inline void AddReminders(Model::Schedule& schedule, const QString& time, int sessions) {
    schedule.notificationList << std::make_shared<Model::NotificationItem>(Model::StringSet({time}),
                                                                           sessions);
}

// Every block gets the same completion time, so a test that depends on time must set completedAt
// itself.
inline Model::ParticipantProgressBlockEndItem Block(const QString& task, int block = 1, int level = -1,
                                                    int count = -1) {
    // The values are matched by position, so they must follow the order of the record's fields.
    return {PID, "", task, block, level, count, "2024-03-05T21:07:44Z"};
}

/// The text of the `Error` that `step` throws; empty when it throws none.
QString ErrorOf(auto step) {
    // Catches only Error. Any other exception passes through and fails the test.
    try {
        step();
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}
