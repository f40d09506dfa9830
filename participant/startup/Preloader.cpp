/*
 * Starts the app: it makes the data folders, waits for the texts, checks that a marker sent out
 * comes back in, and then decides which scene comes first. Init runs these steps as one routine
 * and stops, with a dialog on screen, when one of them fails. From there a chain of callbacks runs
 * through the shared login, interrupted releases, the study and the progress to loadScene. A
 * failed login or study request is reported by PostSyncError, and a scene is loaded all the same.
 */
#include "participant/startup/Preloader.h"

#include "core/api/Participants.h"
#include "core/api/Sync.h"
#include "core/base/EventNotificationCenter.h"
#include "core/base/ExtensionMethods.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/Study.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "core/sync/Resource.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "core/util/NetworkUtility.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/base/Clock.h"
#include "platform/controls/Controls.h"
#include "platform/loop/Tween.h"
#include "platform/storage/Files.h"
#include "platform/text/Localization.h"
#include "tasks/markers/MarkerInlet.h"
#include "tasks/markers/MarkerStream.h"

namespace {

constexpr double CONNECT_SECONDS = 1; // an inlet misses what is sent before it has connected
constexpr double RESTART_SECONDS = 10;

/// The local clock in 100-nanosecond ticks since the year 1, cut to 32 bits.
int TestMarker() {
    constexpr qint64 MS_BEFORE_1970 = 62'135'596'800'000, TICKS_PER_MS = 10'000;
    const QDateTime now = Clock::Get().Wall();
    // The offset is in seconds, hence the factor 1000: one hour ahead of UTC adds 3,600,000 ms.
    // The conversion to int keeps the low 32 bits, which come round again after about 429 seconds,
    // so the value does not identify a moment by itself.
    return int((MS_BEFORE_1970 + now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000) * TICKS_PER_MS);
}

} // namespace

void Preloader::OnCreate() {
    Loop::Get().SetTimeScale(1);
    APIBehaviour::OnCreate();
    SetupComponents();
    // Started last, because Init may need the spinner and the dialogs at once, when the folders
    // cannot be made.
    StartRoutine(Init());
}

void Preloader::SetupComponents() {
    spinner = Find("PreloadingSpinner");
    loadingFailedDialog = Find("LoadingFailedDialog");
    SetActive(loadingFailedDialog, false);
    Button(FindChild(loadingFailedDialog, "DialogBg/Panel/Restart")).OnClick({this, [this] {
                                                                                  StartRoutine(RestartApp());
                                                                              }});
    Button(FindChild(loadingFailedDialog, "DialogBg/Panel/Quit")).OnClick({this, QuitApplication});
    unwritableDialog = Find("DataFolderUnwritableDialog");
    SetActive(unwritableDialog, false);
    // Ends with exit code 1, so that whatever started the app can see the failure.
    Button(FindChild(unwritableDialog, "DialogBg/Panel/Quit")).OnClick({this, [] { Device::Get().Exit(1); }});
}

Routine Preloader::Init() {
    try {
        Resource::CreateDataDirectoriesIfNecessary();
    } catch (const UnwritableFolder& error) {
        co_return SayDataFolderUnwritable(error);
    }
    co_await WaitUntil([] { return Localization::Get().IsInitialized(); });
    co_await StartupLSL();
    // StartupLSL reports failure through this flag, not by throwing; without the check a scene
    // would replace the dialog that offers the restart. RestoreParticipant works from the records
    // on the device, so there is a scene to go to even when offline.
    if (!isAppRestarting)
        LoginSyncAndGotoScene(RestoreParticipant());
}

std::pair<MarkerInlet*, MarkerStream*> Preloader::GetMarketStreams() const {
    return {SessionService<MarkerInlet>(), SessionService<MarkerStream>()};
}

Routine Preloader::StartupLSL() {
    const auto streams = GetMarketStreams();
    MarkerInlet* inlet = streams.first;
    MarkerStream* outlet = streams.second;
    const auto giveUp = [this](const QString& reason) {
        ExtensionMethods::FadeOut(spinner, {.deactivateOnCompletion = true, .killCurrentAnimation = true});
        AskForAppRestart(reason);
    };

    // The outlet comes first, because the inlet looks for a stream by the same name.
    outlet->CreateStreamWithName(LSLHelper::StreamNameForMarker());
    // The wait ends when the stream is ready or the delay has passed, so readiness is checked
    // again after it.
    co_await WaitForSecondsOrCondition(ABORT_DELAY, [=] { return outlet->IsReady(); });
    if (!outlet->IsReady())
        co_return giveUp("Restart: Marker is not ready");

    inlet->CreateInletForStreamName(LSLHelper::StreamNameForMarker());
    co_await WaitForSecondsOrCondition(ABORT_DELAY, [=] { return inlet->IsReady(); });
    if (!inlet->IsReady())
        co_return giveUp("Restart: Inlet is not ready");

    // Connected before the marker is written, or its return could go unnoticed.
    connect(inlet, &MarkerInlet::OnData, this, [this] { markerCameBack = true; });
    inlet->BeginBlock();
    co_await WaitForSeconds(CONNECT_SECONDS);
    outlet->Write(TestMarker());
    co_await WaitForSecondsOrCondition(ABORT_DELAY, [this] { return markerCameBack; });
    if (!markerCameBack)
        AskForAppRestart("Restart: Couldn't create the marker file.");
}

QString Preloader::RestoreParticipant() {
    const QString pid = LocalParticipantSession::LoggedInPid();
    const bool isDemo = TaskConfig::IsDemoParticipant(pid);
    // Someone remembered without a record on this device cannot be restored, so the login is
    // forgotten. The lookup below then finds no record either, and the login screen follows.
    if (!pid.isEmpty() && !isDemo && !SyncManager::ResourceExists(SyncManager::PARTICIPANT, pid))
        session->participantSession->LogoutCurrentParticipant(/*forget*/ true);

    const auto participant = isDemo ? TaskConfig::DEMO_PARTICIPANT() : ParticipantUtils::Stored(pid);
    // The null check must come first, as the lock is computed from the participant. With 59
    // seconds left they are let in, with 60 they are not.
    if (!participant || ParticipantUtils::IsLocked(ParticipantUtils::ComputeAndStoreTimeLock(*participant)))
        return "ParticipantLogin";
    // One whom this device may not hold, or who is being released, plays only after a lock: the login says
    // so.
    if (!isDemo && sync->WhyNotHere(pid))
        return "ParticipantLogin";
    // The returns above leave nobody current, which is how LoginSyncAndGotoScene later tells that
    // the participant was not let in.
    session->participantSession->SetCurrentParticipant(participant);
    return ParticipantUtils::NextSceneFor(*participant);
}

void Preloader::LoginSyncAndGotoScene(const QString& nextScene) {
    if (!NetworkUtility::IsUserOnline())
        return loadScene(nextScene);

    // Read afresh, since RestoreParticipant may have forgotten the login in the meantime.
    const QString pid = LocalParticipantSession::LoggedInPid();
    const auto loggedIn = [=, this](const Failure& error) {
        if (error) {
            loadScene(nextScene);
            return PostSyncError(*error);
        }
        // Before anyone plays: a release that a run did not finish may take the participant off this device.
        sync->ResumeInterruptedReleases(
            {this, [=, this] {
                 if (pid.trimmed().isEmpty() || TaskConfig::IsDemoParticipant(pid))
                     return loadScene(nextScene);
                 // Held here again, one whom the record kept from playing may go on.
                 const bool isLetIn = session->participantSession->CurrentParticipant() != nullptr;
                 // Asked after the releases have been resumed, because they can change the answer.
                 // A refusal overrules the scene that was chosen before them.
                 const bool mayPlay = !sync->WhyNotHere(pid);
                 const QString next = !isLetIn && mayPlay ? RestoreParticipant() : nextScene;
                 if (!SyncManager::ResourceExists(SyncManager::PARTICIPANT, pid) || !mayPlay)
                     loadScene("ParticipantLogin");
                 else
                     RefreshStudyAndGotoScene(pid, next);
             }});
    };
    syncApi->LogInSharedAccount({this, loggedIn});
}

void Preloader::RefreshStudyAndGotoScene(const QString& pid, const QString& nextScene) {
    const auto answered = [=, this](const Failure& error, const Json& answer) {
        const auto store = [&] {
            const auto study = ReadAnswer([&] { return Model::Study::ParseReadResponse(answer); });
            // Thrown before anything is written, so that an answer without an id leaves the stored
            // study as it was.
            if (study->sid.isEmpty())
                throw IncompleteAnswer("The study has no id.");
            SyncManager::SerializeResource(SyncManager::STUDY, study->sid, study, /*overwrite*/ true,
                                           /*keep*/ false);
        };
        // The answer is parsed and stored only if the request itself succeeded.
        const Failure failure = error ? error : TryLocalData(store);
        if (failure)
            PostSyncError(*failure);
        // Runs even after a failure above, and its own failure does not hold up the scene.
        sync->RestoreProgress(pid, {this, [=, this](const Failure&) {
                                        // The lock depends on both the schedule and the progress,
                                        // so it is computed again after both have been refreshed.
                                        // Without a new study the scene chosen earlier stands.
                                        loadScene(failure ? nextScene : CheckTimeLockAgain(nextScene));
                                    }});
    };
    papi->ReadStudy(pid, {this, answered});
}

QString Preloader::CheckTimeLockAgain(const QString& nextScene) {
    const auto participant = session->participantSession->CurrentParticipant();
    // With nobody current the scene is already the login. Otherwise the new study may bring a
    // longer wait: a lock of 12 hours and a logout 2 hours ago leave 10 hours, and the participant
    // goes back to the login.
    if (!participant || !ParticipantUtils::IsLocked(ParticipantUtils::ComputeAndStoreTimeLock(*participant)))
        return nextScene;
    // As when the stored study locks: the participant stays remembered, but is not made current.
    session->participantSession->SetCurrentParticipant(nullptr);
    return "ParticipantLogin";
}

void Preloader::PostSyncError(const QVException& error) {
    // Handed to whoever observes the notification, so that the startup goes on without waiting for
    // a dialog.
    eventNotificationCenter->Notify(SyncManager::SyncExceptionNotification, error);
}

void Preloader::loadScene(const QString& name) {
    // Fades started here may still be running, and are stopped so that none of them works on
    // during the change of scene.
    for (QQuickItem* item : TreeOf(Item()))
        Tween::Stop(item);
    scene->LoadScene(name);
}

void Preloader::SayDataFolderUnwritable(const UnwritableFolder& error) {
    // Every response would be lost, and a restart changes nothing until the folder is mended.
    Log::Warning("{0}", error.what());
    Device::Get().MarkRunFailed(); // closing the window ends it as a failure too
    isAppRestarting = true;
    ExtensionMethods::FadeOut(spinner, {.deactivateOnCompletion = true, .killCurrentAnimation = true});
    // Set before the dialog fades in; the folder comes first and the reason second.
    unwritableDialog->setProperty("textArgs", QStringList{error.folder, error.reason});
    ExtensionMethods::FadeIn(unwritableDialog);
}

void Preloader::AskForAppRestart(const QString& reason) {
    Log::Warning("{0}", reason);
    // Marks the startup as stopped. The restart itself waits for the button, and the caller has to
    // end its own routine.
    isAppRestarting = true;
    ExtensionMethods::FadeIn(loadingFailedDialog);
}

Routine Preloader::RestartApp() {
    // Disabled at once, as a second tap during the fade would start this routine twice.
    loadingFailedDialog->setEnabled(false);
    ExtensionMethods::FadeOut(loadingFailedDialog,
                              {.deactivateOnCompletion = true, .killCurrentAnimation = true});
    ExtensionMethods::FadeIn(spinner, {.killCurrentAnimation = true});
    // The inlet is closed while its object still exists; the loop below destroys the objects
    // tagged as markers.
    SessionService<MarkerInlet>()->CloseStream();
    for (QQuickItem* markers : FindAllWithTag("markers"))
        Destroy(markers);
    co_await WaitForSeconds(RESTART_SECONDS);
    // The restart loads this scene again within the same process, so all the steps run anew from
    // OnCreate.
    loadScene("Preloader");
}

void Preloader::QuitApplication() {
    Device::Get().Quit();
}
