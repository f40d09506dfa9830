#pragma once

#include "tasks/markers/MarkerRow.h"
#include "tests/support/TestApp.h"

namespace ProgressTracking {
class TaskProgressTracker;
}

/// Plays tasks through real input, answering from what the scene shows, at a chosen accuracy and speed.
/// It knows the screens that all tasks share; each task's own play is a skill, in Play<Task>.cpp.
class SimulatedParticipant : public QObject {
public:
    /// Looks at the screen once, and acts if there is something to do. It may let time pass.
    using Turn = std::function<void()>;
    /// Runs once per visit of a task's scene, to find its objects.
    using Skill = Turn (*)(SimulatedParticipant&);
    static bool Teach(const QStringList& scenes, Skill skill);

    /// What the participant saw and did in one trial.
    struct Answer {
        int stimulus; ///< as its marker code
        bool accurate;
        int responseTime; ///< milliseconds; -1 for none
        int probe = -1;   ///< the second stimulus, where there is one
    };

    explicit SimulatedParticipant(TestApp& app);

    /// Opens a task as its tile would, for the participant who is logged in, or else for the demo
    /// participant.
    void Open(const QString& title, double sessionMinutes = 1);
    void Open(const std::shared_ptr<ProgressTracking::TaskProgressTracker>& task);
    /// Starts if need be, and plays until a performance screen or the pause panel is up, or the scene is
    /// left.
    void PlayBlock();
    /// Plays until `done` holds.
    void PlayUntil(const std::function<bool()>& done);
    /// Plays every block, continuing after pauses and declining more practice, until the task's scene is
    /// left.
    void PlayTask();
    bool IsPaused() const { return app.IsShown("State/Pause"); }

    /// For skills: whether the next answer is to be right.
    bool WillBeRight();
    /// For skills: after `responseTime`, presses the key or taps the button.
    void Respond(QQuickItem* button, Qt::Key key);

    /// The codes of all markers since the participant was made.
    QList<int> Codes() const;
    /// The cells of the one summary file that matches, line by line, without its header.
    QList<QStringList> SummaryRows(const QString& pattern = "*_trial_summary.csv") const;

    TestApp& app;
    double accuracy = 1;
    /// When set, it decides in place of `accuracy`, by the number of answers so far.
    std::function<bool(int)> isRight;
    TestApp::Duration responseTime = 300ms;
    bool usesKeyboard = false;

    QList<Answer> answers;
    QList<MarkerRow> markers;

private:
    void Attend();
    /// The button that leads on from the performance screen or the pause panel, if one of them is up.
    QQuickItem* WayOn() const;

    QPointer<QObject> inlet;
    QPointer<QQuickItem> startButton;
    QList<QPointer<QQuickItem>> waysOn;
    Turn turn;
    std::mt19937 luck{7};
};
