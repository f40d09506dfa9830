/*
 * Fills a question's group with its posts and sends what the viewer does with them. A like goes
 * out directly. A report first opens the dialog, whose OK button leads to DidReportMessage; the
 * answer then sets the button's state, and after a success ConfirmReport closes the dialog and
 * shows the toast. The board gives the same dialog to its groups, so OpenReport sets it up anew
 * for each post.
 */
#include "tasks/trainings/reflect/TopicGroupUI.h"

#include "core/api/Messagegrouptopics.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/util/TimeKeeper.h"
#include "platform/records/RecordJson.h"
#include "tasks/trainings/reflect/MessageReport.h"
#include "tasks/trainings/reflect/MessageUI.h"
#include "tasks/trainings/reflect/ReportPostDialog.h"
#include "ui/toasts/Toast.h"

namespace {

// Dereferences the current participant unchecked, so one must be present whenever a post is liked
// or reported.
const Model::Participant& Viewer() {
    return *SessionService<LocalParticipantSession>()->CurrentParticipant();
}

} // namespace

void TopicGroupUI::SetDataSource(std::shared_ptr<Model::MessageGroupTopic> source,
                                 const Model::DisplayNames& displayNames) {
    messageGroupTopic = std::move(source);
    topic.SetKey(messageGroupTopic->topic);
    for (const auto& post : messageGroupTopic->messages) {
        if (!post)
            continue;
        auto* cell = GetComponent<MessageUI>(Instantiate(messageTemplate, messages));
        cell->OnLike = {this, &TopicGroupUI::DidLike};
        cell->OnReportPost = {this, &TopicGroupUI::OpenReport};
        cell->SetDataSource(post, displayNames);
    }
}

// A failed like is only logged; the viewer gets no message.
void TopicGroupUI::DidLike(const std::shared_ptr<Model::Message>& post) {
    const auto answered = [](const Failure& error, const Json&) {
        if (error)
            Log::Warning("A like was not stored: {0}", error->message);
    };
    SessionService<API::Messagegrouptopics>()->ToggleLikedBy(Viewer().sid_gid, messageGroupTopic->topic,
                                                             post->id, Viewer().pid, {this, answered});
}

void TopicGroupUI::OpenReport(const std::shared_ptr<Model::Message>& post) {
    SetActive(reportPostDialog->Item(), true);
    // Reset clears the message and the delegate, so it has to run before both are set. In the
    // other order the OK button would find no message and do nothing.
    reportPostDialog->Reset();
    reportPostDialog->message = post;
    // Points the dialog at this group, replacing the delegate of whichever group opened it before.
    reportPostDialog->reportMessageDelegate = {this, &TopicGroupUI::DidReportMessage};
    reportPostDialog->Show();
    // The dialog takes the focus with its first visible frame, and hands it on to this field.
    reportPostDialog->Reason->setFocus(true);
}

void TopicGroupUI::DidReportMessage(const Model::Message& post) {
    // While the button is waiting, DidTapOk ignores further taps, so one report is not sent twice.
    reportPostDialog->OkButton->SetState(ProgressState::WAITING);
    const MessageReport report{.sid_gid = Viewer().sid_gid,
                               .topic = QUrl::toPercentEncoding(topic.Text()),
                               .message = post,
                               .reportedBy = Viewer().pid,
                               .reportedOn = TimeKeeper::Now(),
                               .reason = reportPostDialog->Reason.Text()};
    // The id is copied because `post` is a reference that may no longer be valid when the answer
    // arrives.
    const auto answered = [this, id = post.id](const Failure& error, const Json&) {
        // The dialog may have been cancelled and opened for another post, which has not been reported yet.
        if (reportPostDialog->message->id != id)
            return;
        // FAILED lets the viewer tap OK again with the same reason; SUCCEEDED blocks another tap.
        reportPostDialog->OkButton->SetState(error ? ProgressState::FAILED : ProgressState::SUCCEEDED);
        if (error)
            reportPostDialog->ShowError(error->message, error->messageParams);
        else
            StartRoutine(ConfirmReport());
    };
    SessionService<API::Messagegrouptopics>()->ReportMessage(report.sid_gid, report.topic, post.id,
                                                             Records::ToJson(report), {this, answered});
}

// Removes the error of an earlier failed try, leaves the success visible for a second, and shows
// the toast half a second after the dialog starts to hide.
Routine TopicGroupUI::ConfirmReport() {
    reportPostDialog->HideError();
    co_await WaitForSeconds(1);
    reportPostDialog->Hide();
    co_await WaitForSeconds(0.5);
    toast->SetMessageKey("PostReported");
    toast->Show(2);
}
