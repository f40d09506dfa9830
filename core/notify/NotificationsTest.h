#pragma once

#include "core/model/Schedule.h"
#include "platform/scene/Component.h"

namespace Tests::Notifications {

/// A diagnostic to put in any scene. At its start it logs the reminder times of sample schedules.
class NotificationsTest : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* input MEMBER input)
public:
    /// Sets a daily reminder at the "HH:mm" typed into `input`.
    Q_INVOKABLE void ScheduleTypedTime();

    /// Fifteen sessions of Breathe between two assessment groups.
    static std::shared_ptr<Model::Schedule> TrainingSample();
    /// `count` assessment groups that all have the scheduling option `option`.
    static std::shared_ptr<Model::Schedule> AssessmentSample(int count, int option);
    static void LogReminderTimes(const Model::Schedule& schedule);

protected:
    void OnStart() override;

private:
    QQuickItem* input = nullptr;
};

} // namespace Tests::Notifications
