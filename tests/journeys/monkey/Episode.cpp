/*
 * Brings the app to a chosen scene along a partly random route, feeds it random input, and then
 * checks that it can still be used and that the progress it left can be evaluated. The constructor
 * must prepare the study and the plausible texts first, because the route taken by Arrive relies
 * on the study's first task. GiveInput follows, and Check comes last, since it changes the
 * conditions the app runs under. The random choices drawn from `luck` depend on the seed and on
 * their order, so adding or moving a draw changes what a known seed leads to.
 */
#include "tests/journeys/monkey/Episode.h"

#include "core/catalogue/ConfigUtils.h"
#include "core/catalogue/TaskRegistry.h"
#include "core/model/Study.h"
#include "core/progress/Evaluator.h"
#include "core/sync/ResourceStore.h"
#include "core/util/CryptoExtensions.h"
#include "core/util/TimeKeeper.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/records/RecordJson.h"
#include "tasks/base/QVGameBase.h"
#include "tests/journeys/monkey/WayOut.h"

namespace {

const QString SID = "my.study";

QStringList AllTasks() {
    return TaskRegistry::Assessments() + TaskRegistry::Trainings();
}

/// The title of the task that has this scene; empty for any other scene.
QString TaskOf(const QString& scene) {
    for (const QString& title : AllTasks()) {
        if (TaskRegistry::GameName(title) == scene)
            return title;
    }
    return {};
}

} // namespace

Episode::Episode(QString scene, unsigned seed) : scene(std::move(scene)), luck(seed) {
    // The parameter hides the member and has been moved from, hence `this->scene`.
    const QString task = TaskOf(this->scene);
    // These two scenes are reached through a training, so one has to come first in the schedule.
    // "ResearcherStudy", for example, falls through to "Middle Fish".
    const bool needsTraining = this->scene == "TrainingPortal" || this->scene == "SessionComplete";
    AddStudy(!task.isEmpty() ? task : needsTraining ? "Gratitude" : "Middle Fish");

    const bool isResearchers = this->scene.startsWith("Researcher");
    const QString password = isResearchers ? backend.researcherPassword : backend.password;
    // All password fields get the same text, so that a password and its confirmation can match.
    for (const char* field :
         {"Password", "ConfirmPassword", "OldPassword", "NewPassword", "ConfirmNewPassword"})
        input.sensibleTexts.insert(field, password);
    for (const QString& id : isResearchers ? QStringList{backend.researcher} : pids)
        input.sensibleTexts.insert("Email", id);
    input.sensibleTexts.insert("DateOfBirth", "12/10/1985");
    input.sensibleTexts.insert("StudyName", "new.study");
    input.sensibleTexts.insert("ResearchAuthorization",
                               *CryptoExtensions::Decrypt(app.settings.Text("researchAuthorizationPass")));
}

// Every task once, in sessions of random length.
void Episode::AddStudy(const QString& firstTask) {
    QStringList titles = AllTasks();
    std::ranges::shuffle(titles, luck);
    // Swapping after the shuffle puts the wanted task in front and keeps every title exactly once.
    // The title must be a registered one, or indexOf gives -1.
    titles.swapItemsAt(0, titles.indexOf(firstTask));

    using Model::AssessmentGroup;
    Model::Schedule schedule;
    auto& sessions = schedule.trainingGroups.items;
    // Empty before the first title, so that it differs from either kind and the first title always
    // starts a session. The calls to last() below depend on this.
    for (std::optional<bool> wasTraining; const QString& title : titles) {
        const bool isTraining = TaskRegistry::Trainings().contains(title);
        // A change of kind always starts a session; within a kind, chance does. For training,
        // training, assessment, the first and third start one and the second does so one time in
        // three.
        const bool startsSession = std::exchange(wasTraining, isTraining) != isTraining || OneIn(3);
        const auto noLock = std::make_shared<Model::TimeLock>();
        if (isTraining) {
            if (startsSession)
                sessions << std::make_shared<Model::TrainingGroup>(noLock, OneIn(2));
            sessions.last()->trainings << std::make_shared<Model::Training>(title, 0.5);
            continue;
        }
        if (startsSession) {
            const int when = sessions.isEmpty() ? AssessmentGroup::BeforeAllTraining
                                                : AssessmentGroup::AfterXTrainingSessions;
            schedule.assessmentGroups << std::make_shared<AssessmentGroup>(title, noLock, OneIn(2), when);
            // The group opens after the training sessions listed so far: with two before it, after
            // 2. With none it is 0 and the group comes before all training.
            schedule.assessmentGroups.last()->scheduleAfterXTrainingSessions = int(sessions.size());
        }
        schedule.assessmentGroups.last()->assessments << std::make_shared<Model::Assessment>(title);
    }
    pids = backend.AddStudy(SID, Records::ToJson(schedule), 2);
    backend.AddTeam(pids);
}

// Walks from the first scene towards the target and stops as soon as it gets there, so the early
// scenes are left untouched for the input.
void Episode::Arrive() {
    app.Resize(OneIn(2) ? TestApp::PHONE : TestApp::DESKTOP);
    app.Open(Application::FIRST_SCENE);
    if (scene == Application::FIRST_SCENE)
        return;
    app.Tap("Continue");
    app.WaitForScene("Preloader");
    if (scene == "Preloader")
        return;
    app.WaitForScene("ParticipantLogin");

    if (const QString task = TaskOf(scene); !task.isEmpty())
        return ArriveInTask(task);
    if (scene.startsWith("Researcher"))
        ArriveAsResearcher();
    else
        ArriveAsParticipant();
    app.WaitForScene(scene);
}

// The demo participant returns early and so stays online. The study's own participant enters
// online and loses the network only afterwards, one time in three.
void Episode::EnterAsParticipant(bool mayBeDemo) {
    if (mayBeDemo && OneIn(4))
        return participant.Enter(app.settings.Text("demoParticipantId"),
                                 app.settings.Text("demoParticipantPassword"));
    participant.Enter(pids.first(), backend.password, "Ada");
    app.device.online = !OneIn(3);
}

void Episode::ArriveInTask(const QString& title) {
    // Done before entering, so that the progress is on the backend when the participant logs in.
    // It is stored for the first pid and does not touch the demo participant.
    if (OneIn(2))
        SkipToLastBlock(title);
    EnterAsParticipant(true);
    if (TaskRegistry::Trainings().contains(title) && app.Scene() != "TrainingPortal") {
        app.Tap("Tab/Train");
        participant.Settle();
    }
    participant.OpenTile(title);

    // Chance seldom finishes a block, so some episodes start in the middle of one or at its end.
    if (OneIn(2) && title != "Lion Cage") { // whose video takes real time
        // Half of these episodes stop within 0 to 29 seconds, often inside a block. The others get
        // 600 seconds and usually stop at one of the states below.
        const auto until = app.clock.Monotonic() + (OneIn(2) ? luck() % 30 : 600) * 1s;
        // The QPointer turns null when the game is destroyed, which ends the play instead of
        // reading a dead object.
        participant.player.PlayUntil([&, task = QPointer(app.First<QVGameBase>())] {
            using enum QVGameBase::State;
            return !task || app.clock.Monotonic() > until || task->state == ProgressReport ||
                   task->state == FadeToStart || task->state == BlockEnd || task->state == Pause;
        });
    }
}

// Records every block below the last as done. With 3 blocks and a practice, 0, 1 and 2 are
// recorded; with a single block and no practice, the list is empty.
void Episode::SkipToLastBlock(const QString& title) {
    Model::BlockEndItems records;
    const int first = ConfigUtils::GetInstanceForGame(title).HasPractice() ? 0 : 1;
    for (int block = first; block < TaskRegistry::BlocksForScene(title); ++block)
        records.emplaceBack(pids.first(), "", TaskRegistry::GameName(title), block, -1, -1,
                            TimeKeeper::Now());
    backend.SetProgress(pids.first(), Records::ToJson(records));
}

void Episode::ArriveAsParticipant() {
    if (scene == "ParticipantSignup") {
        app.Tap("Signup/Signup");
    } else if (scene == "ParticipantBio" || scene == "ParticipantSettings") {
        // LogIn instead of Enter, to stop at the biography, which comes before the settings.
        participant.LogIn(pids.first(), backend.password);
        if (scene == "ParticipantSettings")
            participant.FillInBiography();
    } else if (scene == "SessionComplete") {
        // A study of one short training, so that playing one task completes the session. It
        // replaces the pids, so ReplayProgress later looks at this study too. The demo participant
        // is ruled out because they are not in it.
        pids = backend.AddStudy("short.study", Json::parse(R"({"trainingGroups": {"items": [
            {"trainings": [{"title": "Gratitude", "sessionMinutes": 0.5}]}]}})"));
        EnterAsParticipant(false);
        participant.OpenTile("Gratitude");
        participant.player.PlayTask();
    } else if (scene != "ParticipantLogin") {
        EnterAsParticipant(scene == "AssessmentPortal");
    }
}

void Episode::ArriveAsResearcher() {
    researcher.OpenLogin();
    if (scene == "ResearcherSignup" || scene == "ResearcherSignupConfirm") {
        app.Tap("Signup");
        app.WaitForScene("ResearcherSignup");
        if (scene == "ResearcherSignupConfirm")
            app.Tap("Confirm");
    } else if (scene == "ResearcherForgotPassword" || scene == "ResearcherNewPassword") {
        app.Tap("ForgotPassword");
        app.WaitForScene("ResearcherForgotPassword");
        if (scene == "ResearcherNewPassword") {
            app.Type("InputFields/Email", backend.researcher + '\n');
            app.WaitForScene(scene);
            // The code exists only once the request has been sent, so it is added here and not in
            // the constructor.
            input.sensibleTexts.insert("Code", backend.LastCode(backend.researcher));
        }
    } else if (scene == "ResearcherChangePassword") {
        app.Type("InputFields/Email", backend.researcher);
        // The suffix leads the login to the change of password, and the line end submits the form.
        app.Type("InputFields/Password", backend.researcherPassword + "#change\n");
    } else if (scene != "ResearcherLogin") {
        researcher.LogIn(backend.researcher, backend.researcherPassword);
        // Opens the creation form one time in four, and otherwise either study with equal chance,
        // 3/8 each.
        if (scene == "ResearcherStudy")
            researcher.OpenStudy(OneIn(4) ? "CreateStudy" : OneIn(2) ? SID : backend.sid);
    }
}

void Episode::GiveInput(int count) {
    for (int i = 0; i < count; ++i) {
        visited << app.Scene();
        input.Give();
        // Input may close the app. Resetting the flag while reading it lets a later quit be
        // noticed too, and the restart gives the remaining input something to act on.
        if (std::exchange(app.device.hasQuit, false)) {
            app.Restart();
            app.Open(Application::FIRST_SCENE);
        }
    }
}

// The backend is healed before the way out is sought, so that a dead end is the app's own. The
// replay comes last and sees the progress as it finally stands.
void Episode::Check() {
    app.awaitTransfers = true;
    backend.Heal();
    FindTheWayOut(app);
    ReplayProgress();
}

// The trackers are thrown away; what counts is that evaluating gets through. The device's copy and
// the backend's are replayed separately, as they can differ after offline play.
void Episode::ReplayProgress() const {
    using ProgressTracking::Evaluator::NextTracker;
    for (const QString& pid : pids) {
        // The device has no study for a pid that never logged in here, so that half is skipped.
        if (const auto study = ParticipantUtils::StudyOf(pid))
            NextTracker(*study->DefaultSchedule(), ResourceStore::ProgressOf(pid), nullptr);
        const auto study = Records::FromJson<Model::Study>(backend.StudyOf(pid.section('@', 1)));
        NextTracker(*study.DefaultSchedule(),
                    Records::FromJson<Model::BlockEndItems>(backend.ProgressOf(pid)), nullptr);
    }
}

QString Episode::Story(int lines) const {
    // The last `lines` inputs: of 50 with `lines` at 20, those from index 30 on. A shorter history
    // is returned whole.
    return input.history.mid(qMax(0, input.history.size() - lines)).join('\n');
}
