/*
 * Connects the two buttons and passes the message to the delegate when OK is tapped.
 */
#include "tasks/trainings/reflect/ReportPostDialog.h"

void ReportPostDialog::OnStart() {
    Dialog::OnStart();
    OkButton->OnClick({this, &ReportPostDialog::DidTapOk});
    CancelButton->OnClick({this, &Dialog::Hide});
}

void ReportPostDialog::Reset() {
    OkButton->SetState(ProgressState::NORMAL);
    CancelButton->SetState(ProgressState::NORMAL);
    Reason.SetText({});
    reportMessageDelegate = nullptr;
    message = nullptr;
}

void ReportPostDialog::DidTapOk() {
    const ProgressState state = OkButton->State();
    // A report that is under way or stored is not sent twice, while a failed one can be tried
    // again.
    if (message && state != ProgressState::WAITING && state != ProgressState::SUCCEEDED)
        reportMessageDelegate(*message);
}
