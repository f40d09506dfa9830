/*
 * Builds the participant's home screen from the progress of their session. Once the children have
 * started, SetupIcons works out the tracker, keeps it in the participant session and picks the
 * group whose tasks become tiles, and AnimateIcons brings those tiles in. Without a session it
 * leads to the login, without assessments from the assessment portal to the training portal, and
 * after a completed session to SessionComplete. The tracker kept in the session is what the next
 * visit starts from.
 */
#include "participant/portal/TaskPortal.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/session/Session.h"
#include "core/sync/LocalData.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/base/Clock.h"
#include "platform/scene/Stage.h"
#include "ui/menu/SlideMenu.h"
#include "ui/tiles/GameIcon.h"

using namespace ProgressTracking;
using ComponentExtensions::SetLocalizedText;

namespace {

/// The first that is not complete, else the last; null when there is none.
const GroupProgressTracker* GroupToShow(const auto& groups) {
    for (const auto& group : groups) {
        // Complete, open, open gives the second group; complete, complete gives the last. A
        // finished session therefore still has a group, which SetupIcons needs to get as far as
        // its check for completion.
        if (!group->IsComplete() || group == groups.last())
            return group.get();
    }
    return nullptr;
}

QString GreetingKey() {
    const int hour = Clock::Get().Wall().time().hour();
    // The evening runs past midnight: 19 to 3 is evening, 4 to 11 morning and 12 to 18 afternoon.
    if (hour < 4 || hour >= 19)
        return "Home.Evening";
    return hour < 12 ? "Home.Morning" : "Home.Afternoon";
}

} // namespace

void TaskPortal::OnCreate() {
    QVForm::OnCreate();
    grid = Child("Content");
    tabAssessments = Find("Tab/Assess");
    tabTrain = Find("Tab/Train");
    for (const Button& tab : {tabAssessments, tabTrain})
        tab.OnClick({this, &TaskPortal::DidTapTab});
    Button(Child("ReplayFailed/OpenMenu")).OnClick({slideMenu, &SlideMenu::Show});
    fade->FadeOut();
}

void TaskPortal::AfterChildrenStart() {
    QVForm::AfterChildrenStart();
    // The tiles have to be in the grid before AnimateIcons looks for them.
    SetupIcons();
    AnimateIcons();
}

bool TaskPortal::IsDemo() const {
    // Needs a current participant. The callers run once SetupIcons has a tracker, which it gets
    // from one.
    return TaskConfig::IsDemoParticipant(session->participantSession->CurrentParticipant()->pid);
}

void TaskPortal::SetupIcons() {
    LocalParticipantSession& local = *session->participantSession;
    const auto replay = [&] {
        tracker = ParticipantUtils::SessionOf(*local.CurrentParticipant(), local.sessionTracker);
    };
    // With nobody logged in the replay is skipped, the tracker stays null and the check below
    // leads to the login. When the replay fails, the tracker kept in the session is left as it
    // was.
    if (local.CurrentParticipant() && TryLocalData(replay))
        return SetActive(Child("ReplayFailed"), true);
    // SessionOf takes this as the session last shown when a portal is opened again.
    local.sessionTracker = tracker;
    if (!tracker) {
        local.LogoutCurrentParticipant(/*forget*/ true);
        return FadeTo("ParticipantLogin");
    }

    const Button currentTab = IsAssessmentPortal() ? tabAssessments : tabTrain;
    SetInteractable(tabAssessments, currentTab, !tracker->assessmentGroups.isEmpty());
    SetInteractable(tabTrain, currentTab, !tracker->trainingGroups.isEmpty());

    const Group* group =
        IsAssessmentPortal() ? GroupToShow(tracker->assessmentGroups) : GroupToShow(tracker->trainingGroups);
    // The training portal does not move back in turn, so a session with neither kind of group
    // comes to rest there instead of going to and fro.
    if (!group && IsAssessmentPortal())
        return MoveToTrainingTab();
    ShowGreeting();
    if (!group)
        return;
    ShowGroup(*group);
    if (tracker->IsComplete())
        scene->LoadScene("SessionComplete");
}

void TaskPortal::ShowGreeting() {
    SetActive(true, {Child("Banner"), Child("Tab")});
    const QString name = session->participantSession->CurrentParticipant()->displayName;
    // "Ann" is passed as ", Ann", and an empty name stays empty, so that the greeting has no stray
    // comma.
    SetLocalizedText(Child("Banner/Greeting"), GreetingKey(), {name.isEmpty() ? name : ", " + name});

    QQuickItem* outlook = Child("Banner/Outlook");
    if (IsDemo())
        return SetLocalizedText(outlook, "Home.Demo");
    // SessionOf also gives the demo adapter to a real participant whose study is missing or
    // unreadable. The demo participant has already returned above, so here it means that there is
    // no study.
    if (dynamic_cast<SessionProgressTrackerDemoAdapter*>(tracker.get()))
        return SetLocalizedText(outlook, "Home.NoStudy");
    const auto group = tracker->CurrentGroupTracker();
    // Counts the tasks whose IsComplete is false: five tasks with two complete leave three.
    // Without a current group nothing is left.
    const auto left =
        group ? std::ranges::count(group->elements, false, &TaskProgressTracker::IsComplete) : 0;
    const QString key = left == 0 ? "Home.NothingLeft" : left == 1 ? "Home.OneLeft" : "Home.SeveralLeft";
    SetLocalizedText(outlook, key, {ToText(tracker->sessionNumber), ToText(left)});
}

void TaskPortal::SetInteractable(const Button& tab, const Button& currentTab, bool enabled) {
    tab.SetInteractable(enabled);
    tab->setOpacity(!enabled ? 0.1 : tab == currentTab ? 1 : 0.3);
}

void TaskPortal::ShowGroup(const Group& group) {
    // In a fixed sequence, or in a group already begun, the current task alone stays unlocked. The
    // demo, and a group without a sequence that is not yet begun, leave all tiles open.
    const bool onlyCurrent = !IsDemo() && (group.enforceSequence || group.IsPartiallyComplete());
    const Task current = tracker->CurrentTaskTracker();
    for (const Task& task : group.elements)
        MakeIcon(task, onlyCurrent && task != current);
}

void TaskPortal::MakeIcon(const Task& task, bool locked) {
    auto* tile = GetComponent<GameIcon>(Instantiate(tileTemplate, grid, {{"task", task->task}}));
    tile->taskTracker = task;
    tile->session = session;
    tile->SetLocked(locked);
    tile->SetComplete(task->IsComplete());

    // The tile of the task just played starts one block back, and catches up once it has come in.
    const bool justPlayed = session->participantSession->lastFinishedTask == task->GameName();
    // With block 3 reached, the tile of the task just played is set to 2, and
    // OnAnimateEntryComplete adds the missing one.
    tile->SetBlock(task->BlockReached() - (justPlayed ? 1 : 0));
    // Connected for a single shot, since a second step would take the tile one block past the one
    // reached.
    if (justPlayed)
        connect(tile, &GameIcon::OnAnimateEntryComplete, this, &TaskPortal::OnAnimateEntryComplete,
                Qt::SingleShotConnection);
}

void TaskPortal::OnAnimateEntryComplete(GameIcon* tile) {
    tile->SetAnimateProgress(true);
    tile->SetBlock(tile->Block() + 1);
}

void TaskPortal::AnimateIcons() {
    UpdateLayout(Item()); // the number of columns follows from the grid's width
    const int columns = grid->property("columns").toInt();
    // Tiles in the same column get the same number: with three columns, 0, 1, 2, 0, 1. The number
    // of columns must not be zero once there is a tile.
    for (int index = 0; GameIcon * tile : GetComponentsInTree<GameIcon>(grid))
        tile->StartRoutine(tile->AnimateEntry(index++ % columns));
}

void TaskPortal::MoveToTrainingTab() {
    // Cleared so that the training portal works the session out from the records alone, with no
    // earlier session to compare.
    session->participantSession->sessionTracker = nullptr;
    FadeTo("TrainingPortal");
}

void TaskPortal::FadeTo(const QString& name) {
    // The name is copied into the callback, because the caller's string may be gone when the fade
    // ends.
    fade->FadeTransition([name] { Stage::Get().LoadScene(name); });
}
