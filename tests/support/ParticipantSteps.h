#pragma once

#include "tests/support/SimulatedParticipant.h"

/// What a participant does on the screens around the tasks, through real input. Each step ends with the
/// screen that it leads to uncovered and at rest.
class ParticipantSteps {
public:
    explicit ParticipantSteps(TestApp& app) : app(app), player(app) {}

    /// Starts a new run, takes the first language if asked, and waits for the start-up screen to move on.
    void StartApp();
    /// Fills in the login form and sends it. It stays on the form when the login is refused.
    void LogIn(const QString& pid, const QString& password);
    void FillInBiography(const QString& firstName = "Ada", const QString& lastName = "Byron");
    /// An empty name leaves the field alone.
    void FillInSettings(const QString& displayName = {});
    /// From the login form to the portal, through whichever of the two forms is asked for.
    void Enter(const QString& pid, const QString& password, const QString& displayName = {});

    /// The titles of the portal's tiles that can be opened.
    QStringList OpenTasks() const;
    void OpenTile(const QString& title);
    /// Opens the tile and plays the task to its end.
    void PlayTask(const QString& title);
    /// Plays what is left of the session, and waits on "SessionComplete" until any upload has ended.
    void PlaySession();
    /// From "SessionComplete" to the login form.
    void LeaveSession();
    /// Through the side menu, with its upload, to the login form.
    void LogOut();

    /// Lets a second pass, and again for as long as one scene leads to another.
    void Settle();

    TestApp& app;
    SimulatedParticipant player;
};
