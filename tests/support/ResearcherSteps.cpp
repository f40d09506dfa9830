/*
 * Drives the researcher's screens through taps and typing, with `backend` supplying what would
 * reach the researcher by other means. The editor's steps choose their tab through ShowTab, which
 * relies on `tab` matching the screen, so whatever opens the editor has to reset it. Steps that
 * add something tap the add button and then address the newest row as index -1 through InRow.
 */
#include "tests/support/ResearcherSteps.h"

#include "core/session/Session.h"
#include "core/session/StudySession.h"
#include "core/util/CryptoExtensions.h"
#include "platform/base/Error.h"
#include "platform/controls/Controls.h"
#include "ui/forms/QVForm.h"
#include "ui/inputs/QVInputField.h"
#include "ui/menu/SlideMenu.h"
#include "ui/progress/MicroOpProgressSpinner.h"

void ResearcherSteps::OpenLogin() {
    app.Tap("Chrome/Menu");
    Settle();
    // The menu holds its admin button as a property, so it is taken from there rather than found
    // by path.
    app.Tap(app.First<SlideMenu>()->property("admin").value<QQuickItem*>());
    app.WaitForScene("ResearcherLogin");
}

void ResearcherSteps::SignUp(const QString& email, const QString& password) {
    app.Tap(FindChild(app.First<QVForm>()->Item(), "Signup"));
    app.WaitForScene("ResearcherSignup");
    app.Type("InputFields/Email", email);
    app.Type("InputFields/Password", password);
    app.Type("InputFields/ConfirmPassword", password);
    // The line break at the end sends the form, as it does for the code below.
    app.Type("InputFields/ResearchAuthorization",
             *CryptoExtensions::Decrypt(app.settings.Text("researchAuthorizationPass")) + '\n');
    app.WaitForScene("ResearcherSignupConfirm");
    app.Type("InputFields/Code", backend.LastCode(email) + '\n');
    app.Tap("SuccessDialog/DialogBg/Panel/Ok");
    app.WaitForScene("ResearcherLogin");
}

void ResearcherSteps::LogIn(const QString& email, const QString& password) {
    app.Type("InputFields/Email", email);
    app.Type("InputFields/Password", password + '\n');
    app.WaitForScene("ResearcherPortal");
}

void ResearcherSteps::OpenStudy(const QString& sid) {
    app.Tap("Studies/" + sid);
    app.WaitForScene("ResearcherStudy");
    // The editor opens on this tab. A name left from an earlier study would make ShowTab skip a
    // tap that is needed.
    tab = "General";
    Settle();
}

void ResearcherSteps::JumpToEditor(const QString& sid) {
    backend.LogInAccounts();
    // The study has to be selected before the scene opens, as no tap on the list does it here.
    app.Get<StudySession>()->selected = sid;
    app.Open("ResearcherStudy");
    tab = "General";
    Settle();
}

void ResearcherSteps::CreateStudy(const StudyPlan& plan) {
    // TryFind comes first because the list may not be there yet; full opacity means that it has
    // faded in.
    app.WaitFor(
        [&] { return TryFind("Studies/CreateStudy") && Find("Studies/CreateStudy")->opacity() == 1; });
    // The button for a new study sits among the studies, so its name can stand in for an id.
    OpenStudy("CreateStudy");
    app.Type("StudyName/Input", plan.sid);
    for (const auto& session : plan.sessions)
        AddSession(session);
    for (const auto& group : plan.groups)
        AddGroup(group);
    for (const auto& reminder : plan.reminders)
        AddReminder(reminder);
    app.Tap("Actions/Submit");
    // "Cancel" disappearing is the sign that the save has gone through.
    app.WaitFor([&] { return !app.IsShown("Actions/Cancel"); }, 5s, "the study to be saved");
}

void ResearcherSteps::ShowTab(const QString& name) {
    // exchange stores the new name and returns the old one, so asking for the open tab taps
    // nothing.
    if (std::exchange(tab, name) == name)
        return;
    app.Tap("Sections/Tabs/Editor." + name);
    Settle();
}

void ResearcherSteps::AddSession(const StudyPlan::Sitting& session) {
    ShowTab("Training");
    app.Tap("Study/Trainings/Add");
    for (const auto& [title, minutes] : session.trainings) {
        // The row is looked up again for each choice, which also scrolls back to it. Choosing a
        // training adds its entry, under its title, to the row.
        app.Choose(InRow("Study/Trainings", -1, "Trainings/Add Training"), title);
        if (minutes > 0)
            app.Type(InRow("Study/Trainings", -1, "Trainings/" + title + "/Minutes"), ToText(minutes));
    }
    EnterTiming(InRow("Study/Trainings", -1, {}), session.lock, session.inOrder);
}

void ResearcherSteps::AddGroup(const StudyPlan::Group& group) {
    ShowTab("Assessments");
    app.Tap("Add Assessment Group");
    Settle();
    // Looks up a part of the newest group afresh at each use.
    const auto part = [this](const QString& path) { return InRow("Study/Assessments", -1, path); };
    app.Type(part("Header/Title"), group.title);
    for (const QString& title : group.assessments)
        app.Choose(part("Assessments/Add Assessment"), title);
    const Dropdown when = part("Footer/SchedulingOption");
    // `when` is an index into the options, so the values of the model's scheduling types must
    // follow the order of the list.
    app.Choose(when, when.Options().value(group.when));
    if (group.afterSession > 0)
        app.Type(part("Footer/ScheduleAfterXSessions"), ToText(group.afterSession));
    EnterTiming(part("Footer"), group.lock, group.inOrder);
}

void ResearcherSteps::EnterTiming(QQuickItem* parent, StudyPlan::Lock lock, bool inOrder) {
    app.Type(FindChild(parent, "TimeLock/Hours"), ToText(lock.hours));
    app.Type(FindChild(parent, "TimeLock/Minutes"), ToText(lock.minutes));
    // The tap is a toggle on a row that starts with the order enforced, so it is made only to turn
    // that off.
    if (!inOrder)
        app.Tap(FindChild(parent, "EnforceSequence"));
}

void ResearcherSteps::AddReminder(const StudyPlan::Reminder& reminder) {
    ShowTab("General");
    app.Tap("Reminders/Add");
    app.Type(InRow("Reminders", -1, "Sessions"), ToText(reminder.sessions));
    for (const QString& time : reminder.times) {
        app.Tap(InRow("Reminders", -1, "Times/Add"));
        // Each time has a dialog of its own, which Answer closes before the next is added.
        Answer("AddNotificationDialog", time);
    }
}

void ResearcherSteps::AddSite(const QString& site) {
    ShowTab("Participants");
    // "+" is the entry that opens the dialog. The new site is chosen afterwards, so that
    // GenerateLogins works on it.
    app.Choose("Picker", "+");
    Answer("AddSiteDialog", site);
    app.Choose("Picker", site);
}

void ResearcherSteps::GenerateLogins(int count) {
    ShowTab("Participants");
    app.Tap("Add Button Sizing Panel/Add");
    Answer("GenerateLoginsDialog", ToText(count));
}

QString ResearcherSteps::CopyPassword(const QString& pid) {
    app.Tap(ControlOf(pid, "showpassword"));
    // The tap puts the password on the device's clipboard, replacing what was there.
    return app.device.clipboard;
}

void ResearcherSteps::FormTeam(const QString& site, const QString& numbers) {
    ShowTab("Teams");
    app.Tap("Teams/Content/Add");
    Settle();
    // The new team is the last row; its "Add Item" opens the dialog used below.
    app.Tap(InRow("Teams/Content", -1, "Items/Add Item"));
    const QString panel = "AddParticipantsToGroupDialog/DialogBg/Panel/";
    app.Choose(panel + "Sites", site);
    app.Type(panel + "Input", numbers);
    app.Tap(panel + "Done");
    Settle();
}

void ResearcherSteps::DownloadFiles(const QString& pid) {
    Operate(pid, "s3sync");
}

void ResearcherSteps::ExportReport(const QString& pid) {
    Operate(pid, "progressreport");
}

void ResearcherSteps::Operate(const QString& pid, const QString& button) {
    auto* spinner = GetComponent<MicroOpProgressSpinner>(ControlOf(pid, button));
    app.Tap(spinner->Item());
    // The button carries its own spinner, whose state tells when the work is done. A failure shows
    // up as this wait running out.
    app.WaitFor([&] { return spinner->State() == ProgressState::SUCCEEDED; }, 10min, button + " to succeed");
}

void ResearcherSteps::ExportBiographies() {
    ShowTab("Participants");
    app.Tap("DownloadParticipantBiosLink");
    Settle();
}

void ResearcherSteps::ExportTeams() {
    ShowTab("Teams");
    app.Tap("Teams/Content/Export");
    Settle();
}

void ResearcherSteps::SaveAndClose() {
    app.Tap("Actions/Submit");
    app.WaitForScene("ResearcherPortal");
}

void ResearcherSteps::Answer(const QString& dialog, const QString& text) {
    // Types into the first field found, so it suits dialogs with a single one.
    app.Type(GetComponentsInTree<QVInputField>(Find(dialog)).first()->Item(), text);
    app.Tap(dialog + "/DialogBg/Panel/Ok");
    Settle();
}

QList<QQuickItem*> ResearcherSteps::Rows(const QString& section) const {
    return ChildrenOf(Find(section + "/Rows"));
}

QQuickItem* ResearcherSteps::InRow(const QString& section, int index, const QString& path) {
    const QList<QQuickItem*> rows = Rows(section);
    // With three rows, -1 becomes 2. An index outside the list, such as -1 with no rows, gives
    // null and so the error below.
    QQuickItem* row = rows.value(index < 0 ? rows.size() + index : index);
    if (!row)
        throw Error(Format("\"{0}\" has no row {1}.", section, index));
    return Inside(row, path);
}

QQuickItem* ResearcherSteps::ControlOf(const QString& pid, const QString& name) {
    // The rows are on this tab, so it is opened before the search.
    ShowTab("Participants");
    return Inside(Find("Rows/" + pid), "status/" + name);
}

QQuickItem* ResearcherSteps::Inside(QQuickItem* row, const QString& path) {
    // The row has to be in view and a step has to pass before its parts exist, so the search comes
    // last. An empty path asks for the row itself.
    app.CanReach(row); // scrolls to it
    app.Advance(TestApp::STEP);
    return path.isEmpty() ? row : FindChild(row, path);
}
