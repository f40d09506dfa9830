/*
 * Collects the reason for a report and leaves the sending to its opener, which calls Reset, then
 * sets the message and the delegate, then shows the dialog.
 */
#pragma once

#include "core/model/Message.h"
#include "ui/dialogs/Dialog.h"
#include "ui/progress/QVActionButton.h"

/// Asks why a post is being reported.
class ReportPostDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVActionButton* okButton MEMBER OkButton)
    Q_PROPERTY(QVActionButton* cancelButton MEMBER CancelButton)
    Q_PROPERTY(QQuickItem* reason MEMBER Reason)
public:
    using DidReportMessage = Callback<const Model::Message&>;

    void Reset();

    QVActionButton* OkButton = nullptr;
    QVActionButton* CancelButton = nullptr;
    TextInput Reason;
    DidReportMessage reportMessageDelegate;
    // Null after Reset; until it is set, a tap on OK does nothing.
    std::shared_ptr<Model::Message> message;

protected:
    void OnStart() override;

private:
    void DidTapOk();
};
