#pragma once

#include "core/model/AssessmentGroup.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"

/// A schedule as a researcher would enter it.
struct StudyPlan {
    struct Lock {
        int hours = 0, minutes = 0;
    };
    struct Exercise {
        QString title;
        double minutes = 0; ///< 0 for a training that takes none
    };
    struct Sitting {
        QList<Exercise> trainings;
        Lock lock;
        bool inOrder = true;
    };
    struct Group {
        QString title;
        QStringList assessments;
        int when = Model::AssessmentGroup::Flexible;
        int afterSession = 0;
        Lock lock;
        bool inOrder = true;
    };
    struct Reminder {
        QStringList times;
        int sessions = 0;
    };

    QString sid;
    QList<Sitting> sessions;
    QList<Group> groups;
    QList<Reminder> reminders;
};

/// What a researcher does, through real input. Each step starts where the one before it ends.
class ResearcherSteps {
public:
    ResearcherSteps(TestApp& app, TestBackend& backend) : app(app), backend(backend) {}

    /// From any screen with a side menu to the login form.
    void OpenLogin();
    /// From the login form, through the confirmation, and back to it.
    void SignUp(const QString& email, const QString& password);
    /// From the login form to the list of studies.
    void LogIn(const QString& email, const QString& password);
    /// From the list of studies into the editor.
    void OpenStudy(const QString& sid);
    /// From the list of studies. Ends in the editor, with the study saved.
    void CreateStudy(const StudyPlan& plan);
    /// Skips the screens before the editor, as the sample researcher. An empty id starts a new study.
    void JumpToEditor(const QString& sid);

    // In the editor.
    /// "General", "Training", "Assessments", "Participants" or "Teams".
    void ShowTab(const QString& name);
    void AddSession(const StudyPlan::Sitting& session);
    void AddGroup(const StudyPlan::Group& group);
    void AddReminder(const StudyPlan::Reminder& reminder);
    /// Also chooses it.
    void AddSite(const QString& site);
    /// At the chosen site.
    void GenerateLogins(int count);
    QString CopyPassword(const QString& pid);
    /// `numbers` is as typed: "1, 2".
    void FormTeam(const QString& site, const QString& numbers);
    // Each of these ends when its files are in the "user" folder.
    void DownloadFiles(const QString& pid);
    void ExportReport(const QString& pid);
    void ExportBiographies();
    void ExportTeams();
    /// Ends at the list of studies.
    void SaveAndClose();

    // For steps of a test's own.
    /// Types into the dialog's one field and taps its button "Ok".
    void Answer(const QString& dialog, const QString& text);
    QList<QQuickItem*> Rows(const QString& section) const;
    /// An object of a row, which is first scrolled to, so that it is built. A negative index counts from the
    /// end.
    QQuickItem* InRow(const QString& section, int index, const QString& path);
    /// One of a participant's controls, in whichever list they are.
    QQuickItem* ControlOf(const QString& pid, const QString& name);
    /// Lets answers arrive and fades end.
    void Settle() { app.Advance(700ms); }

private:
    QQuickItem* Inside(QQuickItem* row, const QString& path);
    void EnterTiming(QQuickItem* parent, StudyPlan::Lock lock, bool inOrder);
    void Operate(const QString& pid, const QString& button);

    TestApp& app;
    TestBackend& backend;
    QString tab;
};
