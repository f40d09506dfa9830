/*
 * Runs the page on which a study is created or edited. Opening it sets up an empty study or reads
 * the selected one from the backend, and SetStudy hands the result to the sections. Submit
 * validates the study and sends it, and a copy on the device, if there is one, is then rewritten.
 * The isNewStudy flag chooses between creation and update and is cleared once a creation has
 * succeeded. Errors appear in the panel, or in a dialog that leads back to the portal if they are
 * critical.
 */
#include "researcher/editor/StudyUI.h"

#include "core/api/APIDelegate.h"
#include "core/api/Studies.h"
#include "core/base/EventNotificationCenter.h"
#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/notify/StudyNotificationManager.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/SyncManager.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "researcher/editor/CriticalErrorDialog.h"
#include "researcher/editor/StudyUIContext.h"
#include "researcher/editor/general/GeneralUI.h"
#include "researcher/editor/participants/ParticipantsUI.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/researchers/ResearchersUI.h"
#include "researcher/editor/schedule/AssessmentsUI.h"
#include "researcher/editor/schedule/TrainingsUI.h"
#include "researcher/editor/teams/MessageGroupListUI.h"
#include "researcher/portal/Portal.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/toasts/ToastMessage.h"

namespace ResearcherUI {

void StudyUI::OnCreate() {
    QVForm::OnCreate();
    studyContainer = Child("Study");
    spinner = Child("Spinner");
    generalUI = ComponentAt<GeneralUI>(this, "Study/General");
    trainingsUI = ComponentAt<TrainingsUI>(this, "Study/Trainings");
    assessmentsUI = ComponentAt<AssessmentsUI>(this, "Study/Assessments");
    participantsUI = ComponentAt<ParticipantsUI>(this, "Study/Participants");
    researchersUI = ComponentAt<ResearchersUI>(this, "Study/Researchers");
    messageGroupsUI = ComponentAt<MessageGroupListUI>(this, "Study/Teams");
    submit = ComponentAt<QVActionButton>(this, "Actions/Submit");
    cancel = ComponentAt<QVActionButton>(this, "Actions/Cancel");
    criticalErrorDialog = ComponentAt<CriticalErrorDialog>(this, "CriticalErrorDialog");
    scheduleChangeConfirmationDialog = ComponentAt<Dialog>(this, "ScheduleChangeConfirmationDialog");
    toast = ComponentAt<Toast>(this, "Toast");

    submit->OnClick({this, &StudyUI::DidTapSubmit});
    cancel->OnClick({this, &StudyUI::ReturnToPortal});
    // The flag is ignored: after a critical error, OK can only leave the page.
    criticalErrorDialog->OnTapOk = {this, [this](bool) { ReturnToPortal(); }};
    // OnDisposed takes these listeners off again, so one added here needs its line in
    // RemoveEventListeners.
    eventNotificationCenter->AddListener(SyncManager::SyncExceptionNotification, this,
                                         &StudyUI::HandleSyncExceptionNotification);
    eventNotificationCenter->AddListener(Toast::ToastMessageNotification, this,
                                         &StudyUI::HandleToastMessageNotification);
    responseError->Hide();
}

void StudyUI::AfterChildrenStart() {
    // The sections' dialogs too: only now is it certain that all of them have started.
    for (const Dialog* dialog : GetComponentsInTree<Dialog>(Item()))
        SetActive(dialog->Item(), false);
    ExtensionMethods::Hide(studyContainer);
    SetActive(false, {studyContainer, toast->Item(), Child("ToolTip")});
    // Submit stays inactive until SetStudy runs, since DidTapSubmit reads through `study`.
    SetEditable(false);
    FetchStudy();
    fade->FadeOut();
    QVForm::AfterChildrenStart();
}

void StudyUI::OnDisposed() {
    RemoveEventListeners();
}

void StudyUI::RemoveEventListeners() {
    eventNotificationCenter->RemoveListener(SyncManager::SyncExceptionNotification, this,
                                            &StudyUI::HandleSyncExceptionNotification);
    eventNotificationCenter->RemoveListener(Toast::ToastMessageNotification, this,
                                            &StudyUI::HandleToastMessageNotification);
}

void StudyUI::FetchStudy() {
    const QString sid = session->studySession->selected;
    // An empty selection means that a new study is to be created.
    SetIsNewStudy(sid.isEmpty());
    // For an existing study Cancel starts inactive and fades in only if the read fails.
    SetActive(cancel->Item(), isNewStudy);
    if (isNewStudy) {
        submit->SetTextKey("Save");
        // An empty study takes the same path as one that was read, so the sections have an object
        // to work on.
        SetStudy(std::make_shared<Model::Study>());
        return;
    }
    FadeTo(spinner, true);
    const auto answered = [this](const Failure& error, const Json& answer) {
        // Comes before the branch, so the spinner goes away on success and on failure alike.
        FadeTo(spinner, false);
        if (!error)
            return SetStudy(Model::Study::ParseReadResponse(answer));
        HandleException(*error);
        FadeTo(cancel->Item(), true); // nothing else on the page leads back
    };
    sapi->Read(sid, {this, answered});
}

// Runs when a study opens and again after a creation, so each step has to bear repetition.
void StudyUI::SetStudy(std::shared_ptr<Model::Study> value) {
    // Taken before the move below, which leaves `value` null.
    const auto schedule = value->DefaultSchedule();
    study = std::move(value);
    FadeTo(studyContainer, true);
    SetEditable(true);
    Label(Child("Chrome/StudyId")).SetText(study->sid.toUpper());

    // Three sections get the study and the page's services in one bundle. The other three need
    // only the study or its schedule.
    const StudyUIContext context{.study = study,
                                 .session = session,
                                 .sapi = sapi,
                                 .syncApi = syncApi,
                                 .papi = papi,
                                 .rapi = rapi,
                                 .bapi = bapi,
                                 .prapi = prapi,
                                 .sync = sync,
                                 .notificationCenter = eventNotificationCenter,
                                 .slideMenu = slideMenu,
                                 .network = network,
                                 .toast = toast};
    generalUI->SetStudy(study);
    assessmentsUI->SetSchedule(schedule);
    trainingsUI->SetSchedule(schedule);
    participantsUI->SetContext(context);
    researchersUI->SetContext(context);
    messageGroupsUI->SetContext(context);
}

// Keeps the page's flag and the general section in step, so the flag should change only through
// here.
void StudyUI::SetIsNewStudy(bool value) {
    isNewStudy = value;
    generalUI->SetIsNewStudy(value);
}

void StudyUI::SetEditable(bool editable) {
    SetActive(submit->Item(), editable);
}

void StudyUI::DidTapSubmit() {
    // A tap while a save is under way is dropped; for a new study it would otherwise send a second
    // creation.
    if (submit->State() == ProgressState::WAITING)
        return;
    responseError->Hide();
    // An invalid study never reaches the backend; the result names the message and its
    // replacements.
    if (const auto result = study->IsValid(); result.isValid)
        SaveStudy();
    else
        responseError->ShowMessage(result.messageKey, result.replacements);
}

// Goes to SaveStudy past the checks of DidTapSubmit, so those must have been made beforehand.
void StudyUI::HideScheduleConfirmationDialogAndSaveStudy() {
    scheduleChangeConfirmationDialog->Hide();
    Guarded([this] { SaveStudy(); });
}

void StudyUI::SaveStudy() {
    responseError->FadeOut();
    submit->SetState(ProgressState::WAITING);
    // `isCreation` is copied when the call is made, so the answer is handled as what was sent,
    // even if isNewStudy has changed since. After an update the page closes only if the device's
    // copy is in order too; otherwise it stays, with the error in the panel.
    const auto answered = [this, isCreation = isNewStudy](const Failure& error, const Json& answer) {
        submit->SetState(ProgressState::NORMAL);
        if (error)
            HandleException(*error);
        else if (isCreation)
            DidCreate(answer);
        else if (RewriteCopyOnDevice())
            ReturnToPortal();
    };
    // A creation sends the whole study. An update sends a StudyUpdate built from it, addressed by
    // the study's sid.
    if (isNewStudy)
        sapi->Create(Records::ToJson(*study), {this, answered});
    else
        sapi->UpdateItem(study->sid, Records::ToJson(Model::StudyUpdate(*study)), {this, answered});
}

void StudyUI::DidCreate(const Json& answer) {
    // From here on, submit updates the study instead of creating another.
    SetIsNewStudy(false);
    // Replaces the object that was sent with the one from the answer, whose sid the next steps
    // use.
    SetStudy(Model::Study::ParseReadResponse(answer));
    // Selects the new study, so that a later FetchStudy reads it rather than starting an empty
    // one.
    session->studySession->selected = study->sid;
    RewriteCopyOnDevice();
    // Submit now takes over as the way out: "Done" saves once more as an update, and that returns
    // to the portal.
    FadeTo(cancel->Item(), false);
    submit->SetTextKey("Done");
}

// Returns true if the copy was rewritten or there was none to rewrite, and false after showing the
// error.
bool StudyUI::RewriteCopyOnDevice() {
    // Only an existing copy is renewed; saving a study doesn't put one on the device.
    if (!SyncManager::ResourceExists(SyncManager::STUDY, study->sid))
        return true;
    const Failure error = TryLocalData(
        [this] { SyncManager::SerializeResource(SyncManager::STUDY, study->sid, study, true, false); });
    // The event goes out only after a successful write, so listeners aren't told of a change that
    // never reached the device.
    if (error)
        responseError->ShowMessage(error->message);
    else
        eventNotificationCenter->Notify(StudyNotificationManager::STUDY_MODIFIED_LOCALLY_EVENT, study);
    return !error;
}

void StudyUI::ReturnToPortal() {
    scene->LoadScene(Portal::FormName);
}

void StudyUI::HandleException(const QVException& error) {
    Log::Info("{0}", error.message);
    // A critical error ends the work on this page. After any other, the page stays usable and the
    // panel shows the text.
    if (error.severity == QVException::Severity::CRITICAL)
        return ShowCriticalErrorDialogWithException(error);
    responseError->SetPlainMessage(error.ToString());
    responseError->FadeIn();
}

void StudyUI::ShowCriticalErrorDialogWithException(const QVException& error) {
    // The error's message is a replacement within a fixed text, so one dialog serves failures of
    // reading and of saving.
    criticalErrorDialog->SetMessage("StudyCreationCriticalErrorDialogMessage", {error.message});
    criticalErrorDialog->Show();
}

void StudyUI::HandleSyncExceptionNotification(const std::any& payload) {
    // The payload must hold a QVException itself; with another type the cast throws
    // std::bad_any_cast.
    const auto& error = std::any_cast<const QVException&>(payload);
    responseError->SetMessageKeyAndFadeOutIn(ErrorPanel::FadeOutTime, error.message, error.messageParams);
    responseError->FadeIn();
}

void StudyUI::HandleToastMessageNotification(const std::any& payload) {
    // The same holds here: whoever posts this notification must send a ToastMessage.
    const auto& message = std::any_cast<const ToastMessage&>(payload);
    ShowToast(toast, message.MessageKey, {message.MessageParams}, message.Duration);
}

} // namespace ResearcherUI
