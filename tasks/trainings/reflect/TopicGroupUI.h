#pragma once

#include "core/model/DisplayNameEntry.h"
#include "core/model/MessageGroupTopic.h"
#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

class ReportPostDialog;
class Toast;

/// The posts on one question. It sends their likes and reports. `TopicCell` is its look.
class TopicGroupUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* messageTemplate MEMBER messageTemplate)
    Q_PROPERTY(QQuickItem* topic MEMBER topic)
    Q_PROPERTY(QQuickItem* messages MEMBER messages)
public:
    /// Adds a cell for each post. Call it once.
    void SetDataSource(std::shared_ptr<Model::MessageGroupTopic> source,
                       const Model::DisplayNames& displayNames);
    void DidReportMessage(const Model::Message& post);

    ReportPostDialog* reportPostDialog = nullptr;
    Toast* toast = nullptr;

private:
    void DidLike(const std::shared_ptr<Model::Message>& post);
    void OpenReport(const std::shared_ptr<Model::Message>& post);
    Routine ConfirmReport();

    QQmlComponent* messageTemplate = nullptr;
    Label topic;
    QQuickItem* messages = nullptr;
    std::shared_ptr<Model::MessageGroupTopic> messageGroupTopic;
};
