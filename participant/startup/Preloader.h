#pragma once

#include "core/base/APIBehaviour.h"

class MarkerInlet;
class MarkerStream;
class UnwritableFolder;
struct QVException;

/// The start-up screen: proves that markers come back, restores the remembered participant, logs in to the
/// backend and opens the next scene.
class Preloader : public APIBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The longest wait of each step of the marker self-test, in seconds.
    static constexpr double ABORT_DELAY = 10;

protected:
    void OnCreate() override;

private:
    void SetupComponents();
    Routine Init();
    /// The marker inlet and outlet of the "Session" object.
    std::pair<MarkerInlet*, MarkerStream*> GetMarketStreams() const;
    Routine StartupLSL();
    /// Gives the scene that follows.
    QString RestoreParticipant();
    void LoginSyncAndGotoScene(const QString& nextScene);
    void RefreshStudyAndGotoScene(const QString& pid, const QString& nextScene);
    /// A lock that the refreshed study adds holds at once.
    QString CheckTimeLockAgain(const QString& nextScene);
    void PostSyncError(const QVException& error);
    void loadScene(const QString& name);

    void SayDataFolderUnwritable(const UnwritableFolder& error);
    void AskForAppRestart(const QString& reason);
    Routine RestartApp();
    static void QuitApplication();

    QQuickItem* loadingFailedDialog = nullptr;
    QQuickItem* spinner = nullptr;
    QQuickItem* unwritableDialog = nullptr; ///< whose button ends the program with an error
    bool isAppRestarting = false;
    bool markerCameBack = false;
};
