#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/NotificationItem.h"
#include "researcher/editor/parts/Capsule.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

class AddNotificationDialog;

/// A reminder's times of day, as chips.
class NotificationTimesUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    using NotificationItemAdapter = GenericCapsuleItem;

    void SetTimes(std::shared_ptr<Model::StringSet> value);

protected:
    void OnCreate() override;

private:
    void Render();
    void AddNotification(const QString& time);
    void AskForTime();
    void HandleOnTapAddEvent(AddNotificationDialog* dialog, const QString& time);

    std::shared_ptr<Model::StringSet> times;
};

/// The field for the number of sessions that a reminder covers.
class NotificationSessionsUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetNotificationItem(std::shared_ptr<Model::NotificationItem> item);

protected:
    void OnCreate() override;

private:
    void DidType(const QString& text);

    QVInputField* input = nullptr;
    std::shared_ptr<Model::NotificationItem> notificationItem;
};

/// One row of the reminder list.
class NotificationItemUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetNotificationItem(const std::shared_ptr<Model::NotificationItem>& item);

    Callback<> OnDelete;

protected:
    void OnCreate() override;
};

} // namespace ResearcherUI
